// The header windows of both kinds: modes, roads, checks, stored forms and the close question.
#include "header/HeaderTestSupport.h"

#include <QLabel>

namespace {

const QString kOrdTable = QStringLiteral("XEL_EMPLOYERS");
const QString kConTable = QStringLiteral("XEL_CON_EMPLOYERS");

// Adds nothing to HeaderFixture but a suite name of its own.
class HeaderFormTest : public HeaderFixture
{
};

// No row has id 1 here, so the window opens for a new head. The period arrives as month and year
// run together: "012002" is split into 01 and 2002, "032002" into 03 and 2002.
TEST_F(HeaderFormTest, NewOrdinaryHeadOpensInNewModeWithTheSharedPeriod)
{
    HeaderForm* f = OpenHeader(Kind::Ordinary, 1, QStringLiteral("012002"), QStringLiteral("032002"));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->objectName(), QStringLiteral("VemForm1"));
    EXPECT_EQ(f->windowTitle(), QStringLiteral(u"ΞΕΛΙΚΗ ΔΗΛΩΣΗ ΚΟΙΝΩΝ ΕΠΙΧΕΙΡΗΣΕΩΝ"));
    ExpectMode(f, Mode::New);
    EXPECT_EQ(Box(f, QStringLiteral("Text11_1"))->text(), QStringLiteral("01"));
    EXPECT_EQ(Box(f, QStringLiteral("Text11_2"))->text(), QStringLiteral("2002"));
    EXPECT_EQ(Box(f, QStringLiteral("Text12_1"))->text(), QStringLiteral("03"));
    EXPECT_EQ(Box(f, QStringLiteral("Text12_2"))->text(), QStringLiteral("2002"));
    // The period box is locked even in new mode, because the period was given when the window was
    // opened.
    EXPECT_FALSE(Box(f, QStringLiteral("Text11_1"))->isEnabled());
    EXPECT_TRUE(Option(f, 0)->isChecked());
    EXPECT_EQ(Box(f, QStringLiteral("Text1"))->text(), QStringLiteral("01"));
    EXPECT_EQ(Box(f, QStringLiteral("KodDescr"))->text(), QStringLiteral(u"ΚΑΝΟΝΙΚΗ"));
    // The numeric boxes start at "0", not empty, while the dates further down start as the bare
    // mask. These six names are a sample across the grid.
    for (const char* name : { "Text14_1", "Text15_2", "Text16_3", "Text17_1", "Text17_2", "Text17_3" })
        EXPECT_EQ(Box(f, QString::fromLatin1(name))->text(), QStringLiteral("0")) << name;
    EXPECT_EQ(Date(f, QStringLiteral("FlDateTxt"))->Text(), QStringLiteral("__/__/____"));
    EXPECT_EQ(Date(f, QStringLiteral("StopDateTxt"))->Text(), QStringLiteral("__/__/____"));
    // Opening must leave neither a busy pointer nor a message box behind.
    EXPECT_FALSE(IsBusyPointer());
    EXPECT_TRUE(rec.boxes.empty());
}

// A construction head covers a single month, so one period argument is enough: "072003" fills 07
// and 2003.
TEST_F(HeaderFormTest, NewConstructionHeadOpensInNewModeWithTheSharedMonth)
{
    HeaderForm* f = OpenHeader(Kind::Construction, 4, QStringLiteral("072003"));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->objectName(), QStringLiteral("VemForm3"));
    EXPECT_EQ(f->windowTitle(), QStringLiteral(u"ΞΕΛΙΚΗ ΔΗΛΩΣΗ ΟΙΚΟΔΟΜΟΤΕΧΝΙΚΟΥ ΕΡΓΟΥ"));
    EXPECT_EQ(Box(f, QStringLiteral("Text17_1"))->text(), QStringLiteral("07"));
    EXPECT_EQ(Box(f, QStringLiteral("Text17_2"))->text(), QStringLiteral("2003"));
    EXPECT_EQ(Box(f, QStringLiteral("Text1"))->text(), QStringLiteral("01"));
    // This window has no box for the word of the type, so code shared by both kinds must allow for
    // its absence. The lookup goes straight to findChild because null is the expected result.
    EXPECT_EQ(f->findChild<TextBox*>(QStringLiteral("KodDescr")), nullptr);
    for (const char* name : { "Text18", "Text19", "Text20" })
        EXPECT_EQ(Box(f, QString::fromLatin1(name))->text(), QStringLiteral("0")) << name;
    EXPECT_EQ(Button(f, QStringLiteral("ExitCmd"))->text(), QStringLiteral(u"Έξοδος"));
    ExpectMode(f, Mode::New);
}

TEST_F(HeaderFormTest, WindowsKeepTheirFixedSizes)
{
    struct Case
    {
        Kind kind;
        QSize size;
    };
    // Outer size in twips less the border and title bar, at 15 twips a pixel.
    for (const Case& c :
        { Case { Kind::Ordinary, QSize(638, 540) }, Case { Kind::Construction, QSize(627, 534) } }) {
        HeaderForm* f = OpenHeader(c.kind, 1, QStringLiteral("012002"), QStringLiteral("012002"));
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->size(), c.size);
        // A request for another size must have no effect, so the same size is expected before and
        // after it.
        f->resize(300, 200);
        EXPECT_EQ(f->size(), c.size);
        TestFolder::CloseAllWindows();
    }
}

