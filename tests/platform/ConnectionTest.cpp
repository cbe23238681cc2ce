/*
 * Runs Connection and Recordset against real encrypted database files in a temporary folder. The
 * fixture makes an empty database before a test body starts; the test then opens one or more
 * connections on it, changes data through Execute and reads the outcome back with countOf or a
 * Recordset. Calls that must fail go through DbErrorOf, which hands back the DbError so that its
 * number and text can be compared. Several tests loop over a table of cases, and SCOPED_TRACE
 * names the case at fault.
 */
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "start/DbSchema.h"

#include "support/DbErrorOf.h"
#include "support/QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <sqlcipher/sqlite3.h>
#include <thread>

using namespace Qt::StringLiterals;

namespace {

// The "wrong password" case below differs from this value in its last character only, so keep the
// two different when changing either.
const QString kPassword = u"Kx7pQ2mZ"_s;

// The two-argument arg() replaces both places in one pass, so a "%1" or "%2" inside the path or
// the password stays as it is.
QString connectionString(const QString& path, const QString& password)
{
    return u"Data Source=%1;Password=%2;"_s.arg(path, password);
}

// The query must name its result column n. A count(*) without GROUP BY yields one row even for an
// empty table, so there is a current record to read.
qlonglong countOf(Connection& conn, const QString& sql)
{
    Recordset rs;
    rs.Open(sql, conn);
    return rs.Field(u"n"_s).toLongLong();
}

// Each test gets a fresh folder with an empty encrypted database.
class ConnectionTest : public ::testing::Test
{
protected:
    // A failed ASSERT here makes GoogleTest skip the test body, so no test runs against a
    // half-made database.
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_EQ(CreateEmptyDatabase(m_dir.path(), kPassword), QString());
        // CreateEmptyDatabase is given only the folder and picks the file name itself; this name
        // has to match it.
        m_dbPath = m_dir.filePath(u"XelDb.mdb"_s);
    }

    // Throws when the open fails, which ends the calling test as failed. Tests that expect a
    // failure wrap the call in DbErrorOf.
    void openDb(Connection& conn) { conn.Open(connectionString(m_dbPath, kPassword)); }

    // Removes the folder when the fixture is destroyed. Connections local to a test body are gone
    // by then, so their files are no longer open.
    QTemporaryDir m_dir;
    QString m_dbPath;
};

