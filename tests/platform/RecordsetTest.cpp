/*
 * Checks how a Recordset moves over, reads, searches, reloads and closes the rows of one SELECT.
 * Before each test the fixture builds a fresh encrypted database in a temporary folder and inserts
 * the same seven rows, so a test may delete rows or drop the table without touching the others.
 * Expected positions come from one list of row numbers in sorted order, and the tests identify the
 * current row by reading its row_num. Failing calls go through DbErrorOf, whose error number tells
 * the cases apart: 3021 without a current row, 3265 for an unknown column, 3704 on a closed set
 * and 3705 on one already open.
 */
#include "platform/db/Recordset.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "start/DbSchema.h"

#include "support/DbErrorOf.h"
#include "support/QtPrinters.h"

#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <sqlcipher/sqlite3.h>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

const QString kPassword = u"Rs4tW9vB"_s;
// The sort decides every expected position in these tests. wage_code never breaks a tie here,
// because insert() writes '01' for each row.
const QString kRowsOfDecl1
    = u"SELECT * FROM XEL_EMPLOYEES WHERE id = 1  ORDER BY insured_id,surname,sal_month,wage_code"_s;

// The columns that differ between test rows. insert() adds a fixed wage_code and leaves the
// table's other columns unwritten, which the null check on amka relies on.
struct Row
{
    // The declaration the row belongs to. row_num starts again at 1 in each declaration, so a
    // query that lost its filter on id would return row numbers twice.
    int id;
    int rowNum;
    // Text, not a number: it may be empty, and leading zeros take part in both the sort and the
    // search.
    QString insuredId;
    QString surname;
    QVariant name; // null for a row stored without a name
    QString salMonth;
};

// Rows of declaration 1 in insertion order (row_num), and one row of declaration 2.
const Row kRows[] = {
    { 1, 1, u"123456789"_s, u"ΠΑΠΑΔΟΠΟΥΛΟΣ"_s, u"ΓΙΩΡΓΟΣ"_s, u"01"_s },
    { 1, 2, u""_s, u"ΑΝΤΩΝΙΟΥ"_s, u"ΜΑΡΙΑ"_s, u"01"_s },
    { 1, 3, u"234567890"_s, u"ΠΑΠΑΣ"_s, u"ΝΙΚΟΣ"_s, u"01"_s },
    { 1, 4, u"000000001"_s, u"Ο'ΝΙΛ"_s, u"ΣΕΑΝ"_s, u"01"_s },
    { 1, 5, u"123456789"_s, u"ΠΑΠΑΔΟΠΟΥΛΟΣ"_s, u"ΓΙΩΡΓΟΣ"_s, u"02"_s },
    { 1, 6, u"345678901"_s, u"ΣΜΙΘ \"Ο ΝΕΟΣ\""_s, QVariant(), u"01"_s },
    { 2, 1, u"999999999"_s, u"ΠΑΠΑΓΙΑΝΝΗΣ"_s, u"ΚΩΣΤΑΣ"_s, u"01"_s },
};
// row_num of declaration 1 in the order by insured_id, surname, sal_month: the empty registry
// number first, leading zeros as text.
const std::vector<int> kOrder = { 2, 4, 1, 5, 3, 6 };

class RecordsetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A failed ASSERT here ends SetUp, and the test body is then skipped, so no test runs on a
        // half-built database.
        ASSERT_TRUE(m_dir.isValid());
        // Must come before Open, which expects the file in this folder under the same password. An
        // empty text counts as success.
        ASSERT_EQ(CreateEmptyDatabase(m_dir.path(), kPassword), QString());
        m_conn.Open(connectionString());
        for (const Row& r : kRows)
            insert(m_conn, r);
    }

    QString connectionString() const
    {
        return u"Data Source=%1/XelDb.mdb;Password=%2;"_s.arg(m_dir.path(), kPassword);
    }

    static void insert(Connection& conn, const Row& r)
    {
        // Values are bound, not pasted into the SQL, so the quote in Ο'ΝΙΛ needs no escaping and a
        // null QVariant is stored as NULL, distinct from the empty text.
        conn.Execute(
            u"INSERT INTO XEL_EMPLOYEES (id, row_num, insured_id, surname, name, sal_month, wage_code) "
            u"VALUES (?, ?, ?, ?, ?, ?, '01')"_s,
            { r.id, r.rowNum, r.insuredId, r.surname, r.name, r.salMonth });
    }

    // Collects row_num from the current row to the end, not from the first row, and leaves the set
    // at EOF. Callers use it straight after Open or Requery, when the set stands on the first row.
    static std::vector<int> rowNumsForward(Recordset& rs)
    {
        std::vector<int> seen;
        for (; !rs.EOF(); rs.MoveNext())
            seen.push_back(rs.Field(u"row_num"_s).toInt());
        return seen;
    }

    // Declared before the connection so that it is destroyed after it: the connection object is
    // gone before the folder is deleted.
    QTemporaryDir m_dir;
    Connection m_conn;
};

