#include "platform/ui/TextBox.h"

#include <QColor>
#include <QFocusEvent>
#include <QPalette>
#include <QTimer>
#include <QValidator>

void ShowLockedTextLegibly(QWidget* box)
{
    // The grey text of locked controls on the face of locked controls: 4.5 to 1.
    const QColor greyText(0x6D, 0x6D, 0x6D);
    const QColor face(0xF0, 0xF0, 0xF0);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Disabled, QPalette::Text, greyText);
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, greyText);
    palette.setColor(QPalette::Disabled, QPalette::Base, face);
    palette.setColor(QPalette::Disabled, QPalette::Button, face);
    box->setPalette(palette);
}

/// Keeps what is typed or pasted within the box's maximum length. An edit is compared with the
/// text before it: what it keeps of that text stays, what it inserts is cut to the room left,
/// so a deletion always goes through and, in a box already over its maximum, nothing can be
/// inserted. A text set by the program passes whole.
class TextBox::LengthLimit : public QValidator
{
public:
    explicit LengthLimit(TextBox* box)
        : QValidator(box)
        , m_box(box)
    {
    }

    State validate(QString& input, int& pos) const override
    {
        const int limit = m_box->m_maxLength;
        if (m_box->m_settingText || limit <= 0 || input.size() <= limit)
            return Acceptable;
        const QString& before = m_box->m_previousText;
        const qsizetype common = qMin(before.size(), input.size());
        qsizetype prefix = 0;
        while (prefix < common && before.at(prefix) == input.at(prefix))
            ++prefix;
        qsizetype suffix = 0;
        while (suffix < common - prefix
            && before.at(before.size() - 1 - suffix) == input.at(input.size() - 1 - suffix))
            ++suffix;
        const qsizetype kept = prefix + suffix;
        const qsizetype inserted = input.size() - kept;
        const qsizetype room = qMax<qsizetype>(0, limit - kept);
        if (inserted <= room)
            return Acceptable;
        input = input.left(prefix + room) + input.right(suffix);
        pos = static_cast<int>(prefix + room);
        return Acceptable;
    }

private:
    TextBox* m_box;
};

TextBox::TextBox(QWidget* parent)
    : QLineEdit(parent)
{
    ShowLockedTextLegibly(this);
    connect(this, &QLineEdit::textChanged, this, [this](const QString& text) { m_previousText = text; });
}

void TextBox::setMaxLength(int length)
{
    m_maxLength = qMax(0, length);
    if (m_maxLength > 0 && !m_limit) {
        m_limit = new LengthLimit(this);
        setValidator(m_limit);
    }
}

void TextBox::setText(const QString& text)
{
    m_settingText = true;
    QLineEdit::setText(text);
    m_settingText = false;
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
    int count = m_focusSelection == -1 ? len : qMin(m_focusSelection, len);
    // A stored text longer than the box can take is selected whole all the same.
    if (m_maxLength > 0 && len > m_maxLength)
        count = len;
    SetSel(0, count);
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
    // A click, End or a text put in by the program can leave the caret where the mask
    // refuses every digit.
    connect(this, &QLineEdit::cursorPositionChanged, this, &DateBox::KeepCaretInReach);
    connect(this, &QLineEdit::selectionChanged, this, &DateBox::KeepCaretInReach);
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

void DateBox::focusInEvent(QFocusEvent* event)
{
    TextBox::focusInEvent(event);
    // A rule that only focuses the box, or the window becoming active again, leaves the caret
    // where it was.
    KeepCaretInReach();
}

void DateBox::KeepCaretInReach()
{
    if (!hasFocus() || hasSelectedText() || inputMask().isEmpty())
        return;
    const int firstEmpty = static_cast<int>(displayText().indexOf(QLatin1Char('_')));
    if (firstEmpty >= 0 && cursorPosition() > firstEmpty)
        setCursorPosition(firstEmpty);
}
