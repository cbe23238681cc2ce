/*
 * Owns one SQLCipher handle and turns SQLite's result codes into DbError exceptions. Opening
 * parses the connection string, applies the key and proves the file readable before the handle is
 * kept. Every statement is then compiled, checked and bound in prepare; Execute runs it to its end
 * and finalizes it, while prepareRows hands the statement to the caller, who must finalize it.
 * Codes from SQLite are cut to their low byte, so callers see primary codes only.
 */
#include "platform/db/Connection.h"

#include "platform/db/DbError.h"

#include <QMetaType>
#include <QStringList>
#include <limits>
#include <sqlcipher/sqlite3.h>

namespace {

// ADO's number for opening an object that is already open.
constexpr int kAlreadyOpen = 3705;

[[noreturn]] void throwClosed()
{
    throw DbError(SQLITE_MISUSE, QStringLiteral("the connection is closed"));
}

// The two flags tell a missing key from an empty value: without a Password entry no key is applied
// at all, while an empty one is still passed to the engine.
struct ConnectionSettings
{
    QString dataSource;
    QString password;
    bool hasDataSource = false;
    bool hasPassword = false;
};

// "Key=Value;" pairs: keys compared case-insensitively, a value runs from the first '=' to
// the next ';'. Keys that the engine does not need (such as a provider) are ignored.
ConnectionSettings parseConnectionString(const QString& text)
{
    // "Data Source= a.db ;Password=x=y;" gives the file "a.db" and the password "x=y". A piece
    // without '=' is skipped, and a repeated key overrides the earlier one.
    ConnectionSettings settings;
    const QStringList pieces = text.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (const QString& piece : pieces) {
        const qsizetype eq = piece.indexOf(QLatin1Char('='));
        if (eq < 0)
            continue;
        const QString key = piece.left(eq).trimmed();
        const QString value = piece.mid(eq + 1);
        if (key.compare(QLatin1String("Data Source"), Qt::CaseInsensitive) == 0) {
            settings.dataSource = value.trimmed();
            settings.hasDataSource = true;
        } else if (key.compare(QLatin1String("Password"), Qt::CaseInsensitive) == 0) {
            // Not trimmed, unlike the file name, because blanks may belong to a password.
            settings.password = value;
            settings.hasPassword = true;
        }
    }
    return settings;
}

// Chooses the SQLite storage class from the variant's type; index counts from 1. Types without a
// case of their own are bound as the text that QVariant makes of them.
int bindOne(sqlite3_stmt* stmt, int index, const QVariant& value)
{
    if (value.isNull())
        return sqlite3_bind_null(stmt, index);
    switch (value.metaType().id()) {
    case QMetaType::Bool:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
        return sqlite3_bind_int64(stmt, index, value.toLongLong());
    case QMetaType::ULong:
    case QMetaType::ULongLong:
        // Beyond the range of a 64-bit signed integer the value can only travel as text.
        if (value.toULongLong() <= static_cast<qulonglong>(std::numeric_limits<qint64>::max()))
            return sqlite3_bind_int64(stmt, index, value.toLongLong());
        // Leaves the switch for the text binding below, so 18446744073709551615 is bound as its
        // digits instead of wrapping to -1.
        break;
    case QMetaType::Float:
    case QMetaType::Double:
        return sqlite3_bind_double(stmt, index, value.toDouble());
    case QMetaType::QByteArray: {
        const QByteArray bytes = value.toByteArray();
        // SQLITE_TRANSIENT makes SQLite copy the bytes during the call; the local buffer is gone
        // before the statement is stepped.
        return sqlite3_bind_blob64(
            stmt, index, bytes.constData(), static_cast<sqlite3_uint64>(bytes.size()), SQLITE_TRANSIENT);
    }
    default:
        break;
    }
    const QByteArray text = value.toString().toUtf8();
    return sqlite3_bind_text64(stmt, index, text.constData(), static_cast<sqlite3_uint64>(text.size()),
        SQLITE_TRANSIENT, SQLITE_UTF8);
}

} // namespace

Connection::Connection() = default;

Connection::~Connection()
{
    // sqlite3_close_v2 accepts a handle that still has unfinalized statements and postpones its
    // release until the last of them is finalized.
    if (m_db)
        sqlite3_close_v2(m_db);
}

void Connection::Open(const QString& connectionString)
{
    if (m_db)
        throw DbError(kAlreadyOpen, QStringLiteral("the connection is already open"));

    const ConnectionSettings settings = parseConnectionString(connectionString);
    // An empty name has to be refused here, because SQLite would take it as a request for a
    // private temporary database and report success.
    if (!settings.hasDataSource || settings.dataSource.isEmpty())
        throw DbError(SQLITE_CANTOPEN, QStringLiteral("the connection string names no Data Source"));

    sqlite3* db = nullptr;
    // Read-write without create: a missing file must fail, never become an empty database.
    int rc = sqlite3_open_v2(settings.dataSource.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    if (rc == SQLITE_OK && settings.hasPassword) {
        const QByteArray key = settings.password.toUtf8();
        // The key must be set before anything reads the file, hence ahead of the probe below.
        rc = sqlite3_key(db, key.constData(), static_cast<int>(key.size()));
    }
    // Seconds become milliseconds, 15 giving 15000; zero or less turns waiting off. Set before the
    // probe, so that a locked file is waited for here too.
    if (rc == SQLITE_OK)
        rc = sqlite3_busy_timeout(db, m_timeoutSeconds > 0 ? m_timeoutSeconds * 1000 : 0);
    if (rc == SQLITE_OK) {
        // The key is only checked when a page is read: a wrong password or a file that is no
        // database fails here rather than at the first statement of the program.
        sqlite3_stmt* probe = nullptr;
        rc = sqlite3_prepare_v2(db, "SELECT count(*) FROM sqlite_master", -1, &probe, nullptr);
        if (rc == SQLITE_OK) {
            rc = sqlite3_step(probe);
            if (rc == SQLITE_ROW)
                rc = SQLITE_OK;
        }
        sqlite3_finalize(probe);
    }
    if (rc != SQLITE_OK) {
        // SQLite can return a handle even when opening fails. Its message has to be copied before
        // the handle is closed; without a handle the text comes from the code alone.
        const QString message
            = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(rc));
        sqlite3_close_v2(db);
        throw DbError(rc & 0xff, message);
    }
    // Stored only after every step succeeded, so a failed Open leaves the connection closed and it
    // can be tried again.
    m_db = db;
}