TEST_F(RecordsetTest, NavigatesTheRowsInTheStatementOrder)
{
    Recordset rs;
    rs.Open(kRowsOfDecl1, m_conn);
    EXPECT_EQ(rs.State(), ObjectState::Open);
    EXPECT_EQ(rs.RecordCount(), 6);
    EXPECT_FALSE(rs.BOF());
    EXPECT_EQ(rs.Field(u"row_num"_s).toInt(), kOrder.front()) << "opens on the first row";

    EXPECT_EQ(rowNumsForward(rs), kOrder);
    EXPECT_TRUE(rs.EOF());
    EXPECT_FALSE(rs.BOF());
    // The refused move must not shift the position either: the single MovePrevious below still
    // lands on the last row.
    EXPECT_EQ(DbErrorOf([&] { rs.MoveNext(); }).number, 3021) << "no move beyond EOF";

    rs.MovePrevious();
    EXPECT_FALSE(rs.EOF());
    EXPECT_EQ(rs.Field(u"row_num"_s).toInt(), kOrder.back()) << "back from EOF is the last row";
    std::vector<int> backwards;
    // Starts on the last row, where the step back from EOF left the set, so the result is the
    // whole order reversed: 6, 3, 5, 1, 4, 2.
    for (; !rs.BOF(); rs.MovePrevious())
        backwards.push_back(rs.Field(u"row_num"_s).toInt());
    EXPECT_EQ(backwards, std::vector<int>(kOrder.rbegin(), kOrder.rend()));
    EXPECT_TRUE(rs.BOF());
    EXPECT_FALSE(rs.EOF());
    EXPECT_EQ(DbErrorOf([&] { rs.MovePrevious(); }).number, 3021) << "no move before BOF";

    rs.MoveNext();
    EXPECT_EQ(rs.Field(u"row_num"_s).toInt(), kOrder.front()) << "forward from BOF is the first row";
    rs.MoveLast();
    EXPECT_EQ(rs.Field(u"row_num"_s).toInt(), kOrder.back());
    rs.MoveFirst();
    EXPECT_EQ(rs.Field(u"row_num"_s).toInt(), kOrder.front());
}

TEST_F(RecordsetTest, EmptySetIsAtBothEnds)
{
    Recordset rs;
    rs.Open(u"SELECT * FROM XEL_EMPLOYEES WHERE id = 42"_s, m_conn);
    EXPECT_TRUE(rs.BOF());
    EXPECT_TRUE(rs.EOF());
    EXPECT_EQ(rs.RecordCount(), 0);
    // ASSERT rather than EXPECT, since front() and back() need a non-empty list. The count and the
    // last name follow the table's schema, so a column added there changes this check.
    ASSERT_EQ(rs.ColumnNames().size(), 33) << "the columns are known without rows";
    EXPECT_EQ(rs.ColumnNames().front(), u"id"_s);
    EXPECT_EQ(rs.ColumnNames().back(), u"payed_contr"_s);

    // The calls share one set and run in turn, so each also shows that the failed call before it
    // left both BOF and EOF true.
    const std::pair<const char*, std::function<void()>> noCurrentRow[] = {
        { "MoveFirst", [&] { rs.MoveFirst(); } },
        { "MoveLast", [&] { rs.MoveLast(); } },
        { "MoveNext", [&] { rs.MoveNext(); } },
        { "MovePrevious", [&] { rs.MovePrevious(); } },
        { "Field", [&] { rs.Field(u"surname"_s); } },
    };
    for (const auto& [what, use] : noCurrentRow) {
        SCOPED_TRACE(what);
        const DbError e = DbErrorOf(use);
        EXPECT_EQ(e.number, 3021);
        EXPECT_FALSE(e.description.isEmpty());
        EXPECT_TRUE(rs.BOF() && rs.EOF());
    }
    // Unlike the moves and Field, a search on an empty set is no error: it reports false.
    EXPECT_FALSE(rs.Find(u"surname"_s, FindMatch::StartsWith, u""_s));
    EXPECT_TRUE(rs.EOF());
}

