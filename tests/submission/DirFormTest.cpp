// The folder dialog on its own: its window, its lists and its buttons.

#include "submission/SubmissionTestSupport.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

class DirFormTest : public SubmissionFixture
{
protected:
    // The base set-up runs first and the folder tree is made next, so that root is filled in
    // before a test's DirForm asks for its volumes. Forms are made in the tests, not here, because
    // their constructor already reads the folder and the icon.
    void SetUp() override
    {
        SubmissionFixture::SetUp();
        root = folder.path();
        // mkpath makes the missing parents too, so "gamma/inner" gives both gamma and the folder
        // below it. ".hidden" is there to be left out: the expected list of root does not name it.
        for (const char* sub : { "beta", "Alpha", "gamma/inner", ".hidden" })
            QDir(root).mkpath(QString::fromLatin1(sub));
        // The volumes: the whole tree, one without a medium and one inside the program's folder.
        DirForm::SetVolumeSource([this] {
            // The third volume lies inside the first, so a folder under gamma matches both mount
            // points. The tests expect the longer one for it, and "/" for root and beta.
            return QStringList { u"/"_s, u"/media/usb0"_s, root + u"/gamma"_s };
        });
    }

    // Gives the texts in row order. The tests rely on row 0 being the path of the open folder,
    // followed by ".." where there is a way up and then by the names of the subfolders.
    static QStringList Entries(const DirForm& form)
    {
        QStringList texts;
        for (int i = 0; i < form.Dir1->count(); ++i)
            texts << form.Dir1->item(i)->text();
        return texts;
    }

    // Moves the highlight and no more: the one entry with exactly this text is made current, and
    // opening it needs a key or a double click afterwards. A failed ASSERT leaves this helper
    // alone and not the calling test.
    static void Choose(DirForm& form, const QString& entry)
    {
        const QList<QListWidgetItem*> items = form.Dir1->findItems(entry, Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1) << entry.toStdString();
        form.Dir1->setCurrentItem(items.front());
    }

    QString root;
};

TEST_F(DirFormTest, WindowAndControls)
{
    DirForm form;
    EXPECT_EQ(form.objectName(), u"DirForm"_s);
    EXPECT_EQ(form.windowTitle(), u"Δημιουργία αρχείου Ξ.Ε.Λ"_s) << "no final full stop";
    EXPECT_EQ(form.windowTitle().back(), QChar(0x039B));
    EXPECT_EQ(
        form.Label1->text(), u"Επιλέξτε τον κατάλογο στον οποίο θέλετε να αποθηκευτεί το αρχείο Ξ.Ε.Λ."_s);
    // Built from code points because the Greek capitals look like the Latin "OK", and a wrong
    // letter in a literal would go unnoticed.
    EXPECT_EQ(form.Command1->text(), QString(QChar(0x039F)) + QChar(0x039A)) << "ΟΚ in Greek letters";
    EXPECT_EQ(form.Command2->text(), u"Άκυρο"_s);
    EXPECT_EQ(form.size(), QSize(224, 254));
    EXPECT_EQ(form.minimumSize(), form.maximumSize());
    EXPECT_EQ(form.pos(), QPoint(233, 147));
    EXPECT_TRUE(form.isModal());
    const Qt::WindowFlags flags = form.windowFlags();
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    // Pixels of the twips, 15 to a pixel.
    const std::pair<QWidget*, QRect> places[] = {
        { form.Label1, { 8, 8, 201, 65 } },
        { form.Drive1, { 8, 64, 201, 21 } },
        { form.Dir1, { 8, 88, 201, 126 } },
        { form.Command1, { 8, 224, 81, 25 } },
        { form.Command2, { 128, 224, 81, 25 } },
    };
    // Exact rectangles matter here: the label spans 8 to 73 from the top and the drive list starts
    // at 64, so the two overlap by nine pixels, which a layout manager would not reproduce.
    for (const auto& [w, rect] : places)
        EXPECT_EQ(w->geometry(), rect) << w->objectName().toStdString();
    for (QPushButton* b : { form.Command1, form.Command2 }) {
        // Qt turns autoDefault on for push buttons in a dialog, which would let Enter in another
        // control press one of them. Both properties have to be off for Enter to stay with the
        // focused control.
        EXPECT_FALSE(b->isDefault());
        EXPECT_FALSE(b->autoDefault());
    }

    // The folder list has the focus first; Tab goes to the drive list, "ΟΚ", "Άκυρο".
    ASSERT_TRUE(ShowActive(&form));
    EXPECT_EQ(QApplication::focusWidget(), form.Dir1);
    for (QWidget* next : { static_cast<QWidget*>(form.Drive1), static_cast<QWidget*>(form.Command1),
             static_cast<QWidget*>(form.Command2), static_cast<QWidget*>(form.Dir1) }) {
        // The key goes to whatever has the focus, so each step starts where the last one ended.
        // The fourth Tab returns to Dir1 and so closes the ring.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next) << next->objectName().toStdString();
    }
}

