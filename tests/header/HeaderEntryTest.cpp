// Entering a head as a clerk does in both header windows: typing after a rule's message,
// Enter on a focused button, stored texts longer than their boxes, locked boxes and the
// spacing of the lines.
#include "header/HeaderTestSupport.h"
#include "support/Looks.h"

#include <QLabel>
#include <QPointer>

namespace {

class HeaderEntryTest : public HeaderFixture, public ::testing::WithParamInterface<Kind>
{
protected:
    QString Table() const
    {
        return GetParam() == Kind::Ordinary ? QStringLiteral("XEL_EMPLOYERS")
                                            : QStringLiteral("XEL_CON_EMPLOYERS");
    }
    HeaderForm* OpenNew()
    {
        HeaderForm* f = GetParam() == Kind::Ordinary
            ? OpenHeader(Kind::Ordinary, 1, QStringLiteral("012025"), QStringLiteral("032025"))
            : OpenHeader(Kind::Construction, 1, QStringLiteral("062025"));
        EXPECT_NE(f, nullptr);
        return f;
    }
    std::vector<std::pair<QString, QString>> Valid() const
    {
        return GetParam() == Kind::Ordinary ? ValidOrdinary() : ValidConstruction();
    }

    /// Records the boxes as the fixture's recorder does and, like a real modal box, takes the
    /// activation from the window while it shows: the window gets it back only afterwards.
    void BoxesTakeTheActivation()
    {
        // A window of its own, deleted with the others when the test ends.
        away = new QWidget;
        away->resize(60, 40);
        SetMsgBoxHandler([this](const QString& text, MsgStyle style, const QString& title) {
            rec.boxes.push_back({ text, style, title });
            EXPECT_TRUE(ShowActive(away));
            return MsgAnswer::Ok;
        });
    }
    /// The box has been closed: the window is active again.
    void BoxClosed(QWidget* window)
    {
        away->hide();
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window, 2000));
    }

    QPointer<QWidget> away;
};

// Type 02 without a stop-of-works date: the rule's message, the focus back in the date box
// when the window is active again, and the digits typed then fill the date.
TEST_P(HeaderEntryTest, TypingAfterTheStopDateMessageFillsTheDate)
{
    HeaderForm* f = OpenNew();
    Type(f, Valid());
    QTest::mouseClick(Option(f, 1), Qt::LeftButton);
    // Tab through both dates, as a clerk on the way to Save: the caret of the stop date
    // stays at the end of its mask.
    DateBox* stop = Date(f, QStringLiteral("StopDateTxt"));
    Date(f, QStringLiteral("FlDateTxt"))->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_TRUE(stop->hasFocus());
    QTest::keyClick(stop, Qt::Key_Tab);
    ASSERT_FALSE(stop->hasFocus());

    BoxesTakeTheActivation();
    Click(f, QStringLiteral("SaveCmd"));
    BoxClosed(f);
    ASSERT_EQ(rec.texts(),
        std::vector<QString> {
            QStringLiteral(u"ΠΡΟΣΟΧΗ!!Το πέδιο 'ΗΜ/ΝΙΑ ΔΙΑΚΟΠΗΣ ΕΡΓΑΣΙΩΝ' πρέπει να συμπληρωθεί.") });
    ASSERT_TRUE(stop->hasFocus());
    QTest::keyClicks(stop, QStringLiteral("30062025"));
    EXPECT_EQ(stop->Text(), QStringLiteral("30/06/2025"));

    rec.clear();
    Click(f, QStringLiteral("SaveCmd"));
    BoxClosed(f);
    EXPECT_EQ(
        rec.texts(), std::vector<QString> { QStringLiteral(u"Η αποθήκευση των στοιχείων ήταν επιτυχής.") });
    EXPECT_EQ(
        StoredHead(Table(), 1).value(QStringLiteral("stop_date")).toString(), QStringLiteral("30/06/2025"));
}

// A click into the empty part of a focused date box, then typing.
TEST_P(HeaderEntryTest, AClickAtTheEndOfAnEmptyDateThenTyping)
{
    HeaderForm* f = OpenNew();
    DateBox* date = Date(f, QStringLiteral("FlDateTxt"));
    date->setFocus(Qt::TabFocusReason);
    QTest::mouseClick(date, Qt::LeftButton, {}, QPoint(date->width() - 3, date->height() / 2));
    QTest::keyClicks(date, QStringLiteral("31072025"));
    EXPECT_EQ(date->Text(), QStringLiteral("31/07/2025"));
}