// Follows one ordinary head from the typed boxes through Save to the stored columns, including the
// columns that are worked out and not typed.
TEST_F(HeaderFormTest, OrdinarySaveStoresTheFormsAndTurnsToViewMode)
{
    HeaderForm* f = OpenHeader(Kind::Ordinary, 3, QStringLiteral("102002"), QStringLiteral("122002"));
    ASSERT_NE(f, nullptr);
    Type(f, ValidOrdinary());
    // Options count from 0 and the stored codes from 1, so option 2 stores "03" together with its
    // word.
    QTest::mouseClick(Option(f, 2), Qt::LeftButton);
    // The eight digits fill the date mask, and the text is stored with its slashes: 15012003
    // becomes 15/01/2003.
    Retype(Date(f, QStringLiteral("FlDateTxt")), QStringLiteral("15012003"));
    Click(f, QStringLiteral("SaveCmd"));

    // Comparing the whole list also fails the test if a second box appears. It is an ASSERT
    // because boxes[0] is read next.
    ASSERT_EQ(
        rec.texts(), std::vector<QString> { QStringLiteral(u"Η αποθήκευση των στοιχείων ήταν επιτυχής.") });
    EXPECT_EQ(rec.boxes[0].title, QStringLiteral(u"ΕΙΣΑΓΩΓΗ ΣΤΟΙΧΕΙΩΝ ΕΡΓΟΔΟΤΗ"));
    ExpectMode(f, Mode::View);
    EXPECT_FALSE(IsBusyPointer());

    const QVariantMap row = StoredHead(kOrdTable, 3);
    // Values are compared as exact texts. Amounts are not normalised: "1234,5" keeps its comma and
    // single decimal, and " 300 " keeps its blanks. The three saldate columns follow from the
    // period 10/2002 to 12/2002, and the untouched stop date is stored as an empty text, not as
    // its mask.
    const std::vector<std::pair<QString, QString>> expected = {
        { QStringLiteral("declaration_type"), QStringLiteral("03") },
        { QStringLiteral("declaration_descr"), QStringLiteral(u"ΕΠΑΝΥΠΟΒΟΛΗ") },
        { QStringLiteral("orgbra_branch_code"), QStringLiteral("012") },
        { QStringLiteral("orgbra_branch_descr"), QStringLiteral(u"ΑΘΗΝΑ ΚΕΝΤΡΟ") },
        { QStringLiteral("employer_name"), QStringLiteral(u"ΠΑΠΑΔΟΠΟΥΛΟΣ Α.Ε.") },
        { QStringLiteral("emp_employer_id"), QStringLiteral("0123456789") },
        { QStringLiteral("taxation_number"), QStringLiteral("123456789") },
        { QStringLiteral("address_street"), QStringLiteral(u"ΠΑΤΗΣΙΩΝ") },
        { QStringLiteral("num"), QStringLiteral(u"12Α") },
        { QStringLiteral("zip_code"), QStringLiteral("10434") },
        { QStringLiteral("city"), QStringLiteral(u"ΑΘΗΝΑ") },
        { QStringLiteral("from_month"), QStringLiteral("10") },
        { QStringLiteral("from_year"), QStringLiteral("2002") },
        { QStringLiteral("to_month"), QStringLiteral("12") },
        { QStringLiteral("to_year"), QStringLiteral("2002") },
        { QStringLiteral("total_days1"), QStringLiteral("25") },
        { QStringLiteral("total_days2"), QStringLiteral("0") },
        { QStringLiteral("total_salaries1"), QStringLiteral("1234,5") },
        { QStringLiteral("total_contributions1"), QStringLiteral(" 300 ") },
        { QStringLiteral("total_contributions"), QStringLiteral("0") },
        { QStringLiteral("saldate1"), QStringLiteral("10/2002") },
        { QStringLiteral("saldate2"), QStringLiteral("11/2002") },
        { QStringLiteral("saldate3"), QStringLiteral("12/2002") },
        { QStringLiteral("emp_first_name"), QStringLiteral(u"ΓΙΩΡΓΟΣ") },
        { QStringLiteral("emp_father_name"), QStringLiteral(u"ΝΙΚΟΣ") },
        { QStringLiteral("createfldate"), QStringLiteral("15/01/2003") },
        { QStringLiteral("stop_date"), QStringLiteral("") },
    };
    for (const auto& [column, value] : expected) {
        EXPECT_EQ(row.value(column).toString(), value) << column.toStdString();
        // A null value also reads as an empty string, so the comparison above cannot tell NULL
        // from ''. This check can.
        EXPECT_FALSE(row.value(column).isNull()) << column.toStdString();
    }
    // Pins the number of columns in the table, so adding a column means changing this number. The
    // loop below then reaches the columns that the list above leaves out: a save that forgot one
    // would leave it NULL.
    EXPECT_EQ(row.size(), 35);
    for (auto it = row.begin(); it != row.end(); ++it)
        EXPECT_FALSE(it.value().isNull()) << it.key().toStdString();
}

// The construction counterpart of the ordinary save: another table, other column names, one month
// instead of a period, and a different title on the success box.
TEST_F(HeaderFormTest, ConstructionSaveStoresTheFormsWithTheApplicationTitle)
{
    HeaderForm* f = OpenHeader(Kind::Construction, 1, QStringLiteral("052004"));
    ASSERT_NE(f, nullptr);
    Type(f, ValidConstruction());
    // Type 02 is refused without a stop-of-works date, so the date typed next is needed for the
    // save to go through.
    QTest::mouseClick(Option(f, 1), Qt::LeftButton);
    Retype(Date(f, QStringLiteral("StopDateTxt")), QStringLiteral("20052004"));
    Click(f, QStringLiteral("SaveCmd"));
    ASSERT_EQ(
        rec.texts(), std::vector<QString> { QStringLiteral(u"Η αποθήκευση των στοιχείων ήταν επιτυχής.") });
    EXPECT_EQ(rec.boxes[0].title, QStringLiteral(u"Ξ.Ε.Λ."));

    const QVariantMap row = StoredHead(kConTable, 1);
    EXPECT_EQ(row.size(), 26);
    // Boxes left blank, such as those behind ame, emp_father_name and createfldate, are stored as
    // empty texts. The loop after this list checks that no column of the row is NULL.
    const std::vector<std::pair<QString, QString>> expected = {
        { QStringLiteral("declare_type"), QStringLiteral("02") },
        { QStringLiteral("vem_code"), QStringLiteral("045") },
        { QStringLiteral("vem_name"), QStringLiteral(u"ΠΕΙΡΑΙΑΣ") },
        { QStringLiteral("emp_name"), QStringLiteral(u"ΔΟΜΙΚΗ Α.Τ.Ε.") },
        { QStringLiteral("emp_address"), QStringLiteral(u"ΑΚΤΗ ΜΙΑΟΥΛΗ") },
        { QStringLiteral("emp_num"), QStringLiteral(u"5Β") },
        { QStringLiteral("emp_zip_code"), QStringLiteral("18535") },
        { QStringLiteral("con_descr"), QStringLiteral(u"ΑΝΕΓΕΡΣΗ ΠΟΛΥΚΑΤΟΙΚΙΑΣ") },
        { QStringLiteral("ame"), QStringLiteral("") },
        { QStringLiteral("amoe"), QStringLiteral("1234567890") },
        { QStringLiteral("afm"), QStringLiteral("987654321") },
        { QStringLiteral("con_num"), QStringLiteral(u"Α1") },
        { QStringLiteral("from_month"), QStringLiteral("05") },
        { QStringLiteral("from_year"), QStringLiteral("2004") },
        { QStringLiteral("sum_salaries"), QStringLiteral("1500,75") },
        { QStringLiteral("sum_days"), QStringLiteral("22") },
        { QStringLiteral("emp_first_name"), QStringLiteral(u"ΕΛΕΝΗ") },
        { QStringLiteral("emp_father_name"), QStringLiteral("") },
        { QStringLiteral("createfldate"), QStringLiteral("") },
        { QStringLiteral("stop_date"), QStringLiteral("20/05/2004") },
    };
    for (const auto& [column, value] : expected)
        EXPECT_EQ(row.value(column).toString(), value) << column.toStdString();
    for (auto it = row.begin(); it != row.end(); ++it)
        EXPECT_FALSE(it.value().isNull()) << it.key().toStdString();
}

