// A new declaration filled from the previous one: the copied head in copy mode, and the rows
// copied in one transaction on the first save.
#include "header/HeaderTestSupport.h"

namespace {

// The box that a successful save shows. Several tests compare the whole list of recorded texts
// with it, so an additional box fails them as well as a missing one.
const QString kSaved = QStringLiteral(u"Η αποθήκευση των στοιχείων ήταν επιτυχής.");

// Puts the previous declaration into the tables with plain SQL, so that the starting data does not
// depend on the window under test. The helpers are static and hold nothing themselves; what a test
// prepares lives in the database.
class CopyPreviousTest : public HeaderFixture
{
protected:
    // Stores a head of type '02' for May 2002 in which only the first of the three monthly columns
    // carries amounts. Both dates are filled, so empty dates in a copy show that they were dropped
    // and not merely missing at the source.
    static void InsertOrdinaryPrevious(int id)
    {
        TestFolder::Exec(
            QStringLiteral(
                "INSERT INTO XEL_EMPLOYERS (id, declaration_type, declaration_descr, orgbra_branch_code, "
                "orgbra_branch_descr, employer_name, emp_employer_id, taxation_number, address_street, "
                "num, zip_code, city, from_month, from_year, to_month, to_year, total_days1, "
                "total_days2, total_days3, total_days, total_salaries1, total_salaries2, "
                "total_salaries3, total_salaries, total_contributions1, total_contributions2, "
                "total_contributions3, total_contributions, saldate1, saldate2, saldate3, "
                "emp_first_name, emp_father_name, createfldate, stop_date) VALUES (?, '02', "
                "'ΕΚΤΑΚΤΗ', '12', 'ΑΘΗΝΑ', 'ΠΑΠΑΣ ΑΕ', '0123456789', '123456789', 'ΟΔΟΣ', '5', "
                "'10434', 'ΑΘΗΝΑ', '05', '2002', '05', '2002', '20', '0', '0', '20', '1000,5', '0', "
                "'0', '1000,5', '160', '0', '0', '160', '05/2002', '', '', 'ΓΙΩΡΓΟΣ', 'ΝΙΚΟΣ', "
                "'10/06/2002', '31/05/2002')"),
            { id });
    }

    // dailyWages is a QVariant so that a caller can pass no value at all, an empty text or an
    // amount. The insured number follows from the row number: row 3 gets 100000003, which lets a
    // test recognise each row after the copy.
    static void InsertOrdinaryRow(int id, int rowNum, const QVariant& dailyWages)
    {
        TestFolder::Exec(
            QStringLiteral("INSERT INTO XEL_EMPLOYEES (id, row_num, insured_id, surname, sal_month, "
                           "sal_year, birth_date, daily_wages, salary) VALUES (?, ?, ?, 'ΠΑΠΑΣ', "
                           "'05', '2002', '01/01/1970', ?, '100')"),
            { id, rowNum, QStringLiteral("%1").arg(100000000 + rowNum), dailyWages });
    }

    /// The head, rows and scratch tables of a kind.
    struct Tables
    {
        // The order of the members matters: the tests unpack the struct by position into heads,
        // rows and scratch, and two swapped names would still compile.
        QString heads;
        QString rows;
        QString scratch;
    };
    static Tables TablesOf(Kind kind)
    {
        if (kind == Kind::Ordinary)
            return { QStringLiteral("XEL_EMPLOYERS"), QStringLiteral("XEL_EMPLOYEES"),
                QStringLiteral("XEL_TEMP_EMPLOYEES") };
        return { QStringLiteral("XEL_CON_EMPLOYERS"), QStringLiteral("XEL_CON_EMPLOYEES"),
            QStringLiteral("XEL_CON_TEMP_EMPLOYEES") };
    }

