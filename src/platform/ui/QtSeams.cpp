#include "platform/ui/QtSeams.h"

#include "platform/ui/MsgBox.h"
#include "platform/ui/Pointer.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace {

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

void InstallQtSeams()
{
    SetMsgBoxHandler(showQtBox);
    SetPointerHandler(showPointer);
}
