/*
 * Checks a recordset that reads an SQLite statement once, front to back, against a
 * password-protected database built in a temporary folder. Before each test the fixture creates
 * the database, connects and stores six rows; the tests then open a ForwardRecordset on that
 * connection, walk it with MoveNext and read columns by name or index. Calls expected to fail run
 * inside DbErrorOf, which hands back the DbError so its number can be compared. A set must be
 * opened before it is read, and closed before it is opened again.
 */
#include "platform/db/ForwardRecordset.h"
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

const QString kPassword = u"Fw7hK2pQ"_s;
// row_num is the last sort key, so rows equal in the other four still have one fixed order and a
// test can compare the exact sequence.
const QString kRowsOfDecl1
    = u"SELECT * FROM XEL_EMPLOYEES WHERE id = 1 ORDER BY insured_id,surname,sal_month,wage_code,row_num"_s;

class ForwardRecordsetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        // An empty answer means success; any other text is shown by the failed assertion, which
        // also keeps the test body from running.
        ASSERT_EQ(CreateEmptyDatabase(m_dir.path(), kPassword), QString());
        m_conn.Open(u"Data Source=%1/XelDb.mdb;Password=%2;"_s.arg(m_dir.path(), kPassword));
        // row_num, insured_id, surname, name (null for a row without one), sal_month
        const struct
        {
            int rowNum;
            QString insuredId;
            QString surname;
            QVariant name;
            QString salMonth;
        } rows[] = {
            { 1, u"123456789"_s, u"ΠΑΠΑΔΟΠΟΥΛΟΣ"_s, u"ΓΙΩΡΓΟΣ"_s, u"02"_s },
            { 2, u""_s, u"ΑΝΤΩΝΙΟΥ"_s, u"ΜΑΡΙΑ"_s, u"01"_s },
            { 3, u"123456789"_s, u"ΠΑΠΑΔΟΠΟΥΛΟΣ"_s, u"ΓΙΩΡΓΟΣ"_s, u"01"_s },
            { 4, u"000000001"_s, u"Ο'ΝΙΛ"_s, QVariant(), u"01"_s },
            { 5, u"123456789"_s, u"ΠΑΠΑΔΟΠΟΥΛΟΣ"_s, u"ΓΙΩΡΓΟΣ"_s, u"01"_s },
        };
        // Insertion runs from row_num 1 to 5, an order different from the sorted one, so a read
        // that ignored ORDER BY would show. Values are bound as parameters, so the apostrophe in
        // one surname needs no escaping.
        for (const auto& r : rows) {
            m_conn.Execute(u"INSERT INTO XEL_EMPLOYEES (id, row_num, insured_id, surname, name, sal_month, "
                           u"wage_code) VALUES (1, ?, ?, ?, ?, ?, '01')"_s,
                { r.rowNum, r.insuredId, r.surname, r.name, r.salMonth });
        }
        // A row of another id: the table holds six rows but id 1 only five, so a lost WHERE shows
        // in the counts.
        m_conn.Execute(u"INSERT INTO XEL_EMPLOYEES (id, row_num, insured_id) VALUES (2, 1, '')"_s);
    }

    // Declared before the connection and therefore destroyed after it: the database is let go
    // before its folder is removed.
    QTemporaryDir m_dir;
    Connection m_conn;
};

TEST_F(ForwardRecordsetTest, ReadsTheRowsOnceInTheStatementOrder)
{
    ForwardRecordset rs;
    rs.Open(kRowsOfDecl1, m_conn);
    EXPECT_EQ(rs.State(), ObjectState::Open);
    EXPECT_FALSE(rs.BOF());
    // Worked order: row 2 has the empty insured_id, row 4 has 000000001, and the other three share
    // 123456789. Of those, rows 3 and 5 have sal_month 01 and tie down to row_num, and row 1 with
    // 02 comes last.
    std::vector<int> seen;
    for (; !rs.EOF(); rs.MoveNext())
        seen.push_back(rs.Field(u"ROW_NUM"_s).toInt());
    // The empty registry number first, leading zeros as text, ties in row_num order.
    EXPECT_EQ(seen, (std::vector<int> { 2, 4, 3, 5, 1 }));
    // Having passed the last row does not put the set at its beginning; BOF together with EOF
    // marks an empty set.
    EXPECT_FALSE(rs.BOF());
    EXPECT_EQ(DbErrorOf([&] { rs.MoveNext(); }).number, 3021) << "no move beyond EOF";
    EXPECT_EQ(DbErrorOf([&] { rs.Field(u"surname"_s); }).number, 3021) << "no field at EOF";
    rs.Close();
    EXPECT_EQ(rs.State(), ObjectState::Closed);
}