// Changes a text, a number and the type in correction mode, then checks that Cancel brings all of
// them back from the stored head without asking anything.
TEST_F(HeaderFormTest, CorrectionThenCancelRestoresTheStoredHead)
{
    HeaderForm* f = OpenHeader(Kind::Ordinary, 1, QStringLiteral("052002"), QStringLiteral("052002"));
    Type(f, ValidOrdinary());
    Click(f, QStringLiteral("SaveCmd"));
    // Drops the success message of the save, so that the final check for no boxes covers just the
    // correction and the cancel.
    rec.clear();

    Click(f, QStringLiteral("UpDateCmd"));
    // Starting a correction also moves the focus to field 2, where typing begins.
    EXPECT_TRUE(Box(f, QStringLiteral("Text2"))->hasFocus());
    ExpectMode(f, Mode::Correction);
    Type(f,
        { { QStringLiteral("Text4"), QStringLiteral(u"Άλλος") },
            { QStringLiteral("Text14_2"), QStringLiteral("9") } });
    // A click on a type changes the option, the code in Text1 and the word in KodDescr together,
    // so the checks after Cancel look at all three.
    QTest::mouseClick(Option(f, 1), Qt::LeftButton);
    EXPECT_EQ(Box(f, QStringLiteral("KodDescr"))->text(), QStringLiteral(u"ΕΚΤΑΚΤΗ"));

    Click(f, QStringLiteral("CancelCmd"));
    EXPECT_EQ(Box(f, QStringLiteral("Text4"))->text(), QStringLiteral(u"ΠΑΠΑΔΟΠΟΥΛΟΣ Α.Ε."));
    // The grid box was saved with its starting "0", so the typed 9 must give way to that.
    EXPECT_EQ(Box(f, QStringLiteral("Text14_2"))->text(), QStringLiteral("0"));
    EXPECT_TRUE(Option(f, 0)->isChecked());
    EXPECT_EQ(Box(f, QStringLiteral("Text1"))->text(), QStringLiteral("01"));
    EXPECT_EQ(Box(f, QStringLiteral("KodDescr"))->text(), QStringLiteral(u"ΚΑΝΟΝΙΚΗ"));
    ExpectMode(f, Mode::View);
    EXPECT_TRUE(rec.boxes.empty());
}

// Saves the same head twice, first as a new one and then as a correction, and checks that the
// second save changes the row in place.
TEST_F(HeaderFormTest, CorrectionSaveUpdatesTheRow)
{
    HeaderForm* f = OpenHeader(Kind::Construction, 2, QStringLiteral("012005"));
    Type(f, ValidConstruction());
    Click(f, QStringLiteral("SaveCmd"));
    Click(f, QStringLiteral("UpDateCmd"));
    Type(f,
        { { QStringLiteral("Text9"), QStringLiteral(u"Οδοποιία") },
            { QStringLiteral("Text20"), QStringLiteral("12,30") } });
    Click(f, QStringLiteral("SaveCmd"));
    EXPECT_EQ(rec.lastText(), QStringLiteral(u"Η αποθήκευση των στοιχείων ήταν επιτυχής."));
    // One row in the table shows that the correction updated id 2 and did not insert a second
    // head.
    EXPECT_EQ(
        TestFolder::Scalar(QStringLiteral("SELECT count(*) FROM XEL_CON_EMPLOYERS")), QStringLiteral("1"));
    const QVariantMap row = StoredHead(kConTable, 2);
    // The corrected text is folded like a new one: Οδοποιία loses its accent and is stored as
    // ΟΔΟΠΟΙΙΑ. The amount below keeps its final zero, as typed.
    EXPECT_EQ(row.value(QStringLiteral("con_descr")).toString(), QStringLiteral(u"ΟΔΟΠΟΙΙΑ"));
    EXPECT_EQ(row.value(QStringLiteral("sum_contr")).toString(), QStringLiteral("12,30"));
    ExpectMode(f, Mode::View);
}

TEST_F(HeaderFormTest, StoredHeadOpensInViewModeAndShowsStoredValues)
{
    // The row is written by SQL and not by the window, because it holds values a normal save would
    // not give: an unpadded code, a NULL name, an unknown type and a first name with blanks around
    // it.
    TestFolder::Exec(QStringLiteral("INSERT INTO XEL_CON_EMPLOYERS (id, declare_type, vem_code, vem_name, "
                                    "createfldate, stop_date, emp_first_name) VALUES (7, '05', '5', NULL, "
                                    "'', '01/02/2003', ' ΝΙΚΟΣ ')"));
    HeaderForm* f = OpenHeader(Kind::Construction, 7, QStringLiteral("022003"));
    ASSERT_NE(f, nullptr);
    // An id that already has a row opens in view mode. The kind of opening depends on the table's
    // content, not on an argument.
    ExpectMode(f, Mode::View);
    // A stored code other than 01, 02, 03 shows as type 01.
    EXPECT_TRUE(Option(f, 0)->isChecked());
    EXPECT_EQ(Box(f, QStringLiteral("Text1"))->text(), QStringLiteral("01"));
    // The stored '5' is padded to three digits for display. Below, the NULL name shows as an empty
    // box, the first name loses its outer blanks, and an empty date shows as the bare mask.
    EXPECT_EQ(Box(f, QStringLiteral("Text2"))->text(), QStringLiteral("005"));
    EXPECT_EQ(Box(f, QStringLiteral("Text3"))->text(), QStringLiteral(""));
    EXPECT_EQ(Box(f, QStringLiteral("FirstNmTxt"))->text(), QStringLiteral(u"ΝΙΚΟΣ"));
    EXPECT_EQ(Date(f, QStringLiteral("FlDateTxt"))->Text(), QStringLiteral("__/__/____"));
    EXPECT_EQ(Date(f, QStringLiteral("StopDateTxt"))->Text(), QStringLiteral("01/02/2003"));
    for (const char* name : { "Text9", "Text20" })
        EXPECT_FALSE(Box(f, QString::fromLatin1(name))->isEnabled()) << name;
}