TEST_F(DirFormTest, OpensTheProgramsFolderWithTheNormalPointer)
{
    // Set before the form exists, so the next check shows that making the dialog restores the
    // pointer.
    SetBusyPointer();
    DirForm form;
    EXPECT_FALSE(IsBusyPointer());
    EXPECT_EQ(form.OpenFolder(), root);
    EXPECT_EQ(Entries(form), (QStringList { root, u".."_s, u"Alpha"_s, u"beta"_s, u"gamma"_s }));
    EXPECT_EQ(form.Drive1->currentText(), u"/"_s);
    EXPECT_EQ(form.Dir1->currentRow(), 0);
    EXPECT_TRUE(form.windowIcon().isNull());

    folder.WritePicture(u"xelmain.ico"_s);
    DirForm withIcon;
    EXPECT_FALSE(withIcon.windowIcon().isNull());
}

// The folder list opens a folder on Enter or a double click, never by a highlight alone; the
// drive list follows the volume of the open folder.
TEST_F(DirFormTest, FolderListOpensFolders)
{
    DirForm form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    Choose(form, u"beta"_s);
    EXPECT_EQ(form.OpenFolder(), root) << "a highlight opens nothing";
    QTest::keyClick(form.Dir1, Qt::Key_Return);
    EXPECT_EQ(form.OpenFolder(), root + u"/beta"_s);
    EXPECT_EQ(Entries(form), (QStringList { root + u"/beta"_s, u".."_s }));
    EXPECT_TRUE(form.isVisible()) << "Enter belongs to the folder list";

    Choose(form, u".."_s);
    QTest::keyClick(form.Dir1, Qt::Key_Enter);
    EXPECT_EQ(form.OpenFolder(), root);

    Choose(form, u"gamma"_s);
    QListWidgetItem* gamma = form.Dir1->currentItem();
    // A double click: a click, then the second press.
    const QPoint at = form.Dir1->visualItemRect(gamma).center();
    // visualItemRect answers in the viewport's coordinates, so the mouse events go to the viewport
    // and not to the list itself.
    QTest::mouseClick(form.Dir1->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(form.Dir1->viewport(), Qt::LeftButton, {}, at);
    EXPECT_EQ(form.OpenFolder(), root + u"/gamma"_s);
    EXPECT_EQ(form.Drive1->currentText(), root + u"/gamma"_s) << "the volume of the open folder";
    EXPECT_EQ(Entries(form), (QStringList { root + u"/gamma"_s, u".."_s, u"inner"_s }));

    // The open folder's own entry opens nothing.
    form.Dir1->setCurrentRow(0);
    QTest::keyClick(form.Dir1, Qt::Key_Return);
    EXPECT_EQ(form.OpenFolder(), root + u"/gamma"_s);

    Choose(form, u"inner"_s);
    QTest::keyClick(form.Dir1, Qt::Key_Return);
    // Emptied so that the path found below can only come from the click on Command1.
    Vars::DialogResult.clear();
    QTest::mouseClick(form.Command1, Qt::LeftButton);
    EXPECT_EQ(Vars::DialogResult, root + u"/gamma/inner"_s);
    EXPECT_TRUE(IsBusyPointer()) << "the writing follows";
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_FALSE(form.isVisible());
}

// Neither button is the dialog's default or cancel button: Enter presses a focused button and
// nothing else, Esc nothing at all.
TEST_F(DirFormTest, EnterPressesOnlyTheFocusedButtonAndEscNothing)
{
    {
        DirForm form;
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        // A marker that is neither a path nor empty: cancelling would empty it and accepting would
        // put the open folder there.
        Vars::DialogResult = u"untouched"_s;
        for (QWidget* focus : { static_cast<QWidget*>(form.Command1), static_cast<QWidget*>(form.Command2),
                 static_cast<QWidget*>(form.Drive1) }) {
            focus->setFocus();
            QTest::keyClick(focus, Qt::Key_Escape);
            EXPECT_TRUE(form.isVisible()) << focus->objectName().toStdString();
        }
        for (const Qt::Key key : { Qt::Key_Return, Qt::Key_Enter }) {
            form.Drive1->setFocus();
            QTest::keyClick(form.Drive1, key);
            EXPECT_TRUE(form.isVisible()) << "Enter in the drive list, key " << key;
        }
        EXPECT_EQ(Vars::DialogResult, u"untouched"_s);
        EXPECT_EQ(form.OpenFolder(), root);
        // Checked after the focus has been on both buttons, since a button with autoDefault
        // becomes the default one as it takes the focus.
        for (QPushButton* b : { form.Command1, form.Command2 })
            EXPECT_FALSE(b->isDefault()) << b->objectName().toStdString();
    }
    // "Άκυρο" focused: Enter cancels; "ΟΚ" focused: Enter answers the open folder.
    for (const Qt::Key key : { Qt::Key_Return, Qt::Key_Enter }) {
        DirForm form;
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        Vars::DialogResult = u"/earlier"_s;
        form.Command2->setFocus();
        QTest::keyClick(form.Command2, key);
        // Qt compares a null and an empty QString as equal, so this asks only for an empty answer.
        EXPECT_EQ(Vars::DialogResult, QString());
        EXPECT_EQ(form.result(), QDialog::Rejected);
        EXPECT_FALSE(form.isVisible());
    }
    DirForm form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    form.Command1->setFocus();
    QTest::keyClick(form.Command1, Qt::Key_Return);
    EXPECT_EQ(Vars::DialogResult, root);
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_FALSE(form.isVisible());
    // Accepting leaves the busy pointer on for the writing; none follows here, so the test takes
    // it back.
    SetNormalPointer();
}

TEST_F(DirFormTest, CancelAnswersNothingAndTheCloseBoxLeavesTheAnswer)
{
    {
        DirForm form;
        form.show();
        Vars::DialogResult = u"/earlier"_s;
        QTest::mouseClick(form.Command2, Qt::LeftButton);
        EXPECT_EQ(Vars::DialogResult, QString());
        EXPECT_EQ(form.result(), QDialog::Rejected);
        EXPECT_FALSE(form.isVisible());
        EXPECT_FALSE(IsBusyPointer());
    }
    DirForm form;
    form.show();
    Vars::DialogResult = u"/earlier"_s;
    form.close();
    EXPECT_EQ(Vars::DialogResult, u"/earlier"_s);
    EXPECT_FALSE(form.isVisible());
}

// A drive that cannot be read: the message names its mount point (the Latin X of ΠΡΟΣΟXΗ) and
// the drive list returns to the volume of the folder still open.
TEST_F(DirFormTest, DriveThatCannotBeRead)
{
    DirForm form;
    Choose(form, u"beta"_s);
    QTest::keyClick(form.Dir1, Qt::Key_Return);
    form.Drive1->setCurrentIndex(form.Drive1->findText(u"/media/usb0"_s));
    ASSERT_EQ(rec.boxes.size(), 1u);
    const QString text = u"ΠΡΟΣΟXΗ!! Παρουσιάστηκε πρόβλημα στην ανάγνωση του δίσκου '/media/usb0'."_s;
    EXPECT_EQ(rec.boxes[0].text, text);
    EXPECT_EQ(text.at(5), QLatin1Char('X'));
    EXPECT_EQ(text.at(4), QChar(0x039F));
    EXPECT_EQ(rec.boxes[0].title, u"Ξ.Ε.Λ."_s);
    EXPECT_EQ(rec.boxes[0].style, MsgStyle::OkOnly);
    EXPECT_EQ(form.Drive1->currentText(), u"/"_s);
    // Putting the drive list back to "/" must not count as a choice of that drive: it would open
    // "/" and lose beta.
    EXPECT_EQ(form.OpenFolder(), root + u"/beta"_s) << "the folder list keeps its folder";

    // A drive that can be read opens at its mount point.
    rec.clear();
    form.Drive1->setCurrentIndex(form.Drive1->findText(root + u"/gamma"_s));
    EXPECT_TRUE(rec.boxes.empty());
    EXPECT_EQ(form.OpenFolder(), root + u"/gamma"_s);
    form.Drive1->setCurrentIndex(form.Drive1->findText(u"/"_s));
    EXPECT_EQ(form.OpenFolder(), u"/"_s);
    // Only the first entry is compared, as the folders below the root depend on the machine.
    EXPECT_EQ(Entries(form).mid(0, 1), QStringList { u"/"_s });
    EXPECT_FALSE(Entries(form).contains(u".."_s)) << "no way up from the root";
}

TEST_F(DirFormTest, DriveListHoldsTheMountedVolumes)
{
    // An empty source makes the form ask the system for its volumes instead of the three set in
    // SetUp.
    DirForm::SetVolumeSource({});
    DirForm form;
    ASSERT_GT(form.Drive1->count(), 0);
    EXPECT_NE(form.Drive1->findText(u"/"_s), -1);
    EXPECT_EQ(form.Drive1->findText(u"/proc"_s), -1) << "no pseudo file system";
    EXPECT_NE(form.Drive1->currentIndex(), -1) << "the volume of the program's folder";
}

} // namespace