TEST_F(ForwardRecordsetTest, FieldsByNameAndByPosition)
{
    ForwardRecordset rs;
    rs.Open(kRowsOfDecl1, m_conn);
    ASSERT_EQ(rs.ColumnNames().size(), 33);
    // Names are matched without regard to case, while ColumnNames keeps the spelling of the table.
    // An index looked up here is used again after MoveNext, since the columns belong to the
    // statement and not to the row.
    const int surname = rs.ColumnIndex(u"SurName"_s);
    const int name = rs.ColumnIndex(u"name"_s);
    const int amka = rs.ColumnIndex(u"amka"_s);
    EXPECT_EQ(rs.ColumnNames().at(surname), u"surname"_s);

    EXPECT_EQ(rs.Field(u"surname"_s), QVariant(u"ΑΝΤΩΝΙΟΥ"_s));
    EXPECT_EQ(rs.Text(surname), u"ΑΝΤΩΝΙΟΥ"_s);
    // The type is checked as well as the value, so that an empty stored text comes back as a
    // string and stays distinct from null.
    EXPECT_EQ(rs.Field(u"insured_id"_s).metaType(), QMetaType::fromType<QString>());
    EXPECT_FALSE(rs.Field(u"insured_id"_s).isNull()) << "the empty text is not null";
    EXPECT_TRUE(rs.Field(amka).isNull()) << "a column never written is null";
    EXPECT_EQ(rs.Text(amka), u""_s) << "null reads as the empty text";
    // The view points into a temporary byte array, which lives until the comparison is done.
    EXPECT_EQ(rs.Utf8(surname), QByteArrayView(u"ΑΝΤΩΝΙΟΥ"_s.toUtf8()));
    EXPECT_TRUE(rs.Utf8(amka).isEmpty()) << "null is no bytes";
    EXPECT_TRUE(rs.IsNull(amka));
    EXPECT_FALSE(rs.IsNull(rs.ColumnIndex(u"insured_id"_s))) << "the empty text";
    EXPECT_EQ(rs.Field(u"row_num"_s).metaType(), QMetaType::fromType<qlonglong>());
    EXPECT_EQ(rs.Text(rs.ColumnIndex(u"row_num"_s)), u"2"_s);

    // Moves to row 4, whose name was bound as a null QVariant.
    rs.MoveNext();
    EXPECT_EQ(rs.Text(surname), u"Ο'ΝΙΛ"_s);
    EXPECT_TRUE(rs.Field(name).isNull());

    const DbError unknown = DbErrorOf([&] { rs.ColumnIndex(u"no_such_column"_s); });
    EXPECT_EQ(unknown.number, 3265);
    EXPECT_TRUE(unknown.description.contains(u"no_such_column"_s));
    // With 33 columns the valid indexes are 0 to 32, so 33 and -1 are the nearest values outside
    // on either side.
    EXPECT_EQ(DbErrorOf([&] { rs.Text(33); }).number, 3265);
    EXPECT_EQ(DbErrorOf([&] { rs.Field(-1); }).number, 3265);
}

TEST_F(ForwardRecordsetTest, ComputedColumnsAndParameters)
{
    ForwardRecordset rs;
    rs.Open(
        u"SELECT COUNT(*) as Cnt, 2.5 AS r, x'00ff' AS b FROM XEL_EMPLOYEES WHERE id = ?"_s, m_conn, { 1 });
    EXPECT_EQ(rs.Field(u"cnt"_s), QVariant(qlonglong(5)));
    EXPECT_EQ(rs.Field(u"r"_s), QVariant(2.5));
    // The length is given because the bytes start with a zero, at which a plain C string would
    // end.
    EXPECT_EQ(rs.Field(u"b"_s).toByteArray(), QByteArray("\x00\xff", 2));
    // An aggregate without GROUP BY gives exactly one row, so a single move reaches the end.
    rs.MoveNext();
    EXPECT_TRUE(rs.EOF());
}

TEST_F(ForwardRecordsetTest, EmptySetIsAtBothEnds)
{
    ForwardRecordset rs;
    rs.Open(u"SELECT * FROM XEL_EMPLOYEES WHERE id = 42"_s, m_conn);
    EXPECT_TRUE(rs.BOF());
    EXPECT_TRUE(rs.EOF());
    EXPECT_EQ(rs.ColumnNames().size(), 33) << "the columns are known without rows";
    // The last of 33 columns, so its index is 32; lookup by name works even though there is no row
    // to read.
    EXPECT_EQ(rs.ColumnIndex(u"payed_contr"_s), 32);
    EXPECT_EQ(DbErrorOf([&] { rs.MoveNext(); }).number, 3021);
    EXPECT_EQ(DbErrorOf([&] { rs.Field(u"surname"_s); }).number, 3021);
}