// The padding to three digits applies to an empty code as well: '5' shows as 005, so '' shows as
// 000.
TEST_F(HeaderFormTest, EmptyStoredBranchCodeShowsThreeZeros)
{
    TestFolder::Exec(
        QStringLiteral("INSERT INTO XEL_CON_EMPLOYERS (id, declare_type, vem_code) VALUES (1, '02', '')"));
    HeaderForm* f = OpenHeader(Kind::Construction, 1, QStringLiteral("022003"));
    EXPECT_EQ(Box(f, QStringLiteral("Text2"))->text(), QStringLiteral("000"));
    EXPECT_TRUE(Option(f, 1)->isChecked());
}

TEST_F(HeaderFormTest, TypeChoiceEnablesOnlyTheChosenCaption)
{
    HeaderForm* f = OpenHeader(Kind::Ordinary, 1, QStringLiteral("012002"), QStringLiteral("012002"));
    const QStringList labels
        = { QStringLiteral("Label30"), QStringLiteral("Label31"), QStringLiteral("Label32") };
    const QStringList words
        = { QStringLiteral(u"ΚΑΝΟΝΙΚΗ"), QStringLiteral(u"ΕΚΤΑΚΤΗ"), QStringLiteral(u"ΕΠΑΝΥΠΟΒΟΛΗ") };
    // A new window already has type 0 chosen, so the clicks start with 1 and come back to 0 last.
    // That way every click is a real change.
    for (int chosen : { 1, 2, 0 }) {
        QTest::mouseClick(Option(f, chosen), Qt::LeftButton);
        // The code is the option's index plus one: index 2 gives "03".
        EXPECT_EQ(Box(f, QStringLiteral("Text1"))->text(), QStringLiteral("0%1").arg(chosen + 1));
        EXPECT_EQ(Box(f, QStringLiteral("KodDescr"))->text(), words[chosen]);
        // Checks the captions that must be disabled as well as the one that must be enabled, so a
        // caption left on from the previous click is noticed.
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(f->findChild<QLabel*>(labels[i])->isEnabled(), i == chosen) << chosen << i;
    }
    // The two leading blanks belong to the caption and are compared with it.
    EXPECT_EQ(f->findChild<QLabel*>(QStringLiteral("Label31"))->text(), QStringLiteral(u"  02 ΕΚΤΑΚΤΗ"));
}

TEST_F(HeaderFormTest, MonthLabelsFollowThePeriod)
{
    struct Case
    {
        QString from, to, l1, l2, l3;
    };
    // The labels count up from the first month and stop at the last: 10/2002 to 12/2002 fills all
    // three, while a period of one month fills the first and leaves the others empty.
    const Case cases[] = {
        { QStringLiteral("012002"), QStringLiteral("032002"), QStringLiteral("01/2002"),
            QStringLiteral("02/2002"), QStringLiteral("03/2002") },
        { QStringLiteral("102002"), QStringLiteral("122002"), QStringLiteral("10/2002"),
            QStringLiteral("11/2002"), QStringLiteral("12/2002") },
        { QStringLiteral("052002"), QStringLiteral("052002"), QStringLiteral("05/2002"), QString(),
            QString() },
    };
    for (const Case& c : cases) {
        HeaderForm* f = OpenHeader(Kind::Ordinary, 1, c.from, c.to);
        EXPECT_EQ(Box(f, QStringLiteral("Text13_1"))->text(), c.l1);
        EXPECT_EQ(Box(f, QStringLiteral("Text13_2"))->text(), c.l2);
        EXPECT_EQ(Box(f, QStringLiteral("Text13_3"))->text(), c.l3);
        TestFolder::CloseAllWindows();
    }
}

// The stored labels contradict the stored period on purpose. The window must ignore them and work
// its labels out from 05/2002 to 05/2002, and a later save must replace the stored ones.
TEST_F(HeaderFormTest, OneMonthHeadStoresEmptySecondAndThirdLabelsAndRecomputesThem)
{
    TestFolder::Exec(QStringLiteral("INSERT INTO XEL_EMPLOYERS (id, declaration_type, from_month, from_year, "
                                    "to_month, to_year, saldate1, saldate2, saldate3) VALUES (2, '01', '05', "
                                    "'2002', '05', '2002', 'x', '06/2002', '07/2002')"));
    HeaderForm* f = OpenHeader(Kind::Ordinary, 2, QStringLiteral("052002"), QStringLiteral("052002"));
    EXPECT_EQ(Box(f, QStringLiteral("Text13_1"))->text(), QStringLiteral("05/2002"));
    EXPECT_EQ(Box(f, QStringLiteral("Text13_2"))->text(), QString());
    EXPECT_EQ(Box(f, QStringLiteral("Text13_3"))->text(), QString());
    Click(f, QStringLiteral("UpDateCmd"));
    // The row inserted above names no grid figures, so they are typed here before the save checks
    // the boxes.
    Type(f, ZeroGrid());
    Type(f, ValidOrdinary());
    Click(f, QStringLiteral("SaveCmd"));
    EXPECT_EQ(rec.lastText(), QStringLiteral(u"Η αποθήκευση των στοιχείων ήταν επιτυχής."));
    const QVariantMap row = StoredHead(kOrdTable, 2);
    EXPECT_EQ(row.value(QStringLiteral("saldate1")).toString(), QStringLiteral("05/2002"));
    // The old '06/2002' must be overwritten with an empty text. An update that skipped empty
    // labels would leave it in place. The last check rules out NULL.
    EXPECT_EQ(row.value(QStringLiteral("saldate2")).toString(), QStringLiteral(""));
    EXPECT_EQ(row.value(QStringLiteral("saldate3")).toString(), QStringLiteral(""));
    EXPECT_FALSE(row.value(QStringLiteral("saldate2")).isNull());
}

