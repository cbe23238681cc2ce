#include "platform/ui/QtSeams.h"

#include "platform/ui/MsgBox.h"
#include "platform/ui/Pointer.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>

namespace {

// A message box is sized to its text; a long title would be cut by the window manager. A
// spacer across the box's grid makes it at least as wide as the title needs, with room for the
// title bar's icon and buttons (the title font of a window manager is bold and may be larger).
// Setting the icon rebuilds the box's grid, so the spacer goes in once the icon and the
// buttons are set, right before the box is shown.
void makeRoomForTitle(QMessageBox& box, const QString& title)
{
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid)
        return;
    QFont titleFont = box.font();
    titleFont.setBold(true);
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.25);
    const int needed = QFontMetrics(titleFont).horizontalAdvance(title) + 140;
    grid->addItem(new QSpacerItem(needed, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), grid->rowCount(),
        0, 1, grid->columnCount());
}

MsgAnswer showQtBox(const QString& text, MsgStyle style, const QString& title)
{
    // A lone carriage return breaks the line in the message texts too.
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));

    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(title);
    box.setText(shown);
    box.setTextFormat(Qt::PlainText);
    if (style == MsgStyle::OkOnly) {
        box.setIcon(QMessageBox::NoIcon);
        QPushButton* ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
        box.setDefaultButton(ok);
        makeRoomForTitle(box, title);
        box.exec();
        return MsgAnswer::Ok;
    }
    QPushButton* yes = box.addButton(QStringLiteral(u"Ναι"), QMessageBox::YesRole);
    QPushButton* no = box.addButton(QStringLiteral(u"Όχι"), QMessageBox::NoRole);
    if (style == MsgStyle::YesNoQuestionDefaultNo) {
        box.setIcon(QMessageBox::Question);
        box.setDefaultButton(no);
    } else {
        box.setDefaultButton(yes);
    }
    box.setEscapeButton(no);
    makeRoomForTitle(box, title);
    box.exec();
    return box.clickedButton() == yes ? MsgAnswer::Yes : MsgAnswer::No;
}

void showPointer(bool busy)
{
    // One screen-wide state: at most one override cursor.
    if (busy) {
        if (!QApplication::overrideCursor())
            QApplication::setOverrideCursor(Qt::WaitCursor);
    } else {
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
    }
}

} // namespace

QFont ProgramFont()
{
    return QFont(QStringLiteral("DejaVu Sans Condensed"), 8);
}

void InstallQtSeams()
{
    SetMsgBoxHandler(showQtBox);
    SetPointerHandler(showPointer);
}