    static QString Count(const QString& table, int id)
    {
        // A table name cannot be bound as a parameter, so it is joined into the text, while the id
        // is bound. The count comes back as text and is compared with "2", not 2.
        return TestFolder::Scalar(
            QStringLiteral("SELECT count(*) FROM ") + table + QStringLiteral(" WHERE id = ?"), { id });
    }
};

TEST_F(CopyPreviousTest, OrdinaryCopyModeShowsThePreviousHeadUnderTheNewPeriod)
{
    InsertOrdinaryPrevious(5);
    // Declaration 6 opens for April to June 2003 with 5 as its source. The stored period is May
    // 2002, so the period boxes tell which of the two they were filled from.
    HeaderForm* f
        = OpenHeader(Kind::Ordinary, 6, QStringLiteral("042003"), QStringLiteral("062003"), true, 5);
    ASSERT_NE(f, nullptr);
    // The copy is shown but not yet stored under its own id, so the form still treats it as a new
    // head.
    EXPECT_TRUE(f->IsNewHeader);
    // Type '02' belongs to the option with index 1. Index 0 is what a form without a previous head
    // shows, so this proves that the stored type arrived.
    EXPECT_TRUE(Option(f, 1)->isChecked());
    EXPECT_EQ(Box(f, QStringLiteral("Text1"))->text(), QStringLiteral("02"));
    EXPECT_EQ(Box(f, QStringLiteral("KodDescr"))->text(), QStringLiteral(u"ΕΚΤΑΚΤΗ"));
    EXPECT_EQ(Box(f, QStringLiteral("Text2"))->text(), QStringLiteral("12"));
    EXPECT_EQ(Box(f, QStringLiteral("Text4"))->text(), QStringLiteral(u"ΠΑΠΑΣ ΑΕ"));
    EXPECT_EQ(Box(f, QStringLiteral("Text15_1"))->text(), QStringLiteral("1000,5"));
    EXPECT_EQ(Box(f, QStringLiteral("Text17_3"))->text(), QStringLiteral("160"));
    EXPECT_EQ(Box(f, QStringLiteral("FatherNmTxt"))->text(), QStringLiteral(u"ΝΙΚΟΣ"));
    EXPECT_EQ(Box(f, QStringLiteral("Text11_1"))->text(), QStringLiteral("04"));
    EXPECT_EQ(Box(f, QStringLiteral("Text12_1"))->text(), QStringLiteral("06"));
    EXPECT_EQ(Box(f, QStringLiteral("Text12_2"))->text(), QStringLiteral("2003"));
    // The three month boxes are worked out from the new period, one month apart: 04, 05 and
    // 06/2003. The source had only '05/2002' and two empty texts.
    EXPECT_EQ(Box(f, QStringLiteral("Text13_1"))->text(), QStringLiteral("04/2003"));
    EXPECT_EQ(Box(f, QStringLiteral("Text13_2"))->text(), QStringLiteral("05/2003"));
    EXPECT_EQ(Box(f, QStringLiteral("Text13_3"))->text(), QStringLiteral("06/2003"));
    // An empty date box shows its mask. The source holds 10/06/2002 and 31/05/2002, neither of
    // which may be carried over.
    EXPECT_EQ(Date(f, QStringLiteral("FlDateTxt"))->Text(), QStringLiteral("__/__/____"));
    EXPECT_EQ(Date(f, QStringLiteral("StopDateTxt"))->Text(), QStringLiteral("__/__/____"));
    // Copy mode: everything locked but Save and the exit button.
    ExpectMode(f, Mode::Copy);
    EXPECT_TRUE(rec.boxes.empty());
}

TEST_F(CopyPreviousTest, OrdinarySaveCopiesTheRowsThenStoresTheHeadWithoutChecks)
{
    InsertOrdinaryPrevious(5);
    // The three rows cover wages that are absent, empty and given. The first two must end as "0",
    // the third must keep "45,10".
    InsertOrdinaryRow(5, 1, QVariant());
    InsertOrdinaryRow(5, 2, QStringLiteral(""));
    InsertOrdinaryRow(5, 3, QStringLiteral("45,10"));
    // Declaration 3 is neither source nor target, but its wages are empty too; it shows whether
    // the change to 0 stays within the previous declaration.
    InsertOrdinaryRow(3, 1, QStringLiteral(""));
    HeaderForm* f
        = OpenHeader(Kind::Ordinary, 6, QStringLiteral("042003"), QStringLiteral("062003"), true, 5);
    Click(f, QStringLiteral("SaveCmd"));

    // Type 02 without a stop date would fail the checks; the copy is stored as it is.
    ASSERT_EQ(rec.texts(), std::vector<QString> { kSaved });
    // The flag falls with the successful save, together with the change from copy to view mode, so
    // the stored declaration no longer counts as a pending copy.
    EXPECT_FALSE(Vars::WithPrevious);
    ExpectMode(f, Mode::View);

    const QVariantMap head = StoredHead(QStringLiteral("XEL_EMPLOYERS"), 6);
    EXPECT_EQ(head.value(QStringLiteral("declaration_type")).toString(), QStringLiteral("02"));
    EXPECT_EQ(head.value(QStringLiteral("declaration_descr")).toString(), QStringLiteral(u"ΕΚΤΑΚΤΗ"));
    EXPECT_EQ(head.value(QStringLiteral("from_month")).toString(), QStringLiteral("04"));
    EXPECT_EQ(head.value(QStringLiteral("to_month")).toString(), QStringLiteral("06"));
    EXPECT_EQ(head.value(QStringLiteral("to_year")).toString(), QStringLiteral("2003"));
    EXPECT_EQ(head.value(QStringLiteral("saldate2")).toString(), QStringLiteral("05/2003"));
    EXPECT_EQ(head.value(QStringLiteral("total_salaries1")).toString(), QStringLiteral("1000,5"));
    // The mask seen in the box is not what is stored: an empty date goes into the column as an
    // empty text.
    EXPECT_EQ(head.value(QStringLiteral("createfldate")).toString(), QStringLiteral(""));
    EXPECT_EQ(head.value(QStringLiteral("stop_date")).toString(), QStringLiteral(""));

    Recordset rs;
    rs.Open(QStringLiteral(
                "SELECT id, row_num, insured_id, sal_month, daily_wages FROM XEL_EMPLOYEES WHERE id = 6 "
                "ORDER BY row_num"),
        *Vars::DbConn);
    const QStringList wages = { QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("45,10") };
    // The check for EOF inside the loop and the one after it together demand exactly three rows.
    // With i = 2 the row number is 3 and the insured number 100000003, as InsertOrdinaryRow made
    // it.
    for (int i = 0; i < 3; ++i, rs.MoveNext()) {
        ASSERT_FALSE(rs.EOF());
        EXPECT_EQ(rs.Field(QStringLiteral("row_num")).toInt(), i + 1);
        EXPECT_EQ(rs.Field(QStringLiteral("insured_id")).toString(), QStringLiteral("%1").arg(100000001 + i));
        // The pay month stays '05' although the new head starts in April: the period of the head
        // is not carried into the rows.
        EXPECT_EQ(rs.Field(QStringLiteral("sal_month")).toString(), QStringLiteral("05"));
        EXPECT_EQ(rs.Field(QStringLiteral("daily_wages")).toString(), wages[i]);
    }
    EXPECT_TRUE(rs.EOF());
    rs.Close();
    // The previous declaration's own rows carry 0 too; no other declaration changes.
    EXPECT_EQ(TestFolder::Scalar(
                  QStringLiteral("SELECT count(*) FROM XEL_EMPLOYEES WHERE id = 5 AND daily_wages = '0'")),
        QStringLiteral("2"));
    EXPECT_EQ(TestFolder::Scalar(QStringLiteral("SELECT daily_wages FROM XEL_EMPLOYEES WHERE id = 3")),
        QStringLiteral(""));
    EXPECT_EQ(Count(QStringLiteral("XEL_TEMP_EMPLOYEES"), 6), QStringLiteral("0"));
    // Counting without an id also catches scratch rows left under the previous id 5, which the
    // check for 6 would miss.
    EXPECT_EQ(
        TestFolder::Scalar(QStringLiteral("SELECT count(*) FROM XEL_TEMP_EMPLOYEES")), QStringLiteral("0"));
}

TEST_F(CopyPreviousTest, ConstructionCopyPadsTheBranchCodeAndCopiesTheRows)
{
    // The branch code is stored as the single digit '7', so the window has to widen it to three
    // digits, and the type is '01'.
    TestFolder::Exec(
        QStringLiteral("INSERT INTO XEL_CON_EMPLOYERS (id, declare_type, vem_code, vem_name, emp_name, "
                       "amoe, from_month, from_year, sum_salaries, createfldate, stop_date) VALUES (2, "
                       "'01', '7', 'ΠΕΙΡΑΙΑΣ', 'ΔΟΜΗ', '1234567890', '01', '2004', '500', '01/02/2004', "
                       "'')"));
    for (int r = 1; r <= 2; ++r)
        TestFolder::Exec(
            QStringLiteral("INSERT INTO XEL_CON_EMPLOYEES (id, row_num, insured_id, daily_wages) VALUES "
                           "(2, ?, ?, '')"),
            { r, QStringLiteral("00000000%1").arg(r) });
    // The construction head has only a from month and year, so the end of the period is passed
    // empty.
    HeaderForm* f = OpenHeader(Kind::Construction, 3, QStringLiteral("022004"), QString(), true, 2);
    EXPECT_EQ(Box(f, QStringLiteral("Text2"))->text(), QStringLiteral("007"));
    EXPECT_EQ(Box(f, QStringLiteral("Text3"))->text(), QStringLiteral(u"ΠΕΙΡΑΙΑΣ"));
    EXPECT_EQ(Box(f, QStringLiteral("Text18"))->text(), QStringLiteral("500"));
    EXPECT_EQ(Box(f, QStringLiteral("Text17_1"))->text(), QStringLiteral("02"));
    EXPECT_EQ(Date(f, QStringLiteral("FlDateTxt"))->Text(), QStringLiteral("__/__/____"));
    ExpectMode(f, Mode::Copy);
    Click(f, QStringLiteral("SaveCmd"));
    ASSERT_EQ(rec.texts(), std::vector<QString> { kSaved });

    const QVariantMap head = StoredHead(QStringLiteral("XEL_CON_EMPLOYERS"), 3);
    // The padded code is also what gets stored; the widening is not just for display.
    EXPECT_EQ(head.value(QStringLiteral("vem_code")).toString(), QStringLiteral("007"));
    EXPECT_EQ(head.value(QStringLiteral("from_month")).toString(), QStringLiteral("02"));
    EXPECT_EQ(head.value(QStringLiteral("createfldate")).toString(), QStringLiteral(""));
    // Two rows under 3 besides the two of declaration 2 make up the four empty wages counted next.
    // In the ordinary kind the same save would have turned them into 0.
    EXPECT_EQ(Count(QStringLiteral("XEL_CON_EMPLOYEES"), 3), QStringLiteral("2"));
    // The construction copy leaves the daily wages as they were.
    EXPECT_EQ(
        TestFolder::Scalar(QStringLiteral("SELECT count(*) FROM XEL_CON_EMPLOYEES WHERE daily_wages = ''")),
        QStringLiteral("4"));
    EXPECT_EQ(TestFolder::Scalar(QStringLiteral("SELECT count(*) FROM XEL_CON_TEMP_EMPLOYEES")),
        QStringLiteral("0"));
}

TEST_F(CopyPreviousTest, PreviousDeclarationWithoutRowsStoresTheHeadAlone)
{
    InsertOrdinaryPrevious(1);
    HeaderForm* f
        = OpenHeader(Kind::Ordinary, 2, QStringLiteral("062002"), QStringLiteral("062002"), true, 1);
    // A source without rows is no failure: the save reports success once and shows no box about
    // the transfer.
    Click(f, QStringLiteral("SaveCmd"));
    EXPECT_EQ(rec.texts(), std::vector<QString> { kSaved });
    EXPECT_EQ(Count(QStringLiteral("XEL_EMPLOYERS"), 2), QStringLiteral("1"));
    EXPECT_EQ(TestFolder::Scalar(QStringLiteral("SELECT count(*) FROM XEL_EMPLOYEES")), QStringLiteral("0"));
}

// Whatever the number of rows, one included, the new declaration holds every row of the
// previous one under its own identity and the scratch table is left empty.
TEST_F(CopyPreviousTest, EveryRowIsCopiedWhateverTheirNumber)
{
    // Both kinds run through the same steps on their own tables, each with no row, a single row
    // and more than one.
    for (Kind kind : { Kind::Ordinary, Kind::Construction }) {
        const auto [heads, rows, scratch] = TablesOf(kind);
        for (const int count : { 0, 1, 2 }) {
            SCOPED_TRACE(testing::Message()
                << (kind == Kind::Ordinary ? "ordinary" : "construction") << ", " << count);
            // The rounds share one database and reuse ids 4 and 5, so the head and rows stored by
            // the round before must go first.
            TestFolder::Exec(QStringLiteral("DELETE FROM ") + heads);
            TestFolder::Exec(QStringLiteral("DELETE FROM ") + rows);
            // Only the id is given, so the copy also has to cope with a head whose other columns
            // were never filled.
            TestFolder::Exec(QStringLiteral("INSERT INTO ") + heads + QStringLiteral(" (id) VALUES (4)"));
            for (int r = 1; r <= count; ++r)
                TestFolder::Exec(QStringLiteral("INSERT INTO ") + rows
                        + QStringLiteral(" (id, row_num, insured_id, daily_wages) VALUES (4, ?, ?, '1')"),
                    { r, QStringLiteral("%1").arg(700000000 + r) });
            // The recorder keeps its boxes between rounds; without clearing, the second round
            // would compare two texts with one.
            rec.clear();
            HeaderForm* f = OpenHeader(kind, 5, QStringLiteral("032002"), QStringLiteral("032002"), true, 4);
            Click(f, QStringLiteral("SaveCmd"));
            EXPECT_EQ(rec.texts(), std::vector<QString> { kSaved });

            Recordset rs;
            rs.Open(QStringLiteral("SELECT row_num, insured_id FROM ") + rows
                    + QStringLiteral(" WHERE id = 5 ORDER BY row_num"),
                *Vars::DbConn);
            QStringList copied;
            // Each row becomes one text such as "1 700000001", so that a single list comparison
            // covers the number of rows, their order and the pairing of row number and insured
            // number.
            for (; !rs.EOF(); rs.MoveNext())
                copied << rs.Field(QStringLiteral("row_num")).toString() + QLatin1Char(' ')
                        + rs.Field(QStringLiteral("insured_id")).toString();
            rs.Close();
            QStringList expected;
            for (int r = 1; r <= count; ++r)
                expected << QStringLiteral("%1 %2").arg(r).arg(700000000 + r);
            EXPECT_EQ(copied, expected);
            // The source must keep its rows: they are copied, not moved to the new id.
            EXPECT_EQ(Count(rows, 4), QString::number(count));
            EXPECT_EQ(
                TestFolder::Scalar(QStringLiteral("SELECT count(*) FROM ") + scratch), QStringLiteral("0"));
            // Closes this round's window before the next round clears the tables and opens
            // declaration 5 again.
            TestFolder::CloseAllWindows();
        }
    }
}

TEST_F(CopyPreviousTest, FailedCopyRollsBackReportsAndStillStoresTheHead)
{
    InsertOrdinaryPrevious(5);
    InsertOrdinaryRow(5, 1, QStringLiteral(""));
    // A scratch table that cannot take the rows: the copy fails after the daily wages changed.
    TestFolder::Exec(QStringLiteral("DROP TABLE XEL_TEMP_EMPLOYEES"));
    // The table exists, so the copy gets as far as inserting into it, and SQLite then refuses
    // because the number of values does not match the two columns.
    TestFolder::Exec(QStringLiteral("CREATE TABLE XEL_TEMP_EMPLOYEES (id INTEGER, row_num INTEGER)"));
    HeaderForm* f
        = OpenHeader(Kind::Ordinary, 6, QStringLiteral("042003"), QStringLiteral("062003"), true, 5);
    Click(f, QStringLiteral("SaveCmd"));

    // An assertion rather than an expectation, since the lines below index both boxes: first the
    // failed transfer, then the successful save of the head.
    ASSERT_EQ(rec.boxes.size(), 2u);
    // Code 1 is SQLite's general error and the last part is its own message. The 33 is the number
    // of values the copying statement supplies, so a change to that number changes this text.
    EXPECT_EQ(rec.boxes[0].text,
        QStringLiteral(u"Παρουσιάστηκε πρόβλημα στην μεταφόρα των εγγραφών.\r\nΚωδικός λάθους: 1"
                       u"\r\nΠεριγραφή λάθους: table XEL_TEMP_EMPLOYEES has 2 columns but 33 "
                       u"values were supplied"));
    EXPECT_EQ(rec.boxes[0].title, QStringLiteral(u"Ξ.Ε.Λ."));
    EXPECT_EQ(rec.boxes[1].text, kSaved);
    // Nothing of the copy remains, the daily-wages change included.
    EXPECT_EQ(TestFolder::Scalar(QStringLiteral("SELECT daily_wages FROM XEL_EMPLOYEES WHERE id = 5")),
        QStringLiteral(""));
    EXPECT_EQ(Count(QStringLiteral("XEL_EMPLOYEES"), 6), QStringLiteral("0"));
    // The head is stored although its rows are not: the rollback covers the copy alone, and the
    // save goes on after reporting it.
    EXPECT_EQ(Count(QStringLiteral("XEL_EMPLOYERS"), 6), QStringLiteral("1"));
    // The flag falls after a failed copy as well, because the head was stored. Where the head
    // itself is refused, it stays set.
    EXPECT_FALSE(Vars::WithPrevious);
}

TEST_F(CopyPreviousTest, RowsAreNeverCopiedTwiceWhenTheHeadInsertFailedFirst)
{
    for (Kind kind : { Kind::Ordinary, Kind::Construction }) {
        // The kinds have separate tables, so ids 1 and 2 serve both rounds without clearing
        // anything.
        const auto [heads, rows, scratch] = TablesOf(kind);
        TestFolder::Exec(QStringLiteral("INSERT INTO ") + heads + QStringLiteral(" (id) VALUES (1)"));
        for (int r = 1; r <= 3; ++r)
            TestFolder::Exec(
                QStringLiteral("INSERT INTO ") + rows + QStringLiteral(" (id, row_num) VALUES (1, ?)"),
                { r });
        // The trigger refuses the head but not the rows. As the rows are copied before the head is
        // stored, this leaves the state the test needs: rows in place, head missing.
        TestFolder::Exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON ") + heads
            + QStringLiteral(" BEGIN SELECT RAISE(ABORT, 'refused'); END"));
        rec.clear();
        HeaderForm* f = OpenHeader(kind, 2, QStringLiteral("022002"), QStringLiteral("022002"), true, 1);
        Click(f, QStringLiteral("SaveCmd"));
        ASSERT_EQ(rec.boxes.size(), 1u);
        // Only the end is compared, which is the trigger's own message; the wording in front of it
        // is left open.
        EXPECT_TRUE(rec.boxes[0].text.endsWith(QStringLiteral("refused")));
        // The copied rows survive the refused head, since their transaction was already complete.
        EXPECT_EQ(Count(rows, 2), QStringLiteral("3"));
        // Flag and copy mode stay, so the user can press Save again. That second save is where a
        // repeated copy would show.
        EXPECT_TRUE(Vars::WithPrevious);
        ExpectMode(f, Mode::Copy);

        // Lets the next save through and frees the trigger's name, which the round for the other
        // kind creates again.
        TestFolder::Exec(QStringLiteral("DROP TRIGGER refuse"));
        rec.clear();
        Click(f, QStringLiteral("SaveCmd"));
        EXPECT_EQ(rec.texts(), std::vector<QString> { kSaved });
        // Still 3: a second copy on top of the first would give 6 or fail on rows that already
        // exist.
        EXPECT_EQ(Count(rows, 2), QStringLiteral("3"));
        EXPECT_EQ(Count(heads, 2), QStringLiteral("1"));
        TestFolder::CloseAllWindows();
    }
}