TEST_F(RecordsetTest, FieldValuesByNameInAnyCase)
{
    Recordset rs;
    rs.Open(kRowsOfDecl1, m_conn);
    for (const QString& name : { u"surname"_s, u"SURNAME"_s, u"SurName"_s })
        EXPECT_EQ(rs.Field(name), QVariant(u"ΑΝΤΩΝΙΟΥ"_s)) << name.toStdString();
    const QVariant rowNum = rs.Field(u"ROW_NUM"_s);
    // The type is checked apart from the value because QVariant can convert on reading: integers
    // come back as 64-bit even though the test rows hold an int.
    EXPECT_EQ(rowNum.metaType(), QMetaType::fromType<qlonglong>());
    EXPECT_EQ(rowNum.toLongLong(), 2);
    EXPECT_EQ(rs.Field(u"insured_id"_s).metaType(), QMetaType::fromType<QString>());
    EXPECT_EQ(rs.Field(u"insured_id"_s).toString(), u""_s);
    EXPECT_FALSE(rs.Field(u"insured_id"_s).isNull()) << "the empty text is not null";
    EXPECT_TRUE(rs.Field(u"amka"_s).isNull()) << "a column never written is null";

    rs.MoveLast();
    EXPECT_EQ(rs.Field(u"surname"_s).toString(), u"ΣΜΙΘ \"Ο ΝΕΟΣ\""_s);
    EXPECT_TRUE(rs.Field(u"name"_s).isNull());

    // Asked while the set stands on a row, so the error can only concern the name and not a
    // missing current row.
    const DbError unknown = DbErrorOf([&] { rs.Field(u"no_such_column"_s); });
    EXPECT_EQ(unknown.number, 3265);
    EXPECT_TRUE(unknown.description.contains(u"no_such_column"_s)) << unknown.description.toStdString();

    rs.MoveNext();
    EXPECT_EQ(DbErrorOf([&] { rs.Field(u"surname"_s); }).number, 3021) << "at EOF";
    rs.MoveFirst();
    rs.MovePrevious();
    EXPECT_EQ(DbErrorOf([&] { rs.Field(u"surname"_s); }).number, 3021) << "at BOF";
}

TEST_F(RecordsetTest, FieldTypesOfComputedColumns)
{
    Recordset rs;
    // An aggregate without GROUP BY gives exactly one row, even when no row matches. That is why
    // MaxRow can be read both here, as 6, and for declaration 42 below, as null.
    rs.Open(
        u"SELECT 2.5 AS r, NULL AS n, x'00ff' AS b, max(row_num) AS MaxRow FROM XEL_EMPLOYEES WHERE id = ?"_s,
        m_conn, { 1 });
    EXPECT_EQ(rs.Field(u"r"_s), QVariant(2.5));
    EXPECT_EQ(rs.Field(u"r"_s).metaType(), QMetaType::fromType<double>());
    EXPECT_TRUE(rs.Field(u"n"_s).isNull());
    // The length is given because the value begins with a zero byte, which would otherwise end the
    // literal and give an empty array.
    EXPECT_EQ(rs.Field(u"b"_s).toByteArray(), QByteArray("\x00\xff", 2));
    EXPECT_EQ(rs.Field(u"maxrow"_s), QVariant(qlonglong(6)));
    // Needed before the next Open, since a set that is already open refuses another statement with
    // 3705.
    rs.Close();

    rs.Open(u"SELECT max(row_num) as MaxRow FROM XEL_EMPLOYEES WHERE id = 42"_s, m_conn);
    EXPECT_TRUE(rs.Field(u"MaxRow"_s).isNull()) << "the highest number of a declaration without rows";
}