// Seven connection strings that cannot work. Besides the error itself, the test requires that the
// object is left as if Open had not been called: closed and with a null handle.
TEST_F(ConnectionTest, OpenFailsWithTheEngineNumberAndLeavesTheConnectionClosed)
{
    // Only the path is made here, not the file; the last check of the test depends on that.
    const QString missing = m_dir.filePath(u"Missing.mdb"_s);

    const QString textFile = m_dir.filePath(u"Text.mdb"_s);
    QFile text(textFile);
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    // 200 lines of 50 bytes give 10,000 bytes, far more than the 100-byte header of an SQLite
    // file, so the refusal comes from the contents and not from a file that is too short.
    for (int i = 0; i < 200; ++i)
        text.write("This is a plain text file and no database at all.\n");
    text.close();

    const QString randomFile = m_dir.filePath(u"Random.mdb"_s);
    QFile random(randomFile);
    ASSERT_TRUE(random.open(QIODevice::WriteOnly));
    QByteArray bytes(8192, Qt::Uninitialized);
    // The fixed seed gives the same bytes on each run, so a failure can be repeated. The loop
    // overwrites the whole uninitialized array.
    QRandomGenerator gen(1234);
    for (char& b : bytes)
        b = static_cast<char>(gen.bounded(256));
    random.write(bytes);
    random.close();

    // An ordinary, unencrypted SQLite file: readable without a key, so a key makes it garbage.
    const QString plainFile = m_dir.filePath(u"Plain.mdb"_s);
    sqlite3* plain = nullptr;
    ASSERT_EQ(sqlite3_open_v2(plainFile.toUtf8().constData(), &plain,
                  SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr),
        SQLITE_OK);
    // SQLite writes nothing to a new file until something is stored. Without this table the file
    // would stay at zero bytes, which counts as a new, empty database instead of an unencrypted
    // one.
    ASSERT_EQ(
        sqlite3_exec(plain, "CREATE TABLE XEL_EMPLOYERS (id INTEGER)", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close_v2(plain);

    // One text serves five cases, because a wrong key and foreign contents look the same to the
    // engine: the first page does not decode to a database header.
    const QString notADatabase = u"file is encrypted or is not a database"_s;
    struct Case
    {
        const char* what;
        QString connection;
        int number;
        QString description;
    } const cases[] = {
        { "missing file", connectionString(missing, kPassword), SQLITE_CANTOPEN,
            u"unable to open database file"_s },
        { "wrong password", connectionString(m_dbPath, u"Kx7pQ2mY"_s), SQLITE_NOTADB, notADatabase },
        { "no password for an encrypted file", u"Data Source=%1;"_s.arg(m_dbPath), SQLITE_NOTADB,
            notADatabase },
        { "text file", connectionString(textFile, kPassword), SQLITE_NOTADB, notADatabase },
        { "random bytes", connectionString(randomFile, kPassword), SQLITE_NOTADB, notADatabase },
        { "unencrypted database", connectionString(plainFile, kPassword), SQLITE_NOTADB, notADatabase },
        { "no data source", u"Password=%1;"_s.arg(kPassword), SQLITE_CANTOPEN,
            u"the connection string names no Data Source"_s },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new object for each case, so that the state checked below comes from this Open alone.
        Connection conn;
        const DbError e = DbErrorOf([&] { conn.Open(c.connection); });
        EXPECT_EQ(e.number, c.number);
        EXPECT_EQ(e.description, c.description);
        EXPECT_EQ(conn.State(), ObjectState::Closed);
        EXPECT_EQ(conn.handle(), nullptr);
    }
    // Checked after the loop, once the open of the missing path has been tried. An open with
    // SQLITE_OPEN_CREATE could have left an empty file there.
    EXPECT_FALSE(QFileInfo::exists(missing)) << "opening must never create the file";
}

// The patterns vary the case of the keys, their order, blanks and an unknown key. In the last case
// the password itself holds '=', so an entry may be split only at its first '='; a cut at a later
// one would give a wrong key.
TEST_F(ConnectionTest, ReadsTheConnectionStringKeysInAnyCaseAndOrder)
{
    struct Case
    {
        const char* what;
        QString pattern; // %1 the file, %2 the password
        QString password;
    } const cases[] = {
        { "canonical", u"Data Source=%1;Password=%2;"_s, kPassword },
        { "lower and upper case keys", u"data source=%1;PASSWORD=%2"_s, kPassword },
        { "password first", u"Password=%2;Data Source=%1;"_s, kPassword },
        { "provider ignored", u"Provider=Microsoft.Jet.OLEDB.4.0;Data Source=%1;Password=%2;"_s, kPassword },
        { "blanks around keys", u"  Data Source=%1;  Password=%2;"_s, kPassword },
        { "'=' inside the password", u"Data Source=%1;Password=%2;"_s, u"a=b=c9xY"_s },
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case has its own folder, "1" to "6", because the database file name is fixed and
        // the last case needs a file made with another password.
        const QString folder = m_dir.filePath(QString::number(++n));
        ASSERT_TRUE(QDir().mkpath(folder));
        ASSERT_EQ(CreateEmptyDatabase(folder, c.password), QString());
        Connection conn;
        EXPECT_NO_THROW(conn.Open(c.pattern.arg(folder + u"/XelDb.mdb"_s, c.password)));
        EXPECT_EQ(conn.State(), ObjectState::Open);
        // A count of 0 shows more than the open state: the tables can be read with this key, and a
        // new database starts without employees.
        EXPECT_EQ(countOf(conn, u"SELECT count(*) AS n FROM XEL_EMPLOYEES"_s), 0);
    }
}

// Takes one Connection through closed, open, a refused second Open, closed and open again.
TEST_F(ConnectionTest, OpenCloseAndUseOfAClosedConnection)
{
    Connection conn;
    EXPECT_EQ(conn.State(), ObjectState::Closed);
    openDb(conn);
    EXPECT_EQ(conn.State(), ObjectState::Open);
    EXPECT_NE(conn.handle(), nullptr);

    const DbError twice = DbErrorOf([&] { openDb(conn); });
    EXPECT_EQ(twice.number, 3705);
    EXPECT_EQ(conn.State(), ObjectState::Open) << "a second Open leaves the first connection";
    // Running a statement shows that the first connection still works after the refusal. The row
    // is looked for again once the file has been reopened.
    EXPECT_EQ(conn.Execute(u"INSERT INTO XEL_EMPLOYERS (id) VALUES (1)"_s), 1);

    conn.Close();
    EXPECT_EQ(conn.State(), ObjectState::Closed);
    EXPECT_EQ(conn.handle(), nullptr);

    // Close is in the list too: closing twice is an error, so callers have to look at State()
    // first. std::function gives the different lambdas one type for the array.
    const std::pair<const char*, std::function<void()>> uses[] = {
        { "Execute", [&] { conn.Execute(u"SELECT 1"_s); } },
        { "BeginTrans", [&] { conn.BeginTrans(); } },
        { "CommitTrans", [&] { conn.CommitTrans(); } },
        { "RollbackTrans", [&] { conn.RollbackTrans(); } },
        { "Close", [&] { conn.Close(); } },
    };
    for (const auto& [what, use] : uses) {
        SCOPED_TRACE(what);
        const DbError e = DbErrorOf(use);
        EXPECT_EQ(e.number, SQLITE_MISUSE);
        EXPECT_EQ(e.description, u"the connection is closed"_s);
    }

    openDb(conn);
    EXPECT_EQ(countOf(conn, u"SELECT count(*) AS n FROM XEL_EMPLOYERS"_s), 1) << "the insert was kept";
}

// The steps build on each other, so their order matters. Ids 1 and 2 go in, the INSERT with SELECT
// adds 11 and 12 (2 records), "id > 5" matches those two, and the last DELETE takes the 4 that are
// left.
TEST_F(ConnectionTest, ExecuteAnswersTheCountOfAffectedRecords)
{
    Connection conn;
    openDb(conn);
    struct Step
    {
        QString sql;
        QVariantList params;
        int affected;
    } const script[] = {
        { u"INSERT INTO XEL_EMPLOYERS (id, employer_name) VALUES (1, ?)"_s, { u"ΑΛΦΑ"_s }, 1 },
        { u"INSERT INTO XEL_EMPLOYERS (id, employer_name) VALUES (2, ?);  -- trailing comment"_s,
            { u"ΒΗΤΑ"_s }, 1 },
        { u"INSERT INTO XEL_EMPLOYERS (id, employer_name) SELECT id + 10, employer_name FROM XEL_EMPLOYERS"_s,
            {}, 2 },
        { u"UPDATE XEL_EMPLOYERS SET city = ? WHERE id > 5"_s, { u"ΑΘΗΝΑ"_s }, 2 },
        { u"DELETE FROM XEL_EMPLOYERS WHERE id = 99"_s, {}, 0 },
        // Statements that change no record answer 0, not the count of the statement before.
        { u"UPDATE XEL_EMPLOYERS SET city = ? WHERE id = 1"_s, { u"ΠΑΤΡΑ"_s }, 1 },
        { u"SELECT * FROM XEL_EMPLOYERS"_s, {}, 0 },
        { u"CREATE TABLE EXTRA (x TEXT)"_s, {}, 0 },
        { u"DELETE FROM XEL_EMPLOYERS"_s, {}, 4 },
    };
    for (const Step& s : script) {
        SCOPED_TRACE(s.sql.toStdString());
        EXPECT_EQ(conn.Execute(s.sql, s.params), s.affected);
    }
}

TEST_F(ConnectionTest, ParametersKeepTheirValuesAndTypes)
{
    Connection conn;
    openDb(conn);
    conn.Execute(u"CREATE TABLE T (k INTEGER, v)"_s); // v without affinity keeps each value's type

    // in and out differ where the type widens on the way back: int, short and bool return as
    // qlonglong, so true becomes 1. The 64-bit value is 2^53 + 1, which a double cannot hold, so a
    // detour through double would return a number one lower.
    struct Case
    {
        const char* what;
        QVariant in;
        const char* storedType;
        QVariant out;
    } const cases[] = {
        { "Greek text", u"ΠΑΠΑΔΟΠΟΥΛΟΣ άέήίόύώ ΐΰ"_s, "text", u"ΠΑΠΑΔΟΠΟΥΛΟΣ άέήίόύώ ΐΰ"_s },
        { "single quote", u"Ο'ΝΙΛ"_s, "text", u"Ο'ΝΙΛ"_s },
        { "double quote", u"ΕΤΑΙΡΕΙΑ \"ΑΛΦΑ\""_s, "text", u"ΕΤΑΙΡΕΙΑ \"ΑΛΦΑ\""_s },
        { "SQL inside a value", u"'); DROP TABLE T; --"_s, "text", u"'); DROP TABLE T; --"_s },
        { "outside the basic plane", u"𝛑 ✓"_s, "text", u"𝛑 ✓"_s },
        { "amount text", u"1234,56"_s, "text", u"1234,56"_s },
        { "empty text", u""_s, "text", u""_s },
        { "null QString is still a text", QVariant(QString()), "text", u""_s },
        { "null", QVariant(), "null", QVariant() },
        { "int", 42, "integer", QVariant(qlonglong(42)) },
        { "short", QVariant::fromValue(short(-7)), "integer", QVariant(qlonglong(-7)) },
        { "64-bit", QVariant(qlonglong(9007199254740993LL)), "integer",
            QVariant(qlonglong(9007199254740993LL)) },
        { "bool", true, "integer", QVariant(qlonglong(1)) },
        { "double", 2.5, "real", QVariant(2.5) },
    };
    qlonglong k = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(conn.Execute(u"INSERT INTO T (k, v) VALUES (?, ?)"_s, { ++k, c.in }), 1);
        Recordset rs;
        // typeof() is worked out by the engine, so it shows how the value was stored, before
        // Recordset converts it to a QVariant.
        rs.Open(u"SELECT typeof(v) AS t, v FROM T WHERE k = ?"_s, conn, { k });
        ASSERT_EQ(rs.RecordCount(), 1);
        EXPECT_EQ(rs.Field(u"t"_s).toString(), QString::fromLatin1(c.storedType));
        const QVariant v = rs.Field(u"v"_s);
        EXPECT_EQ(v.isNull(), c.out.isNull());
        // QVariant compares numbers across types, so an int 42 would equal a qlonglong 42. The
        // type needs a check of its own.
        EXPECT_EQ(v.metaType(), c.out.metaType());
        EXPECT_EQ(v, c.out);
    }
    // k has counted the inserts, so it is also the expected number of rows.
    EXPECT_EQ(countOf(conn, u"SELECT count(*) AS n FROM T"_s), k) << "the table survived every value";
}

// Three groups of faults: those the engine finds while preparing the statement, texts with no
// statement or more than one, and a parameter count that does not match, whether too low or too
// high.
TEST_F(ConnectionTest, FaultyStatementsFailWithNumberAndDescriptionAndChangeNothing)
{
    Connection conn;
    openDb(conn);
    struct Case
    {
        QString sql;
        QVariantList params;
        int number;
        QString description;
    } const cases[] = {
        { u"DELETE FROM NO_SUCH_TABLE"_s, {}, SQLITE_ERROR, u"no such table: NO_SUCH_TABLE"_s },
        { u"SELECT nope FROM XEL_EMPLOYERS"_s, {}, SQLITE_ERROR, u"no such column: nope"_s },
        { u"DELETE * FROM XEL_EMPLOYERS"_s, {}, SQLITE_ERROR, u"near \"*\": syntax error"_s },
        { u"INSERT INTO XEL_EMPLOYERS (id) VALUES (1); INSERT INTO XEL_EMPLOYERS (id) VALUES (2)"_s, {},
            SQLITE_ERROR, u"only one statement may be run at a time"_s },
        { u"INSERT INTO XEL_EMPLOYERS (id) VALUES (1); DELETE FROM NO_SUCH_TABLE"_s, {}, SQLITE_ERROR,
            u"only one statement may be run at a time"_s },
        { u""_s, {}, SQLITE_MISUSE, u"the statement text is empty"_s },
        { u"  -- only a comment"_s, {}, SQLITE_MISUSE, u"the statement text is empty"_s },
        { u"INSERT INTO XEL_EMPLOYERS (id, city) VALUES (1, ?)"_s, {}, SQLITE_RANGE,
            u"the statement takes 1 parameters, 0 given"_s },
        { u"INSERT INTO XEL_EMPLOYERS (id, city) VALUES (1, ?)"_s, { u"Α"_s, u"Β"_s }, SQLITE_RANGE,
            u"the statement takes 1 parameters, 2 given"_s },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql.toStdString());
        const DbError e = DbErrorOf([&] { conn.Execute(c.sql, c.params); });
        EXPECT_EQ(e.number, c.number);
        EXPECT_EQ(e.description, c.description);
    }
    // Two cases begin with a valid INSERT followed by a second statement. The 0 proves that the
    // text is refused before its first statement runs.
    EXPECT_EQ(countOf(conn, u"SELECT count(*) AS n FROM XEL_EMPLOYERS"_s), 0);
}

