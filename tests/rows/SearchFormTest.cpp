// The search dialog: its answers, its two refusals, the mutual clearing of its boxes, Enter,
// Esc and the close box, and where the focus goes.
#include "rows/RowsTestSupport.h"

#include "platform/ui/TextBox.h"

#include <QLabel>

namespace {

const QString kNumberNotNumeric
    = QStringLiteral(u"ΠΡΟΣΟΧΗ!! Ο 'ΑΡΙΘΜΟΣ ΜΗΤΡΩΟΥ ΑΣΦΑΛΙΣΜΕΝΟΥ' πρέπει να είναι αριθμός.");
const QString kNumberShort
    = QStringLiteral(u"ΠΡΟΣΟΧΗ!! Ο 'ΑΡΙΘΜΟΣ ΜΗΤΡΩΟΥ ΑΣΦΑΛΙΣΜΕΝΟΥ' πρέπει να έχει 9 ψηφία.");

// Does not build on RowsFixture, because the dialog is tested by itself, without a rows window or
// stored rows.
class SearchFormTest : public ::testing::Test
{
protected:
    SearchFormTest()
    {
        // These marks let a test tell an answer that was left alone from one that was set to the
        // empty text: "Ακύρωση" empties DialogResult, while the close box leaves "earlier" in it.
        Vars::DialogResult = QStringLiteral("earlier");
        Vars::SearchKind = QStringLiteral("earlier kind");
        dialog.Form_Load();
        // The tests look at the focus, which a widget has only in an active window. ASSERT cannot
        // be used in a constructor, so a failure here does not stop the test.
        EXPECT_TRUE(ShowActive(&dialog));
    }

    // With false the folder gets no database, and none is opened in these tests. The folder and
    // the recorder come before the dialog, so they exist for as long as it does.
    TestFolder folder { false };
    MsgRecorder rec;
    SearchForm dialog;
};

TEST_F(SearchFormTest, OpensWithBothBoxesEmptyAndTheFocusInTheSurnameBox)
{
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral(u"ΕΥΡΕΣΗ ΑΣΦΑΛΙΣΜΕΝΟΥ"));
    EXPECT_EQ(dialog.size(), QSize(330, 185));
    EXPECT_TRUE(dialog.isModal());
    EXPECT_EQ(dialog.Text1->text(), QString());
    EXPECT_EQ(dialog.Text2->text(), QString());
    // Nine is also the length that a number must have, so the box lets a number be too short but
    // not too long.
    EXPECT_EQ(dialog.Text1->maxLength(), 9);
    EXPECT_EQ(dialog.Text2->maxLength(), 50);
    EXPECT_TRUE(dialog.Text2->hasFocus());
    EXPECT_EQ(dialog.Command1->text(), QStringLiteral(u"Εύρεση"));
    EXPECT_EQ(dialog.Command2->text(), QStringLiteral(u"Ακύρωση"));
    EXPECT_TRUE(dialog.Command1->isDefault());
    EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("Label1"))->text(),
        QStringLiteral(u"Δώστε Επώνυμο ή Αριθμό Μητρώου Ασφαλισμένου."));
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowMinMaxButtonsHint);
}

TEST_F(SearchFormTest, ARegistryNumberOfNineCharactersIsAnswered)
{
    // The leading zero shows that the number is answered as text; turned into a number and back it
    // would have eight digits.
    TypeText(dialog.Text1, QStringLiteral("012345678"));
    QTest::mouseClick(dialog.Command1, Qt::LeftButton);
    EXPECT_EQ(Vars::DialogResult, QStringLiteral("012345678"));
    EXPECT_EQ(Vars::SearchKind, QStringLiteral("AMA"));
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(rec.boxes.empty());
}