TEST_F(RecordsetTest, FindSearchesForwardFromTheCurrentRow)
{
    // Neither marker can clash with real data: positions in kOrder start at 0 and row numbers at
    // 1.
    constexpr int kBof = -1;
    constexpr int kNotFound = 0;
    struct Case
    {
        const char* what;
        // The search includes this row. With start 3 the set stands on row_num 5, so searching for
        // 123456789 finds 5; with start 2 it finds row_num 1 first.
        int start; // position in kOrder to start from, or kBof
        const char* column;
        FindMatch match;
        // The column's type decides the comparison: the text "03" finds row_num 3, yet the number
        // 1 does not find the insured_id 000000001.
        QVariant value;
        int found; // row_num of the row found, or kNotFound
    } const cases[] = {
        { "registry number from the first row", 0, "insured_id", FindMatch::Equal, u"123456789"_s, 1 },
        { "the current row is included", 2, "insured_id", FindMatch::Equal, u"123456789"_s, 1 },
        { "the next match after the current row", 3, "insured_id", FindMatch::Equal, u"123456789"_s, 5 },
        { "earlier rows are not searched", 4, "insured_id", FindMatch::Equal, u"123456789"_s, kNotFound },
        { "from BOF the first row is included", kBof, "insured_id", FindMatch::Equal, u""_s, 2 },
        { "text compares as text: leading zeros count", 0, "insured_id", FindMatch::Equal, u"1"_s,
            kNotFound },
        { "a number on a text column compares as text", 0, "insured_id", FindMatch::Equal, 1, kNotFound },
        { "the empty text is a value", 0, "insured_id", FindMatch::Equal, u""_s, 2 },
        { "equal is not a prefix", 0, "surname", FindMatch::Equal, u"ΠΑΠΑ"_s, kNotFound },
        { "prefix from the first row", 0, "surname", FindMatch::StartsWith, u"ΠΑΠΑ"_s, 1 },
        { "prefix after the first match", 4, "surname", FindMatch::StartsWith, u"ΠΑΠΑ"_s, 3 },
        { "prefix past the last match", 5, "surname", FindMatch::StartsWith, u"ΠΑΠΑ"_s, kNotFound },
        { "prefix is case-sensitive", 0, "surname", FindMatch::StartsWith, u"παπα"_s, kNotFound },
        { "whole text as prefix", 0, "surname", FindMatch::StartsWith, u"ΠΑΠΑΣ"_s, 3 },
        { "longer than the field", 0, "surname", FindMatch::StartsWith, u"ΠΑΠΑΣΣ"_s, kNotFound },
        { "a quote is a character", 0, "surname", FindMatch::Equal, u"Ο'ΝΙΛ"_s, 4 },
        { "a quote in a prefix", 0, "surname", FindMatch::StartsWith, u"Ο'"_s, 4 },
        { "double quotes", 0, "surname", FindMatch::Equal, u"ΣΜΙΘ \"Ο ΝΕΟΣ\""_s, 6 },
        { "empty prefix matches any text", 1, "surname", FindMatch::StartsWith, u""_s, 4 },
        { "row number as a number", 0, "row_num", FindMatch::Equal, 3, 3 },
        { "row number as a text", 0, "row_num", FindMatch::Equal, u"3"_s, 3 },
        { "row number text compared as a number", 0, "row_num", FindMatch::Equal, u"03"_s, 3 },
        { "row number as a real", 0, "row_num", FindMatch::Equal, 3.0, 3 },
        { "row number not after the current row", 5, "row_num", FindMatch::Equal, u"3"_s, kNotFound },
        { "row number that is no number", 0, "row_num", FindMatch::Equal, u"abc"_s, kNotFound },
        { "a null value matches nothing", 0, "name", FindMatch::Equal, QVariant(), kNotFound },
        { "a null field begins with nothing", 5, "name", FindMatch::StartsWith, u""_s, kNotFound },
        { "column name in any case", 0, "SURNAME", FindMatch::Equal, u"ΠΑΠΑΣ"_s, 3 },
    };
    Recordset rs;
    rs.Open(kRowsOfDecl1, m_conn);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The case before may have left the set on any row or at EOF, so each case counts its
        // steps from the first row.
        rs.MoveFirst();
        if (c.start == kBof)
            rs.MovePrevious();
        // Does nothing for kBof, as -1 is below the first index, so the set stays before the first
        // row.
        for (int i = 0; i < c.start; ++i)
            rs.MoveNext();
        const bool found = rs.Find(QString::fromLatin1(c.column), c.match, c.value);
        EXPECT_EQ(found, c.found != kNotFound);
        if (c.found == kNotFound) {
            // A failed search does not return to the row it started from; a caller that wants to
            // stay there must move back itself.
            EXPECT_TRUE(rs.EOF());
        } else {
            ASSERT_FALSE(rs.EOF());
            EXPECT_EQ(rs.Field(u"row_num"_s).toInt(), c.found);
        }
    }

    rs.MoveFirst();
    EXPECT_EQ(DbErrorOf([&] { rs.Find(u"no_such_column"_s, FindMatch::Equal, u"1"_s); }).number, 3265);
    rs.MoveLast();
    rs.MoveNext();
    EXPECT_FALSE(rs.Find(u"surname"_s, FindMatch::StartsWith, u""_s)) << "nothing follows EOF";
    EXPECT_TRUE(rs.EOF());
}

