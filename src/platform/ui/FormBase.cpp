/*
 * Gives windows a fixed pixel size converted from twips, builds their labels and buttons, and
 * routes closing through a hook that can refuse it. Both size setters store their result in
 * m_fixedSize, and each resize event is checked against it. Unload and the close box both end in
 * closeEvent, where Form_Unload decides; an accepted close also deletes the window, so no pointer
 * to it may be used later.
 */
#include "platform/ui/FormBase.h"

#include "platform/ui/AppPath.h"
#include "platform/ui/CaptionButton.h"
#include "platform/ui/Twips.h"
#include "start/Vars.h"

#include <QCloseEvent>
#include <QFont>
#include <QIcon>
#include <QPixmap>

FormBase::FormBase(QWidget* parent)
    : QWidget(parent)
{
    // Requires a window created with new, since Qt deletes it after an accepted close.
    setAttribute(Qt::WA_DeleteOnClose);
}

void FormBase::SetOuterSize(int outerWidth, int outerHeight)
{
    // An outer size of 9000 by 6000 twips leaves 8880 by 5595, which is 592 by 373 pixels.
    m_fixedSize = Twips::ClientOfOuter(outerWidth, outerHeight);
    setFixedSize(m_fixedSize);
}

void FormBase::SetClientSize(int width, int height)
{
    m_fixedSize = Twips::Size(width, height);
    setFixedSize(m_fixedSize);
}

void FormBase::PlaceWindow(int top, int left)
{
    // The order turns round here: Pos takes left first.
    move(Twips::Pos(left, top));
}

void FormBase::LoadPicture(QLabel* target, const QString& fileName)
{
    const QString path = AppPath() + QLatin1Char('/') + fileName;
    if (!Vars::FileExists(path))
        return;
    QPixmap picture(path);
    // A file that is no readable picture leaves the label as it was.
    if (!picture.isNull())
        target->setPixmap(picture);
}

void LoadWindowIcon(QWidget* window)
{
    const QString path = AppPath() + QStringLiteral("/xelmain.ico");
    if (Vars::FileExists(path))
        window->setWindowIcon(QIcon(path));
}

void FormBase::LoadIcon()
{
    LoadWindowIcon(this);
}

void FormBase::Form_Resize()
{
    // Until a size is set, m_fixedSize is invalid and nothing is forced. The resize comes back
    // through resizeEvent, where the equal size ends the cycle.
    if (m_fixedSize.isValid() && size() != m_fixedSize && !isMinimized() && !isMaximized())
        resize(m_fixedSize);
}

void FormBase::closeEvent(QCloseEvent* event)
{
    bool cancel = false;
    Form_Unload(cancel);
    if (cancel)
        event->ignore();
    else
        event->accept();
}

void FormBase::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Form_Resize();
}

QLabel* CaptionLabel(const QString& name, const QString& caption, QWidget* buddy, QWidget* parent)
{
    auto* label = new QLabel(caption, parent);
    label->setObjectName(name);
    // A caption holding markup characters is shown as written.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    if (buddy)
        label->setBuddy(buddy);
    return label;
}

QLabel* FormBase::MakeLabel(const QString& name, const QString& caption, QWidget* buddy, QWidget* parent)
{
    return CaptionLabel(name, caption, buddy, parent ? parent : this);
}

QLabel* FormBase::MakeHeading(const QString& text, const QRect& geometry)
{
    QLabel* heading = MakeLabel(QStringLiteral("Label1"), text);
    QFont font = heading->font();
    font.setPointSizeF(13.5);
    font.setBold(true);
    heading->setFont(font);
    heading->setAlignment(Qt::AlignCenter);
    heading->setGeometry(geometry);
    return heading;
}

QPushButton* FormBase::MakeButton(const QString& name, const QString& caption, QWidget* parent)
{
    auto* button = new CaptionButton(caption, parent ? parent : this);
    button->setObjectName(name);
    button->setAccessibleName(caption);
    return button;
}

void FormBase::FocusFirst(std::initializer_list<QWidget*> tabOrder)
{
    FocusFirst(std::vector<QWidget*>(tabOrder));
}

void FormBase::FocusFirst(const std::vector<QWidget*>& tabOrder)
{
    for (QWidget* w : tabOrder) {
        // isVisibleTo also holds before the window itself is shown, so this works while it is
        // still loading.
        if (w->isEnabled() && w->isVisibleTo(this) && (w->focusPolicy() & Qt::TabFocus)) {
            w->setFocus();
            return;
        }
    }
}