TEST_F(ConnectionTest, TransactionsRollBackAndCommit)
{
    Connection conn;
    openDb(conn);
    const QString insert = u"INSERT INTO XEL_EMPLOYEES (id, row_num, surname) VALUES (1, ?, ?)"_s;
    const QString count = u"SELECT count(*) AS n FROM XEL_EMPLOYEES"_s;

    conn.BeginTrans();
    conn.Execute(insert, { 1, u"ΑΛΦΑ"_s });
    conn.Execute(insert, { 2, u"ΒΗΤΑ"_s });
    EXPECT_EQ(countOf(conn, count), 2) << "visible inside the transaction";
    conn.RollbackTrans();
    EXPECT_EQ(countOf(conn, count), 0);

    // A failing statement inside a transaction leaves it open for the roll back.
    conn.BeginTrans();
    conn.Execute(insert, { 1, u"ΑΛΦΑ"_s });
    EXPECT_EQ(DbErrorOf([&] { conn.Execute(u"DELETE FROM NO_SUCH_TABLE"_s); }).number, SQLITE_ERROR);
    conn.RollbackTrans();
    EXPECT_EQ(countOf(conn, count), 0);

    conn.BeginTrans();
    conn.Execute(insert, { 1, u"ΓΑΜΜΑ"_s });
    conn.CommitTrans();
    conn.Close();
    // A second object on the same file, opened after the first was closed, can see only what the
    // commit wrote.
    Connection again;
    openDb(again);
    EXPECT_EQ(countOf(again, count), 1) << "the committed row is in the file";

    const DbError commit = DbErrorOf([&] { again.CommitTrans(); });
    EXPECT_EQ(commit.number, SQLITE_ERROR);
    EXPECT_EQ(commit.description, u"cannot commit - no transaction is active"_s);
    again.BeginTrans();
    // The refused inner BeginTrans leaves the outer transaction open; otherwise the RollbackTrans
    // below would throw and fail the test.
    const DbError nested = DbErrorOf([&] { again.BeginTrans(); });
    EXPECT_EQ(nested.number, SQLITE_ERROR);
    EXPECT_EQ(nested.description, u"cannot start a transaction within a transaction"_s);
    again.RollbackTrans();
}