TEST_F(RecordsetTest, OpenBindsParameters)
{
    Recordset rs;
    // Values fill the question marks from left to right: 1 for id, then the surname with its quote
    // unescaped.
    rs.Open(u"SELECT * FROM XEL_EMPLOYEES WHERE id = ? AND surname = ?"_s, m_conn, { 1, u"Ο'ΝΙΛ"_s });
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.Field(u"row_num"_s).toInt(), 4);
}

TEST_F(RecordsetTest, RequeryReadsTheRowsAgain)
{
    Recordset rs;
    rs.Open(u"SELECT * FROM XEL_EMPLOYEES WHERE id = ? ORDER BY insured_id,surname,sal_month,wage_code"_s,
        m_conn, { 1 });
    // Moves off the first row so that the check after Requery proves the position was reset.
    rs.MoveLast();

    // A row without a registry number and with a surname before all others sorts first.
    insert(m_conn, { 1, 7, u""_s, u"ΑΑΑ"_s, u"Α"_s, u"01"_s });
    // Would sort before ΑΑΑ if the bound id were lost in the requery: the first row would then be
    // row_num 2 and the count 9.
    insert(m_conn, { 2, 2, u""_s, u"ΑΑ"_s, u"Α"_s, u"01"_s });
    EXPECT_EQ(rs.RecordCount(), 6) << "rows are read at open";
    rs.Requery();
    EXPECT_EQ(rs.RecordCount(), 7) << "the same statement and values: declaration 1 only";
    EXPECT_FALSE(rs.BOF());
    EXPECT_EQ(rs.Field(u"row_num"_s).toInt(), 7) << "the first row after a requery";

    m_conn.Execute(u"DELETE FROM XEL_EMPLOYEES WHERE id = 1 AND row_num BETWEEN 3 AND 6"_s);
    rs.Requery();
    // Rows 7 and 2 both have an empty insured_id, so the surname orders them: ΑΑΑ before ΑΝΤΩΝΙΟΥ.
    // Row 1 follows with its number.
    EXPECT_EQ(rowNumsForward(rs), (std::vector<int> { 7, 2, 1 }));

    m_conn.Execute(u"DELETE FROM XEL_EMPLOYEES WHERE id = 1"_s);
    rs.Requery();
    EXPECT_TRUE(rs.BOF() && rs.EOF());

    // A requery that fails keeps the rows read before.
    insert(m_conn, kRows[0]);
    // Loads the one inserted row before the table goes, so the count of 1 at the end can only come
    // from rows kept in memory.
    rs.Requery();
    m_conn.Execute(u"DROP TABLE XEL_EMPLOYEES"_s);
    const DbError e = DbErrorOf([&] { rs.Requery(); });
    EXPECT_EQ(e.number, SQLITE_ERROR);
    EXPECT_EQ(e.description, u"no such table: XEL_EMPLOYEES"_s);
    EXPECT_EQ(rs.State(), ObjectState::Open);
    EXPECT_EQ(rs.RecordCount(), 1);
}

TEST_F(RecordsetTest, OpenHoldsNoLockOnTheFile)
{
    Recordset rs;
    rs.Open(kRowsOfDecl1, m_conn);
    Connection other;
    // No waiting: if the open set held a lock, the DELETE below would fail at once instead of
    // passing after a delay. It returns the number of rows removed, the single one of declaration
    // 2.
    other.setConnectionTimeout(0);
    other.Open(connectionString());
    EXPECT_EQ(other.Execute(u"DELETE FROM XEL_EMPLOYEES WHERE id = 2"_s), 1)
        << "a writer needs no wait while the set is open";
}