// The statement is stepped as the set moves: a failure of a later row surfaces at the move
// that reaches it, after the earlier rows have been read.
TEST_F(ForwardRecordsetTest, StepsTheStatementAsItMoves)
{
    ForwardRecordset rs;
    // The smallest 64-bit integer has no positive counterpart, so abs() fails with an overflow.
    // CASE confines that to row 3; the other rows get null in x.
    rs.Open(u"SELECT row_num, CASE WHEN row_num = 3 THEN abs(-9223372036854775807 - 1) END AS x "
            u"FROM XEL_EMPLOYEES WHERE id = 1 ORDER BY row_num"_s,
        m_conn);
    EXPECT_EQ(rs.Field(u"row_num"_s).toInt(), 1);
    rs.MoveNext();
    EXPECT_EQ(rs.Field(u"row_num"_s).toInt(), 2);
    const DbError e = DbErrorOf([&] { rs.MoveNext(); });
    EXPECT_EQ(e.number, SQLITE_ERROR);
    EXPECT_EQ(e.description, u"integer overflow"_s);
    EXPECT_TRUE(rs.EOF()) << "a failed step ends the set";
    EXPECT_EQ(rs.State(), ObjectState::Open);
    // The failed move left the set open, and an open set refuses another Open with 3705, so it has
    // to be closed before the next check.
    rs.Close();

    // A failure of the first row fails the open and leaves the set closed.
    EXPECT_EQ(DbErrorOf([&] { rs.Open(u"SELECT abs(-9223372036854775807 - 1) AS x"_s, m_conn); }).number,
        SQLITE_ERROR);
    EXPECT_EQ(rs.State(), ObjectState::Closed);
}

TEST_F(ForwardRecordsetTest, FailedOpenAndUseWhenClosed)
{
    const struct
    {
        const char* what;
        QString sql;
        int number;
        QString description;
    } cases[] = {
        { "missing table", u"SELECT * FROM NO_SUCH"_s, SQLITE_ERROR, u"no such table: NO_SUCH"_s },
        { "a statement that returns no rows is not run", u"DELETE FROM XEL_EMPLOYEES"_s, SQLITE_MISUSE,
            u"the statement returns no rows to read"_s },
        { "two statements", u"SELECT 1; SELECT 2"_s, SQLITE_ERROR,
            u"only one statement may be run at a time"_s },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new set for each case, so the closed state checked below is the result of this failed
        // Open alone.
        ForwardRecordset rs;
        const DbError e = DbErrorOf([&] { rs.Open(c.sql, m_conn); });
        EXPECT_EQ(e.number, c.number);
        EXPECT_EQ(e.description, c.description);
        EXPECT_EQ(rs.State(), ObjectState::Closed);
    }
    ForwardRecordset count;
    count.Open(u"SELECT count(*) AS n FROM XEL_EMPLOYEES"_s, m_conn);
    // Five rows of id 1 and one of id 2: the DELETE in the table above was refused before it ran.
    EXPECT_EQ(count.Field(u"n"_s).toInt(), 6) << "nothing was deleted";
    EXPECT_EQ(DbErrorOf([&] { count.Open(u"SELECT 1 AS x"_s, m_conn); }).number, 3705);
    EXPECT_EQ(count.Field(u"n"_s).toInt(), 6) << "the open set is untouched";

    count.Close();
    // Each lambda holds count by reference and acts on the set just closed. Even a second Close is
    // an error, whereas State can still be asked.
    const std::pair<const char*, std::function<void()>> uses[] = {
        { "BOF", [&] { (void)count.BOF(); } },
        { "EOF", [&] { (void)count.EOF(); } },
        { "MoveNext", [&] { count.MoveNext(); } },
        { "Field", [&] { count.Field(u"n"_s); } },
        { "ColumnIndex", [&] { count.ColumnIndex(u"n"_s); } },
        { "Text", [&] { count.Text(0); } },
        { "Close", [&] { count.Close(); } },
    };
    for (const auto& [what, use] : uses) {
        SCOPED_TRACE(what);
        EXPECT_EQ(DbErrorOf(use).number, 3704);
    }
    count.Open(u"SELECT 7 AS n"_s, m_conn);
    EXPECT_EQ(count.Field(u"n"_s).toInt(), 7) << "a closed set opens again";

    // This connection was never opened. The SQL is valid, so the error can come only from the
    // connection.
    Connection closed;
    ForwardRecordset rs;
    EXPECT_EQ(DbErrorOf([&] { rs.Open(kRowsOfDecl1, closed); }).number, SQLITE_MISUSE);
    EXPECT_EQ(rs.State(), ObjectState::Closed);
}

} // namespace