// Compares a connection without a time-out to one with a time-out while a third holds the lock.
// The first two are opened before the lock is taken, because Open has to read the file to detect a
// wrong password.
TEST_F(ConnectionTest, TimeOutWaitsForALockedDatabase)
{
    Connection conn;
    conn.setConnectionTimeout(0);
    openDb(conn);
    Connection patient;
    patient.setConnectionTimeout(30);
    openDb(patient);

    // A second connection holds the whole file.
    Connection locker;
    openDb(locker);
    // EXCLUSIVE takes the lock at once, whereas a plain BEGIN waits for the first statement that
    // needs one.
    locker.Execute(u"BEGIN EXCLUSIVE"_s);

    const QString insert = u"INSERT INTO XEL_EMPLOYERS (id) VALUES (1)"_s;
    const DbError busy = DbErrorOf([&] { conn.Execute(insert); });
    EXPECT_EQ(busy.number, SQLITE_BUSY);
    EXPECT_EQ(busy.description, u"database is locked"_s);

    // With a time-out the statement waits until the lock goes, instead of failing at once.
    std::thread release([&] {
        // The hold of 300 ms must stay well below the time-out of the waiting connection.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        locker.CommitTrans();
    });
    // -1 is no possible count, so a statement that did not finish cannot pass the check below.
    int affected = -1;
    EXPECT_NO_THROW(affected = patient.Execute(insert));
    // The thread has to be joined before it is destroyed, or the program terminates. This is why
    // an exception from Execute is caught above instead of leaving the test.
    release.join();
    EXPECT_EQ(affected, 1);
}