TEST_F(RecordsetTest, FailedOpenLeavesTheSetClosed)
{
    // Each case gets a fresh set, so the Closed state seen afterwards is what the failed Open left
    // behind.
    struct Case
    {
        const char* what;
        QString sql;
        int number;
        QString description;
    } const cases[] = {
        { "missing table", u"SELECT * FROM NO_SUCH"_s, SQLITE_ERROR, u"no such table: NO_SUCH"_s },
        { "syntax", u"SELEC * FROM XEL_EMPLOYEES"_s, SQLITE_ERROR, u"near \"SELEC\": syntax error"_s },
        { "a statement that returns no rows is not run", u"DELETE FROM XEL_EMPLOYEES"_s, SQLITE_MISUSE,
            u"the statement returns no rows to read"_s },
        { "two statements", u"SELECT 1; SELECT 2"_s, SQLITE_ERROR,
            u"only one statement may be run at a time"_s },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Recordset rs;
        const DbError e = DbErrorOf([&] { rs.Open(c.sql, m_conn); });
        EXPECT_EQ(e.number, c.number);
        EXPECT_EQ(e.description, c.description);
        EXPECT_EQ(rs.State(), ObjectState::Closed);
    }
    Recordset count;
    count.Open(u"SELECT count(*) AS n FROM XEL_EMPLOYEES"_s, m_conn);
    // Six rows of declaration 1 and one of declaration 2: the DELETE among the cases was refused
    // before it ran.
    EXPECT_EQ(count.Field(u"n"_s).toInt(), 7) << "nothing was deleted";

    // Never opened, so the failure comes from the connection although the statement itself is
    // valid.
    Connection closed;
    Recordset rs;
    EXPECT_EQ(DbErrorOf([&] { rs.Open(kRowsOfDecl1, closed); }).number, SQLITE_MISUSE);
    EXPECT_EQ(rs.State(), ObjectState::Closed);
}

TEST_F(RecordsetTest, OpenTwiceAndUseAfterClose)
{
    Recordset rs;
    rs.Open(kRowsOfDecl1, m_conn);
    // Leaves the first row on purpose: if the refused Open had reset the position, Field would
    // give 2 instead of 6.
    rs.MoveLast();
    EXPECT_EQ(DbErrorOf([&] { rs.Open(u"SELECT 1 AS x"_s, m_conn); }).number, 3705);
    EXPECT_EQ(rs.Field(u"row_num"_s).toInt(), kOrder.back()) << "the open set is untouched";

    rs.Close();
    EXPECT_EQ(rs.State(), ObjectState::Closed);
    // After Close even BOF, EOF and a second Close are errors, so code unsure of the state must
    // ask State(), which still answers.
    const std::pair<const char*, std::function<void()>> uses[] = {
        { "BOF", [&] { (void)rs.BOF(); } },
        { "EOF", [&] { (void)rs.EOF(); } },
        { "MoveFirst", [&] { rs.MoveFirst(); } },
        { "MoveNext", [&] { rs.MoveNext(); } },
        { "MovePrevious", [&] { rs.MovePrevious(); } },
        { "MoveLast", [&] { rs.MoveLast(); } },
        { "Find", [&] { rs.Find(u"surname"_s, FindMatch::Equal, u"Α"_s); } },
        { "Field", [&] { rs.Field(u"surname"_s); } },
        { "Requery", [&] { rs.Requery(); } },
        { "Close", [&] { rs.Close(); } },
    };
    for (const auto& [what, use] : uses) {
        SCOPED_TRACE(what);
        EXPECT_EQ(DbErrorOf(use).number, 3704);
    }

    // The same object takes a different statement after Close, and the failed calls above do not
    // stand in the way.
    rs.Open(u"SELECT surname FROM XEL_EMPLOYEES WHERE id = 2"_s, m_conn);
    EXPECT_EQ(rs.Field(u"surname"_s).toString(), u"ΠΑΠΑΓΙΑΝΝΗΣ"_s) << "a closed set opens again";
}

} // namespace