TEST_F(SearchFormTest, TheSurnameIsAnsweredAsTypedAndBothEmptyAnswersTheEmptyText)
{
    // The first text comes back with its outer and inner spaces. In the second pass the number box
    // is empty as well, which is the case of both boxes empty.
    for (const QString& surname : { QStringLiteral(u" παπα δ"), QString() }) {
        // The find of the pass before has hidden the dialog, so it is shown again.
        dialog.show();
        dialog.Text2->setText(surname);
        QTest::mouseClick(dialog.Command1, Qt::LeftButton);
        EXPECT_EQ(Vars::DialogResult, surname);
        EXPECT_EQ(Vars::SearchKind, QStringLiteral("NAME"));
        EXPECT_FALSE(dialog.isVisible());
    }
    EXPECT_TRUE(rec.boxes.empty());
}

TEST_F(SearchFormTest, ANumberThatIsNoNumberOrShortIsRefusedAndTheDialogStays)
{
    // "abc" is both too short and not numeric, and its message shows that the numeric test comes
    // first. "12a456789" has the right length, so only that test can refuse it.
    const std::pair<QString, QString> cases[] = {
        { QStringLiteral("12345678"), kNumberShort },
        { QStringLiteral("12a456789"), kNumberNotNumeric },
        { QStringLiteral("abc"), kNumberNotNumeric },
    };
    for (const auto& [typed, message] : cases) {
        SCOPED_TRACE(typed.toStdString());
        rec.clear();
        dialog.Text1->setText(typed);
        // Puts the focus elsewhere, so that finding it in the number box afterwards is the work of
        // the refusal.
        dialog.Text2->setFocus();
        QTest::mouseClick(dialog.Command1, Qt::LeftButton);
        ASSERT_EQ(rec.texts(), std::vector<QString> { message });
        EXPECT_EQ(rec.boxes[0].title, QStringLiteral(u"Ξ.Ε.Λ."));
        EXPECT_EQ(rec.boxes[0].style, MsgStyle::OkOnly);
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_TRUE(dialog.Text1->hasFocus());
        // The marks are still there: a refusal happens before either answer is written.
        EXPECT_EQ(Vars::DialogResult, QStringLiteral("earlier"));
        EXPECT_EQ(Vars::SearchKind, QStringLiteral("earlier kind"));
    }
}

TEST_F(SearchFormTest, AfterARefusalTheFocusStaysInTheNumberBoxWhenTheDialogIsActiveAgain)
{
    dialog.Text1->setText(QStringLiteral("1"));
    QTest::mouseClick(dialog.Command1, Qt::LeftButton);
    ASSERT_EQ(rec.texts(), std::vector<QString> { kNumberShort });
    // The message box closes and the dialog is activated again.
    QEvent activate(QEvent::WindowActivate);
    // The refusal holds the focus for one activation only, which is why the same event is sent
    // twice with different results. sendEvent does not take ownership, so the object can be used
    // again.
    QApplication::sendEvent(&dialog, &activate);
    EXPECT_TRUE(dialog.Text1->hasFocus());
    // Any later activation moves the focus to the surname box.
    QApplication::sendEvent(&dialog, &activate);
    EXPECT_TRUE(dialog.Text2->hasFocus());
}

TEST_F(SearchFormTest, TypingIntoOneBoxEmptiesTheOther)
{
    TypeText(dialog.Text2, QStringLiteral(u"Πα"));
    TypeText(dialog.Text1, QStringLiteral("1"));
    // Each direction is checked in both boxes: the other one is emptied and the one typed into
    // keeps its text.
    EXPECT_EQ(dialog.Text2->text(), QString());
    EXPECT_EQ(dialog.Text1->text(), QStringLiteral("1"));
    TypeText(dialog.Text2, QStringLiteral(u"Β"));
    EXPECT_EQ(dialog.Text1->text(), QString());
    EXPECT_EQ(dialog.Text2->text(), QStringLiteral(u"Β"));
    // Deleting counts as a change too.
    TypeText(dialog.Text1, QStringLiteral("12"));
    // Gives the empty surname box a letter for the Backspace to delete. The deletion leaves both
    // boxes empty.
    dialog.Text2->setText(QStringLiteral(u"Γ"));
    QTest::keyClick(dialog.Text2, Qt::Key_Backspace);
    EXPECT_EQ(dialog.Text1->text(), QString());
}

