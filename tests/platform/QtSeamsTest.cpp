// The Qt forms of the message boxes, as the program shows them.
#include "platform/ui/QtSeams.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Pointer.h"
#include "support/TestFolder.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

/// What a shown box looked like: its width, its title and its buttons.
struct Seen
{
    int width = 0;
    QString title;
    QStringList buttons;
    QString defaultButton;
    bool icon = false;
};

/// Shows one box through the installed Qt seam, looks at it once it is shown and presses its
/// default button.
Seen ShowAndLook(const QString& text, MsgStyle style, const QString& title)
{
    Seen seen;
    QTimer::singleShot(0, [&seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        seen.width = box->width();
        seen.title = box->windowTitle();
        for (QAbstractButton* b : box->buttons())
            seen.buttons << b->text();
        seen.defaultButton = box->defaultButton() ? box->defaultButton()->text() : QString();
        seen.icon = !box->iconPixmap().isNull();
        box->defaultButton()->click();
    });
    MsgBox(text, style, title);
    return seen;
}

// A box is at least as wide as its title needs in a bold title font, with room for the title
// bar's icon and buttons, whatever its style: the title is never cut.
TEST(QtMessageBox, EveryStyleIsAsWideAsItsTitle)
{
    TestFolder folder(false);
    InstallQtSeams();
    struct Case
    {
        MsgStyle style;
        QString text;
        QString title;
        QStringList buttons;
        QString defaultButton;
        bool icon;
    };
    const Case cases[] = {
        { MsgStyle::OkOnly, u"Η αποθήκευση των στοιχείων ήταν επιτυχής."_s, u"ΕΙΣΑΓΩΓΗ ΣΤΟΙΧΕΙΩΝ ΕΡΓΟΔΟΤΗ"_s,
            { u"OK"_s }, u"OK"_s, false },
        { MsgStyle::OkOnly, u"Δεν υπάρχει επόμενη εγγραφή"_s, QString(), { u"OK"_s }, u"OK"_s, false },
        { MsgStyle::YesNo, u"Να κλείσει η εφαρμογή;"_s, u"ΕΙΣΑΓΩΓΗ ΣΤΟΙΧΕΙΩΝ ΕΡΓΑΖΟΜΕΝΩΝ"_s,
            { u"Ναι"_s, u"Όχι"_s }, u"Ναι"_s, false },
        { MsgStyle::YesNoQuestionDefaultNo, u"Να γίνει η διαγραφή ;"_s, u"Επιβεβαίωση Διαγραφής"_s,
            { u"Ναι"_s, u"Όχι"_s }, u"Όχι"_s, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title.toStdString());
        const Seen seen = ShowAndLook(c.text, c.style, c.title);
        const QString title = c.title.isEmpty() ? AppTitle() : c.title;
        EXPECT_EQ(seen.title, title);
        EXPECT_EQ(seen.buttons, c.buttons);
        EXPECT_EQ(seen.defaultButton, c.defaultButton);
        EXPECT_EQ(seen.icon, c.icon);
        QFont bold = QApplication::font();
        bold.setBold(true);
        EXPECT_GE(seen.width, QFontMetrics(bold).horizontalAdvance(title) + 100) << "width " << seen.width;
    }
    SetMsgBoxHandler({});
    SetPointerHandler({});
}

} // namespace