TEST_F(ConnectionTest, FileIsEncryptedAtRest)
{
    const QString surname = u"ΚΩΝΣΤΑΝΤΙΝΟΠΟΥΛΟΣ"_s;
    {
        Connection conn;
        openDb(conn);
        conn.Execute(u"INSERT INTO XEL_EMPLOYEES (id, row_num, surname) VALUES (1, 1, ?)"_s, { surname });
        // Finding the name through a literal in the SQL shows that the connection does store it as
        // ordinary text, which gives the search of the raw bytes below its meaning.
        EXPECT_EQ(
            countOf(conn, u"SELECT count(*) AS n FROM XEL_EMPLOYEES WHERE surname = 'ΚΩΝΣΤΑΝΤΙΝΟΠΟΥΛΟΣ'"_s),
            1);
        conn.Close();
    }
    QFile file(m_dbPath);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // Guards against a pass on an empty or tiny file, in which none of the texts could be found
    // anyway.
    ASSERT_GT(bytes.size(), 1024);
    // Texts that an unencrypted file would show: the start of the SQLite header, table and column
    // names from the stored schema, and the inserted surname in UTF-8.
    const QByteArray plain[] = { "SQLite format 3", "XEL_EMPLOYEES", "XEL_EMPLOYERS", "CREATE TABLE",
        "insured_id", surname.toUtf8() };
    for (const QByteArray& p : plain)
        EXPECT_FALSE(bytes.contains(p)) << "the file shows " << p.toStdString();
}

TEST_F(ConnectionTest, PlainSqliteShellCannotReadTheFile)
{
    const QString shell = u"/usr/bin/sqlite3"_s;
    if (!QFileInfo(shell).isExecutable())
        GTEST_SKIP() << "no sqlite3 shell on this machine";
    QProcess process;
    // The arguments go to the program as a list, without a command shell, so the path and the SQL
    // need no quoting.
    process.start(shell, { m_dbPath, u"SELECT count(*) FROM sqlite_master;"_s });
    // False if the program did not start or is still running after 30 seconds.
    ASSERT_TRUE(process.waitForFinished(30000));
    const QString err = QString::fromUtf8(process.readAllStandardError());
    EXPECT_NE(process.exitCode(), 0);
    EXPECT_TRUE(err.contains(u"file is not a database"_s)) << err.toStdString();
    EXPECT_TRUE(process.readAllStandardOutput().trimmed().isEmpty());
}

} // namespace