// Enter on a focused button presses it; Enter in a box presses nothing, as the window has no
// default button.
TEST_P(HeaderEntryTest, EnterPressesTheFocusedButtonOnly)
{
    HeaderForm* f = OpenNew();
    Type(f, Valid());
    TextBox* text2 = Box(f, QStringLiteral("Text2"));
    text2->setFocus();
    QTest::keyClick(text2, Qt::Key_Return);
    EXPECT_TRUE(rec.boxes.empty());
    EXPECT_TRUE(f->IsNewHeader);

    QPushButton* save = Button(f, QStringLiteral("SaveCmd"));
    EXPECT_EQ(save->text(), QStringLiteral(u"Αποθήκευση "));
    save->setFocus();
    QTest::keyClick(save, Qt::Key_Return);
    EXPECT_EQ(
        rec.texts(), std::vector<QString> { QStringLiteral(u"Η αποθήκευση των στοιχείων ήταν επιτυχής.") });
    ExpectMode(f, Mode::View);

    // "Διόρθωση" by Enter, then "Ακύρωση" by the keypad's Enter.
    QPushButton* correct = Button(f, QStringLiteral("UpDateCmd"));
    correct->setFocus();
    QTest::keyClick(correct, Qt::Key_Enter, Qt::KeypadModifier);
    ExpectMode(f, Mode::Correction);
    QPushButton* cancel = Button(f, QStringLiteral("CancelCmd"));
    cancel->setFocus();
    QTest::keyClick(cancel, Qt::Key_Return);
    ExpectMode(f, Mode::View);
}

// A stored text longer than its box is shown whole and stored whole by a correction that does
// not touch it; typed into, it takes deletions only.
TEST_P(HeaderEntryTest, AStoredNameLongerThanItsBoxStaysWhole)
{
    const QString name35 = QString(35, QChar(u'Α'));
    HeaderForm* f = OpenNew();
    Type(f, Valid());
    Click(f, QStringLiteral("SaveCmd"));
    TestFolder::Exec(
        QStringLiteral("UPDATE ") + Table() + QStringLiteral(" SET emp_first_name = ?"), { name35 });
    Click(f, QStringLiteral("ExitCmd"));
    ProcessEvents();
    TestFolder::CloseAllWindows();
    rec.clear();

    f = GetParam() == Kind::Ordinary
        ? OpenHeader(Kind::Ordinary, 1, QStringLiteral("012025"), QStringLiteral("032025"))
        : OpenHeader(Kind::Construction, 1, QStringLiteral("062025"));
    ASSERT_NE(f, nullptr);
    TextBox* first = Box(f, QStringLiteral("FirstNmTxt"));
    EXPECT_EQ(first->maxLength(), 30);
    EXPECT_EQ(first->text(), name35);

    Click(f, QStringLiteral("UpDateCmd"));
    first->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(first->SelLength(), 35) << "selected whole";
    first->end(false);
    TypeText(first, QStringLiteral(u"Β"));
    EXPECT_EQ(first->text(), name35) << "no insertion while over the limit";
    Click(f, QStringLiteral("SaveCmd"));
    EXPECT_EQ(
        rec.texts(), std::vector<QString> { QStringLiteral(u"Η αποθήκευση των στοιχείων ήταν επιτυχής.") });
    EXPECT_EQ(StoredHead(Table(), 1).value(QStringLiteral("emp_first_name")).toString(), name35);
}

// In view mode every box is locked and its text legible; the type options and the captions of
// the types not chosen still look locked.
TEST_P(HeaderEntryTest, LockedBoxesAreLegibleAndLockedOptionsLookLocked)
{
    HeaderForm* f = OpenNew();
    Type(f, Valid());
    Click(f, QStringLiteral("SaveCmd"));
    ExpectMode(f, Mode::View);
    for (TextBox* box : f->findChildren<TextBox*>()) {
        if (!box->isVisible())
            continue;
        EXPECT_FALSE(box->isEnabled()) << box->objectName().toStdString();
        EXPECT_GE(LockedTextContrast(box), 4.5) << box->objectName().toStdString();
    }
    for (QWidget* locked : std::initializer_list<QWidget*> { Option(f, 1),
             f->findChild<QLabel*>(
                 GetParam() == Kind::Ordinary ? QStringLiteral("Label31") : QStringLiteral("Label34")) }) {
        ASSERT_NE(locked, nullptr);
        EXPECT_FALSE(locked->isEnabled());
        const QPalette& p = locked->palette();
        EXPECT_LT(Contrast(p.color(QPalette::Disabled, QPalette::WindowText),
                      p.color(QPalette::Disabled, QPalette::Window)),
            Contrast(
                p.color(QPalette::Active, QPalette::WindowText), p.color(QPalette::Active, QPalette::Window)))
            << locked->objectName().toStdString();
    }
}

// Boxes of adjacent lines keep a gap between them, and every caption keeps clear of the boxes
// below it.
TEST_P(HeaderEntryTest, LinesOfBoxesKeepApart)
{
    ProgramFontInUse font;
    HeaderForm* f = OpenNew();
    ExpectLinesKeepApart(f);
}

INSTANTIATE_TEST_SUITE_P(BothKinds, HeaderEntryTest, ::testing::Values(Kind::Ordinary, Kind::Construction),
    [](const auto& info) { return std::string(info.param == Kind::Ordinary ? "ordinary" : "construction"); });

} // namespace