TEST_F(HeaderFormTest, FocusSelectsTheWholeText)
{
    HeaderForm* f = OpenHeader(Kind::Ordinary, 1, QStringLiteral("012002"), QStringLiteral("012002"));
    Type(f,
        { { QStringLiteral("Text3"), QStringLiteral(u"Κέντρο") },
            { QStringLiteral("Text15_1"), QStringLiteral("1234,56") } });
    for (const char* name : { "Text3", "Text15_1", "Text2" }) {
        TextBox* box = Box(f, QString::fromLatin1(name));
        // Leaves the caret inside the text with nothing selected, so a full selection later can
        // only come from the box gaining the focus.
        box->SetSel(1, 0);
        Box(f, QStringLiteral("Text10"))->setFocus();
        QTest::keyClick(Box(f, QStringLiteral("Text10")), Qt::Key_Tab, Qt::NoModifier);
        // Qt itself selects a line edit's text when the focus arrives by Tab. With
        // OtherFocusReason it does not, so this shows that the box does it by its own means.
        box->setFocus(Qt::OtherFocusReason);
        EXPECT_EQ(box->SelStart(), 0) << name;
        EXPECT_EQ(box->SelLength(), box->text().size()) << name;
    }
    DateBox* date = Date(f, QStringLiteral("FlDateTxt"));
    Retype(date, QStringLiteral("01022003"));
    // The focus has to leave the date box first, because setFocus on a widget that already holds
    // the focus brings no focus event and so no selection.
    Box(f, QStringLiteral("Text2"))->setFocus();
    date->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(date->SelStart(), 0);
    // Ten is the whole mask with its slashes: 01/02/2003.
    EXPECT_EQ(date->SelLength(), 10);
}

TEST_F(HeaderFormTest, CloseQuestionNoKeepsTheWindowYesUnloadsIt)
{
    HeaderForm* f = OpenHeader(Kind::Construction, 1, QStringLiteral("012002"));
    // Becomes null when the window is destroyed. After the answer Yes, f may point to a deleted
    // object, so the test asks the guard and not f.
    QPointer<HeaderForm> guard(f);
    // The answer is queued before close() because the question is asked and answered inside that
    // call.
    rec.answers = { MsgAnswer::No };
    f->close();
    ASSERT_EQ(rec.boxes.size(), 1u);
    EXPECT_EQ(rec.boxes[0].text, QStringLiteral(u"Να κλείσει η εφαρμογή;"));
    EXPECT_EQ(rec.boxes[0].title, QStringLiteral(u"ΕΙΣΑΓΩΓΗ ΣΤΟΙΧΕΙΩΝ ΕΡΓΑΔΟΤΩΝ"));
    EXPECT_EQ(rec.boxes[0].style, MsgStyle::YesNo);
    // Gives a deferred deletion the chance to run. Without it, a window that was wrongly unloaded
    // would still look alive here.
    ProcessEvents();
    ASSERT_TRUE(guard);
    EXPECT_TRUE(f->isVisible());

    rec.answers = { MsgAnswer::Yes };
    f->close();
    ProcessEvents();
    EXPECT_FALSE(guard);
    EXPECT_TRUE(VisibleWindows().isEmpty());
    // Closing a new head with Yes stores nothing.
    EXPECT_EQ(
        TestFolder::Scalar(QStringLiteral("SELECT count(*) FROM XEL_CON_EMPLOYERS")), QStringLiteral("0"));
}

// The question also comes in correction mode, reached here through a stored head and its UpDateCmd
// button. The titles of the two windows are separate texts that differ in one letter, so each test
// spells out its own.
TEST_F(HeaderFormTest, CloseQuestionTitleOfTheOrdinaryWindowAndInCorrectionMode)
{
    TestFolder::Exec(QStringLiteral("INSERT INTO XEL_EMPLOYERS (id, declaration_type) VALUES (1, '01')"));
    HeaderForm* f = OpenHeader(Kind::Ordinary, 1, QStringLiteral("012002"), QStringLiteral("012002"));
    Click(f, QStringLiteral("UpDateCmd"));
    rec.answers = { MsgAnswer::No };
    f->close();
    ASSERT_EQ(rec.boxes.size(), 1u);
    EXPECT_EQ(rec.boxes[0].title, QStringLiteral(u"ΕΙΣΑΓΩΓΗ ΣΤΟΙΧΕΙΩΝ ΕΡΓΟΔΟΤΩΝ"));
}

// The exit button takes another road than close(): it asks nothing, even though the head on screen
// has not been saved, and it brings the start window back.
TEST_F(HeaderFormTest, ExitButtonReturnsToTheStartWindowWithoutAQuestion)
{
    for (Kind kind : { Kind::Ordinary, Kind::Construction }) {
        HeaderForm* f = OpenHeader(kind, 1, QStringLiteral("012002"), QStringLiteral("012002"));
        Click(f, QStringLiteral("ExitCmd"));
        ProcessEvents();
        EXPECT_TRUE(rec.boxes.empty());
        EXPECT_EQ(VisibleWindows(), QStringList { QStringLiteral("StartForm") });
        TestFolder::CloseAllWindows();
    }
}