void Connection::Close()
{
    sqlite3_close_v2(openHandle());
    m_db = nullptr;
}

ObjectState Connection::State() const
{
    return m_db ? ObjectState::Open : ObjectState::Closed;
}

int Connection::Execute(const QString& sql, const QVariantList& params)
{
    sqlite3_stmt* stmt = prepare(sql, params);
    const sqlite3_int64 totalBefore = sqlite3_total_changes(m_db);
    int rc;
    // Rows are stepped over and dropped, since a statement takes full effect only once it has run
    // to its end.
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) { }
    if (rc != SQLITE_DONE) {
        const QString message = QString::fromUtf8(sqlite3_errmsg(m_db));
        sqlite3_finalize(stmt);
        throw DbError(rc & 0xff, message);
    }
    sqlite3_finalize(stmt);
    // sqlite3_changes keeps the count of the last insert, update or delete; a statement of any
    // other kind changed nothing, which the unchanged running total tells.
    if (sqlite3_total_changes(m_db) == totalBefore)
        return 0;
    // If the running total was 40 and an UPDATE of three records makes it 43, the answer is 3. A
    // BEGIN after it leaves 43 and answers 0 rather than the stale 3.
    return sqlite3_changes(m_db);
}

void Connection::BeginTrans()
{
    // SQLite does not nest BEGIN, so a second one before COMMIT or ROLLBACK throws.
    Execute(QStringLiteral("BEGIN"));
}

void Connection::CommitTrans()
{
    Execute(QStringLiteral("COMMIT"));
}

void Connection::RollbackTrans()
{
    Execute(QStringLiteral("ROLLBACK"));
}

sqlite3* Connection::openHandle() const
{
    if (!m_db)
        throwClosed();
    return m_db;
}

// Reads the message of the handle's latest call, so it must run before any other call on that
// handle.
void Connection::fail(int rc) const
{
    throw DbError(rc & 0xff, QString::fromUtf8(sqlite3_errmsg(m_db)));
}

sqlite3_stmt* Connection::prepare(const QString& sql, const QVariantList& params) const
{
    sqlite3* db = openHandle();
    const QByteArray text = sql.toUtf8();
    // tail and end point into text, which therefore has to live until the check of the remainder
    // is over.
    const char* end = text.constData() + text.size();
    const char* tail = nullptr;
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, text.constData(), static_cast<int>(text.size()), &stmt, &tail);
    if (rc != SQLITE_OK)
        fail(rc);
    // SQLite reports success with no statement when the text holds only blanks or comments.
    if (!stmt)
        throw DbError(SQLITE_MISUSE, QStringLiteral("the statement text is empty"));

    // Whatever follows the first statement may only be blanks, semicolons or comments.
    while (tail && tail < end) {
        // Compiling the rest shows whether it holds a statement: "DELETE FROM a; -- done" passes,
        // "DELETE FROM a; DELETE FROM b" is refused before either has run.
        sqlite3_stmt* next = nullptr;
        const char* nextTail = nullptr;
        rc = sqlite3_prepare_v2(db, tail, static_cast<int>(end - tail), &next, &nextTail);
        sqlite3_finalize(next);
        if (rc != SQLITE_OK || next) {
            sqlite3_finalize(stmt);
            throw DbError(SQLITE_ERROR, QStringLiteral("only one statement may be run at a time"));
        }
        // No progress means nothing is left to compile; without this exit the loop would not end.
        if (nextTail == tail)
            break;
        tail = nextTail;
    }

    const int expected = sqlite3_bind_parameter_count(stmt);
    // SQLite treats an unbound parameter as NULL, so a short list would otherwise run with wrong
    // values and no error.
    if (expected != params.size()) {
        sqlite3_finalize(stmt);
        throw DbError(SQLITE_RANGE,
            QStringLiteral("the statement takes %1 parameters, %2 given").arg(expected).arg(params.size()));
    }
    for (int i = 0; i < expected; ++i) {
        rc = bindOne(stmt, i + 1, params.at(i));
        if (rc != SQLITE_OK) {
            const QString message = QString::fromUtf8(sqlite3_errmsg(db));
            sqlite3_finalize(stmt);
            throw DbError(rc & 0xff, message);
        }
    }
    return stmt;
}

sqlite3_stmt* Connection::prepareRows(
    const QString& sql, const QVariantList& params, QStringList& columns) const
{
    sqlite3_stmt* stmt = prepare(sql, params);
    const int columnCount = sqlite3_column_count(stmt);
    if (columnCount == 0) {
        sqlite3_finalize(stmt);
        throw DbError(SQLITE_MISUSE, QStringLiteral("the statement returns no rows to read"));
    }
    // Touched only after the checks, so the caller's list is unchanged when this throws.
    columns.clear();
    columns.reserve(columnCount);
    for (int c = 0; c < columnCount; ++c)
        columns.append(QString::fromUtf8(sqlite3_column_name(stmt, c)));
    return stmt;
}