TEST_F(CopyPreviousTest, LeavingCopyModeStoresAndCopiesNothing)
{
    InsertOrdinaryPrevious(5);
    InsertOrdinaryRow(5, 1, QStringLiteral(""));
    HeaderForm* f
        = OpenHeader(Kind::Ordinary, 6, QStringLiteral("042003"), QStringLiteral("062003"), true, 5);
    Click(f, QStringLiteral("ExitCmd"));
    // Runs pending events before the checks, so that a box or a save put off to the event loop
    // would still be noticed.
    ProcessEvents();
    EXPECT_TRUE(rec.boxes.empty());
    EXPECT_EQ(Count(QStringLiteral("XEL_EMPLOYERS"), 6), QStringLiteral("0"));
    EXPECT_EQ(Count(QStringLiteral("XEL_EMPLOYEES"), 6), QStringLiteral("0"));
    // Opening the window must not touch the source either: empty wages become 0 only as part of
    // the save.
    EXPECT_EQ(TestFolder::Scalar(QStringLiteral("SELECT daily_wages FROM XEL_EMPLOYEES WHERE id = 5")),
        QStringLiteral(""));
}

TEST_F(CopyPreviousTest, MissingPreviousHeadKeepsTheDesignValues)
{
    // No head with id 8 exists, yet the window has to open in copy mode with the values it was
    // designed with.
    HeaderForm* f = OpenHeader(Kind::Construction, 9, QStringLiteral("032004"), QString(), true, 8);
    ASSERT_NE(f, nullptr);
    // An absent code stays empty and is not padded to "000".
    EXPECT_EQ(Box(f, QStringLiteral("Text2"))->text(), QStringLiteral(""));
    EXPECT_EQ(Box(f, QStringLiteral("Text18"))->text(), QStringLiteral("0"));
    // The new period does not depend on the source, so it is filled in even here.
    EXPECT_EQ(Box(f, QStringLiteral("Text17_1"))->text(), QStringLiteral("03"));
    EXPECT_TRUE(Option(f, 0)->isChecked());
    // The missing source is passed over without a message.
    EXPECT_TRUE(rec.boxes.empty());
}

} // namespace