TEST_F(HeaderFormTest, SaveFailureShowsTheKindsFailureBox)
{
    struct Case
    {
        Kind kind;
        std::vector<std::pair<QString, QString>> values;
        QString table;
        bool withCode;
    };
    const Case cases[] = {
        { Kind::Ordinary, ValidOrdinary(), kOrdTable, false },
        { Kind::Construction, ValidConstruction(), kConTable, true },
    };
    for (const Case& c : cases) {
        HeaderForm* f = OpenHeader(c.kind, 1, QStringLiteral("012002"), QStringLiteral("012002"));
        Type(f, c.values);
        // The table goes after the window has opened and been filled. Dropped earlier, the read at
        // opening would fail and Save would never be reached.
        TestFolder::Exec(QStringLiteral("DROP TABLE ") + c.table);
        rec.clear();
        Click(f, QStringLiteral("SaveCmd"));
        ASSERT_EQ(rec.boxes.size(), 1u);
        // The Greek sentence comes first, then SQLite's own message with the table name in
        // parentheses. The ordinary window shows just this text, while the construction window
        // puts a heading and the error code 1 in front of it.
        const QString description = QStringLiteral(u"Λείπει πίνακας από τη βάση δεδομένων (no such table: ")
            + c.table + QLatin1Char(')');
        if (c.withCode)
            EXPECT_EQ(rec.boxes[0].text,
                QStringLiteral(u"ΠΡΟΣΟΧΗ!! Παρουσιάστηκε πρόβλημα!\r\nΚωδικός λάθους: 1\r\n"
                               u"Περιγραφή λάθους: ")
                    + description);
        else
            EXPECT_EQ(rec.boxes[0].text, description);
        EXPECT_EQ(rec.boxes[0].title, QStringLiteral(u"Ξ.Ε.Λ."));
        // The window stays in new mode with the typed values.
        ExpectMode(f, Mode::New);
        // Relies on the first pair of both value lists being the one for Text2. Reordering those
        // lists would break this line.
        EXPECT_EQ(Box(f, QStringLiteral("Text2"))->text(), c.values[0].second);
        EXPECT_FALSE(IsBusyPointer());
        TestFolder::CloseAllWindows();
    }
}

