#include "platform/ui/TextBox.h"

#include <QFocusEvent>
#include <QTimer>

TextBox::TextBox(QWidget* parent)
    : QLineEdit(parent)
{
}

void TextBox::SetSel(int start, int length)
{
    const int len = static_cast<int>(displayText().size());
    const int s = qBound(0, start, len);
    const int l = qBound(0, length, len - s);
    if (l == 0)
        setCursorPosition(s);
    else
        setSelection(s, l);
}

int TextBox::SelStart() const
{
    return hasSelectedText() ? selectionStart() : cursorPosition();
}

int TextBox::SelLength() const
{
    return hasSelectedText() ? static_cast<int>(selectedText().size()) : 0;
}

void TextBox::GotFocus()
{
    if (m_focusSelection == -2)
        return;
    const int len = static_cast<int>(displayText().size());
    SetSel(0, m_focusSelection == -1 ? len : qMin(m_focusSelection, len));
}

void TextBox::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    // The window becoming active again (after a message box) gives the focus back to the box
    // that had it: that is no new focus, and the selection that a check made stays.
    if (event->reason() == Qt::ActiveWindowFocusReason)
        return;
    GotFocus();
    // A click places the cursor after the focus arrives; select again once it has.
    if (event->reason() == Qt::MouseFocusReason)
        QTimer::singleShot(0, this, [this] {
            if (hasFocus())
                GotFocus();
        });
}

DateBox::DateBox(QWidget* parent)
    : TextBox(parent)
{
}

void DateBox::SetDateMask()
{
    setInputMask(QStringLiteral("99/99/9999;_"));
}

QString DateBox::Text() const
{
    return displayText();
}

QString DateBox::ClipText() const
{
    QString t = text();
    t.remove(QLatin1Char('/'));
    t.remove(QLatin1Char('_'));
    return t;
}

void DateBox::SetText(const QString& value)
{
    if (value.isEmpty() || value == QStringLiteral("__/__/____"))
        clear();
    else
        setText(value);
}

bool DateBox::IsTyped() const
{
    return !ClipText().trimmed().isEmpty();
}