TEST_F(SearchFormTest, EnterInEitherBoxPressesFind)
{
    TypeText(dialog.Text2, QStringLiteral(u"Ιω"));
    // Return is used here and the keypad's Enter in the second half, as Qt reports them as two
    // different keys.
    QTest::keyClick(dialog.Text2, Qt::Key_Return);
    EXPECT_EQ(Vars::DialogResult, QStringLiteral(u"Ιω"));
    EXPECT_EQ(Vars::SearchKind, QStringLiteral("NAME"));
    EXPECT_FALSE(dialog.isVisible());

    ASSERT_TRUE(ShowActive(&dialog));
    // Showing the dialog puts the focus in the surname box, so it is moved by hand. That box still
    // holds "Ιω", which typing the number clears; otherwise there would be two texts to search
    // for.
    dialog.Text1->setFocus();
    TypeText(dialog.Text1, QStringLiteral("987654321"));
    QTest::keyClick(dialog.Text1, Qt::Key_Enter);
    EXPECT_EQ(Vars::DialogResult, QStringLiteral("987654321"));
    EXPECT_EQ(Vars::SearchKind, QStringLiteral("AMA"));
}

// Enter on a focused button presses that button, never the default one: "Ακύρωση" cancels
// the search that was typed.
TEST_F(SearchFormTest, EnterOnAFocusedButtonPressesThatButton)
{
    TypeText(dialog.Text2, QStringLiteral(u"Ιω"));
    dialog.Command2->setFocus();
    QTest::keyClick(dialog.Command2, Qt::Key_Return);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(Vars::DialogResult, QString());
    EXPECT_EQ(Vars::SearchKind, QStringLiteral("earlier kind"));
    // Qt can make a focused button of a dialog the default one, so this checks that the focus on
    // "Ακύρωση" has not taken that role from "Εύρεση".
    EXPECT_TRUE(dialog.Command1->isDefault());
    EXPECT_FALSE(dialog.Command2->isDefault());

    ASSERT_TRUE(ShowActive(&dialog));
    // The surname of the cancelled search is still in the box, so it is replaced and not added to.
    Retype(dialog.Text2, QStringLiteral(u"Πα"));
    dialog.Command1->setFocus();
    // The keypad modifier comes with a real keypad Enter, so the key arrives as it would from the
    // keyboard.
    QTest::keyClick(dialog.Command1, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(Vars::DialogResult, QStringLiteral(u"Πα"));
    EXPECT_EQ(Vars::SearchKind, QStringLiteral("NAME"));
}

TEST_F(SearchFormTest, EscPressesCancelWhichEmptiesTheAnswerAndKeepsTheKind)
{
    TypeText(dialog.Text2, QStringLiteral(u"Ιω"));
    QTest::keyClick(dialog.Text2, Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    // The empty text is also what a find with both boxes empty answers. The result code and the
    // kind tell the two apart, since a find sets the kind to "NAME".
    EXPECT_EQ(Vars::DialogResult, QString());
    EXPECT_EQ(Vars::SearchKind, QStringLiteral("earlier kind"));

    // DialogResult is already empty from the Esc above, so this second round looks at the window
    // and the kind.
    dialog.show();
    QTest::mouseClick(dialog.Command2, Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(Vars::SearchKind, QStringLiteral("earlier kind"));
}

TEST_F(SearchFormTest, TheCloseBoxSetsNothing)
{
    TypeText(dialog.Text2, QStringLiteral(u"Ιω"));
    // Unlike Esc, closing leaves the answer alone, so a caller finds the previous one and not an
    // empty text.
    dialog.close();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(Vars::DialogResult, QStringLiteral("earlier"));
    EXPECT_EQ(Vars::SearchKind, QStringLiteral("earlier kind"));
    EXPECT_TRUE(rec.boxes.empty());
}

} // namespace