// A save whose statement stored no head says so, and the rows, the file and the printouts
// stay out of reach; a copy stays a copy, any other save can be corrected and retried.
TEST_F(HeaderFormTest, SaveThatStoresNothingKeepsTheOutputsClosed)
{
    // Three ways to a statement that succeeds but stores no row. For Insert and Copy a trigger
    // drops the new row silently; for UpdateOfDeletedHead the row is removed behind the window, so
    // the update matches nothing. None of them raises a database error, so the window has to
    // notice the lack of a row by itself.
    enum class Road { Insert, UpdateOfDeletedHead, Copy };
    struct Case
    {
        const char* name;
        Kind kind;
        Road road;
    };
    const Case cases[] = {
        { "ordinary insert", Kind::Ordinary, Road::Insert },
        { "construction insert", Kind::Construction, Road::Insert },
        { "ordinary update", Kind::Ordinary, Road::UpdateOfDeletedHead },
        { "construction update", Kind::Construction, Road::UpdateOfDeletedHead },
        { "ordinary copy", Kind::Ordinary, Road::Copy },
        { "construction copy", Kind::Construction, Road::Copy },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const bool ordinary = c.kind == Kind::Ordinary;
        const QString table = ordinary ? kOrdTable : kConTable;
        const QString typeColumn
            = ordinary ? QStringLiteral("declaration_type") : QStringLiteral("declare_type");
        const QString nameColumn = ordinary ? QStringLiteral("employer_name") : QStringLiteral("emp_name");
        const auto valid = ordinary ? ValidOrdinary() : ValidConstruction();
        // The passes share one database, so rows from earlier passes must go or they would change
        // the mode in which the window opens.
        TestFolder::Exec(QStringLiteral("DELETE FROM ") + table);
        HeaderForm* f = nullptr;
        if (c.road == Road::UpdateOfDeletedHead) {
            // The row must exist while the window opens, or it would open in new mode. It is
            // deleted further down, after the correction has been typed and just before Save.
            TestFolder::Exec(QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (id, ") + typeColumn
                + QStringLiteral(") VALUES (1, '01')"));
            f = OpenHeader(c.kind, 1, QStringLiteral("012002"), QStringLiteral("012002"));
            Click(f, QStringLiteral("UpDateCmd"));
            if (ordinary)
                Type(f, ZeroGrid());
            Type(f, valid);
            TestFolder::Exec(QStringLiteral("DELETE FROM ") + table);
        } else {
            // The source of the copy carries the name 'A', which the end of this road looks for
            // under the new id.
            if (c.road == Road::Copy)
                TestFolder::Exec(QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (id, ")
                    + typeColumn + QStringLiteral(", ") + nameColumn
                    + QStringLiteral(") VALUES (1, '01', 'A')"));
            const short id = c.road == Road::Copy ? 2 : 1;
            f = OpenHeader(
                c.kind, id, QStringLiteral("012002"), QStringLiteral("012002"), c.road == Road::Copy, 1);
            // In a copy the boxes are locked, so values are typed on the insert road alone.
            if (c.road == Road::Insert) {
                if (ordinary)
                    Type(f, ZeroGrid());
                Type(f, valid);
            }
            // RAISE(IGNORE) makes SQLite skip the row without an error. The trigger has to come
            // after the insert of the copy's source, which it would otherwise swallow too.
            TestFolder::Exec(QStringLiteral("CREATE TRIGGER ignore_insert BEFORE INSERT ON ") + table
                + QStringLiteral(" BEGIN SELECT RAISE(IGNORE); END"));
        }
        rec.clear();
        Click(f, QStringLiteral("SaveCmd"));
        ASSERT_EQ(rec.texts(),
            std::vector<QString> { QStringLiteral(
                u"ΠΡΟΣΟΧΗ!! Η αποθήκευση των στοιχείων δεν ήταν επιτυχής.Παρακαλώ ξαναπροσπαθήστε.") });
        EXPECT_EQ(rec.boxes[0].title,
            ordinary ? QStringLiteral(u"ΕΙΣΑΓΩΓΗ ΣΤΟΙΧΕΙΩΝ ΕΡΓΟΔΟΤΗ") : QStringLiteral(u"Ξ.Ε.Λ."));
        // These are the ways out to the rows, the file and the printouts. The button for the rows
        // has a different name in each window, hence the choice at the end of the list.
        for (const char* b :
            { "CreateFile", "PrintSumCmd", "PrintCmd", ordinary ? "XelInsert" : "XelConInsert" })
            EXPECT_FALSE(Button(f, QString::fromLatin1(b))->isEnabled()) << b;
        EXPECT_FALSE(Box(f, QStringLiteral("Text2"))->isEnabled());
        EXPECT_FALSE(IsBusyPointer());
        if (c.road == Road::Copy) {
            // Still the copy: Save alone, which runs no check, retries it.
            EXPECT_TRUE(Button(f, QStringLiteral("SaveCmd"))->isVisible());
            EXPECT_FALSE(Button(f, QStringLiteral("UpDateCmd"))->isVisible());
            // The head still counts as new, so the next Save is again an insert under id 2.
            EXPECT_TRUE(f->IsNewHeader);
            TestFolder::Exec(QStringLiteral("DROP TRIGGER ignore_insert"));
            rec.clear();
            Click(f, QStringLiteral("SaveCmd"));
            EXPECT_EQ(rec.lastText(), QStringLiteral(u"Η αποθήκευση των στοιχείων ήταν επιτυχής."));
            // The name 'A' was never typed, so finding it under id 2 proves that the retry stored
            // the values taken from the source head.
            EXPECT_EQ(TestFolder::Scalar(QStringLiteral("SELECT ") + nameColumn + QStringLiteral(" FROM ")
                          + table + QStringLiteral(" WHERE id = 2")),
                QStringLiteral("A"));
        } else {
            // "Διόρθωση" opens the boxes again and the next Save checks them again.
            EXPECT_FALSE(Button(f, QStringLiteral("SaveCmd"))->isVisible());
            EXPECT_TRUE(Button(f, QStringLiteral("UpDateCmd"))->isVisible());
            // The flag must survive the failed save: true means the head has still to be inserted,
            // false that it is an existing head under correction.
            EXPECT_EQ(f->IsNewHeader, c.road == Road::Insert);
            // The update road created no trigger, hence IF EXISTS.
            TestFolder::Exec(QStringLiteral("DROP TRIGGER IF EXISTS ignore_insert"));
            Click(f, QStringLiteral("UpDateCmd"));
            EXPECT_TRUE(Box(f, QStringLiteral("Text2"))->isEnabled());
            // This value breaks the rule for the branch code. Getting that rule's message, and not
            // a save result, shows that the checks run again after a failed save.
            Retype(Box(f, QStringLiteral("Text2")), QStringLiteral("1"));
            rec.clear();
            Click(f, QStringLiteral("SaveCmd"));
            ASSERT_EQ(rec.boxes.size(), 1u);
            EXPECT_TRUE(rec.lastText().contains(QStringLiteral(u"ΚΩΔΙΚΟΣ ΒΕΜ")))
                << rec.lastText().toStdString();
        }
        TestFolder::CloseAllWindows();
        TestFolder::Exec(QStringLiteral("DROP TRIGGER IF EXISTS ignore_insert"));
    }
}

// Here the table is gone before the window opens, so reading the head fails. The user gets one
// message and then the start window, not an empty header window.
TEST_F(HeaderFormTest, FailedReadOfTheHeadReportsAndReturnsToTheStartWindow)
{
    for (Kind kind : { Kind::Ordinary, Kind::Construction }) {
        TestFolder::Exec(kind == Kind::Ordinary ? QStringLiteral("DROP TABLE XEL_EMPLOYERS")
                                                : QStringLiteral("DROP TABLE XEL_CON_EMPLOYERS"));
        rec.clear();
        HeaderForm* f = OpenHeader(kind, 1, QStringLiteral("012002"), QStringLiteral("012002"));
        ASSERT_NE(f, nullptr);
        ASSERT_EQ(rec.boxes.size(), 1u);
        // The comparison stops just before the table name, so one expected text serves both kinds.
        EXPECT_TRUE(rec.boxes[0].text.startsWith(QStringLiteral(
            u"ΠΡΟΣΟΧΗ!! Παρουσιάστηκε πρόβλημα στην ανάγνωση των στοιχείων.\r\nΚωδικός λάθους: 1\r\n"
            u"Περιγραφή λάθους: Λείπει πίνακας από τη βάση δεδομένων (no such table: ")));
        EXPECT_FALSE(IsBusyPointer());
        // The return to the start window may wait for the event loop, so the visible windows are
        // checked after the events have run.
        ProcessEvents();
        EXPECT_EQ(VisibleWindows(), QStringList { QStringLiteral("StartForm") });
        // Counted again after the events: leaving after a failed read must bring no close question
        // and no second message.
        EXPECT_EQ(rec.boxes.size(), 1u);
        TestFolder::CloseAllWindows();
    }
}

TEST_F(HeaderFormTest, ButtonsCarryTheirCaptions)
{
    for (Kind kind : { Kind::Ordinary, Kind::Construction }) {
        HeaderForm* f = OpenHeader(kind, 1, QStringLiteral("012002"), QStringLiteral("012002"));
        const bool ordinary = kind == Kind::Ordinary;
        // Captions are compared exactly, including the blank at the end of the one for Save. The
        // name of the button for the rows and the caption of ExitCmd depend on the kind.
        const std::pair<QString, QString> captions[] = {
            { QStringLiteral("CreateFile"), QStringLiteral(u"Δημιουργία αρχείου") },
            { QStringLiteral("PrintSumCmd"), QStringLiteral(u"Εκτύπωση συγκεντρωτικού") },
            { QStringLiteral("PrintCmd"), QStringLiteral(u"Εκτύπωση στοιχείων") },
            { ordinary ? QStringLiteral("XelInsert") : QStringLiteral("XelConInsert"),
                QStringLiteral(u"Εισαγωγή εργαζομένων") },
            { QStringLiteral("SaveCmd"), QStringLiteral(u"Αποθήκευση ") },
            { QStringLiteral("UpDateCmd"), QStringLiteral(u"Διόρθωση") },
            { QStringLiteral("ExitCmd"),
                ordinary ? QStringLiteral(u"Επιστροφή") : QStringLiteral(u"Έξοδος") },
            { QStringLiteral("CancelCmd"), QStringLiteral(u"Ακύρωση") },
        };
        for (const auto& [name, caption] : captions) {
            EXPECT_EQ(Button(f, name)->text(), caption) << name.toStdString();
            // Screen readers announce the accessible name, so it has to change together with the
            // caption.
            EXPECT_EQ(Button(f, name)->accessibleName(), caption) << name.toStdString();
        }
        EXPECT_EQ(f->findChild<QLabel*>(QStringLiteral("Label1"))->text(),
            QStringLiteral(u"ΕΙΣΑΓΩΓΗ ΣΤΟΙΧΕΙΩΝ ΕΡΓΟΔΟΤΗ"));
        TestFolder::CloseAllWindows();
    }
}

// A stored head opens in view mode with Save hidden, and there a change of the code box moves the
// option and the word along: "03" chooses option 2. With Save visible the link is off.
TEST_F(HeaderFormTest, CodeBoxChoosesTheTypeOnlyWhileSaveIsHidden)
{
    TestFolder::Exec(
        QStringLiteral("INSERT INTO XEL_EMPLOYERS (id, declaration_type, declaration_descr) VALUES (1, "
                       "'01', 'ΚΑΝΟΝΙΚΗ')"));
    HeaderForm* f = OpenHeader(Kind::Ordinary, 1, QStringLiteral("012002"), QStringLiteral("012002"));
    // setText reaches the box although it is locked for the user.
    Box(f, QStringLiteral("Text1"))->setText(QStringLiteral("03"));
    EXPECT_TRUE(Option(f, 2)->isChecked());
    EXPECT_EQ(Box(f, QStringLiteral("KodDescr"))->text(), QStringLiteral(u"ΕΠΑΝΥΠΟΒΟΛΗ"));
    // Any other code means type 01, and the code is written again as 01.
    Box(f, QStringLiteral("Text1"))->setText(QStringLiteral("7"));
    EXPECT_TRUE(Option(f, 0)->isChecked());
    EXPECT_EQ(Box(f, QStringLiteral("Text1"))->text(), QStringLiteral("01"));

    // The correction makes Save visible. The code "02" would choose option 1 in view mode, but
    // here option 0 and its word must stay.
    Click(f, QStringLiteral("UpDateCmd"));
    Box(f, QStringLiteral("Text1"))->setText(QStringLiteral("02"));
    EXPECT_TRUE(Option(f, 0)->isChecked());
    EXPECT_EQ(Box(f, QStringLiteral("KodDescr"))->text(), QStringLiteral(u"ΚΑΝΟΝΙΚΗ"));
}

// Uses no fixture, because the folder must be set up with or without its pictures before the first
// window is built.
TEST(HeaderFormPictures, PicturesAreOptional)
{
    for (const bool withPictures : { false, true }) {
        SCOPED_TRACE(withPictures ? "with pictures" : "without pictures");
        // Both objects live for one pass, so the second pass starts with a folder and a recorder
        // of its own.
        TestFolder folder;
        MsgRecorder rec;
        TestFolder::Open();
        if (withPictures) {
            folder.WritePicture(QStringLiteral("vem2.gif"));
            folder.WritePicture(QStringLiteral("xelmain.ico"));
        }
        for (Roads::Kind kind : { Roads::Kind::Ordinary, Roads::Kind::Construction }) {
            // The windows are opened directly through Roads here, so the test sets the shared
            // period itself. Both ends get the same month.
            Vars::PeriodFrom = Vars::PeriodTo = QStringLiteral("012002");
            FormBase* f = Roads::ShowHeaderForm(kind);
            ASSERT_NE(f, nullptr);
            // A picture that is not there leaves the label and the window icon empty. The check
            // after the loop adds that no message tells the user about it.
            EXPECT_EQ(f->findChild<QLabel*>(QStringLiteral("Img"))->pixmap().isNull(), !withPictures);
            EXPECT_EQ(f->windowIcon().isNull(), !withPictures);
            // Deleting a widget sends no close event, so the close question is not asked.
            delete f;
        }
        EXPECT_TRUE(rec.boxes.empty());
    }
}

// The two loads treat an absent column differently. The ordinary one fills the boxes it has
// columns for and opens normally; the construction one reports an error and goes back to the start
// window.
TEST_F(HeaderFormTest, MissingColumnIsSkippedByTheOrdinaryLoadAndStopsTheConstructionLoad)
{
    // Heads stored in tables that lack one column each.
    TestFolder::Exec(QStringLiteral("DROP TABLE XEL_EMPLOYERS"));
    TestFolder::Exec(QStringLiteral("CREATE TABLE XEL_EMPLOYERS (id INTEGER, declaration_type TEXT, "
                                    "employer_name TEXT, total_days1 TEXT)"));
    // The insert names no columns, so its values must follow the order of the CREATE TABLE above
    // it.
    TestFolder::Exec(QStringLiteral("INSERT INTO XEL_EMPLOYERS VALUES (1, '02', 'ΠΑΠΑΣ', '7')"));
    TestFolder::Exec(QStringLiteral("DROP TABLE XEL_CON_EMPLOYERS"));
    TestFolder::Exec(QStringLiteral("CREATE TABLE XEL_CON_EMPLOYERS (id INTEGER, declare_type TEXT)"));
    TestFolder::Exec(QStringLiteral("INSERT INTO XEL_CON_EMPLOYERS VALUES (1, '02')"));

    HeaderForm* f = OpenHeader(Kind::Ordinary, 1, QStringLiteral("012002"), QStringLiteral("012002"));
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(rec.boxes.empty());
    // The row was found, so the head counts as stored even though most of its columns do not
    // exist.
    EXPECT_FALSE(f->IsNewHeader);
    ExpectMode(f, Mode::View);
    EXPECT_TRUE(Option(f, 1)->isChecked());
    EXPECT_EQ(Box(f, QStringLiteral("Text4"))->text(), QStringLiteral(u"ΠΑΠΑΣ"));
    EXPECT_EQ(Box(f, QStringLiteral("Text14_1"))->text(), QStringLiteral("7"));
    TestFolder::CloseAllWindows();

    f = OpenHeader(Kind::Construction, 1, QStringLiteral("012002"));
    ASSERT_NE(f, nullptr);
    // The row and its declare_type are there, so the failure comes from the absent columns and not
    // from an absent head.
    ASSERT_EQ(rec.boxes.size(), 1u);
    EXPECT_TRUE(rec.boxes[0].text.startsWith(QStringLiteral(
        u"ΠΡΟΣΟΧΗ!! Παρουσιάστηκε πρόβλημα στην ανάγνωση των στοιχείων.\r\nΚωδικός λάθους: 3265\r\n")));
    ProcessEvents();
    EXPECT_EQ(VisibleWindows(), QStringList { QStringLiteral("StartForm") });
}

} // namespace
