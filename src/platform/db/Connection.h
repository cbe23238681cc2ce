#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

struct sqlite3;
struct sqlite3_stmt;

enum class ObjectState { Closed, Open };

/// One connection to the declarations database (SQLCipher). Failures throw DbError with
/// SQLite's result code and message.
class Connection
{
public:
    Connection();
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    /// Seconds to wait for a locked database before a statement fails.
    void setConnectionTimeout(int seconds) { m_timeoutSeconds = seconds; }
    int connectionTimeout() const { return m_timeoutSeconds; }

    /// Opens "Data Source=<file>;Password=<pw>;". The file must exist; it is never created.
    /// A wrong password or a file that is no database fails here with 26.
    void Open(const QString& connectionString);
    void Close();
    ObjectState State() const;

    /// Runs one complete statement; the values travel as parameters (?). Answers the count
    /// of affected records.
    int Execute(const QString& sql, const QVariantList& params = {});

    void BeginTrans();
    void CommitTrans();
    void RollbackTrans();

    /// The underlying handle, for the record set and the benchmarks.
    sqlite3* handle() const { return m_db; }

private:
    friend class Recordset;
    friend class ForwardRecordset;

    // The handle of an open connection; throws when the connection is closed.
    sqlite3* openHandle() const;
    // Compiles exactly one statement and binds the values to its parameters by position.
    sqlite3_stmt* prepare(const QString& sql, const QVariantList& params) const;
    // The same for a statement that returns rows, with the names of its columns; a statement
    // without columns fails.
    sqlite3_stmt* prepareRows(const QString& sql, const QVariantList& params, QStringList& columns) const;
    // Throws the handle's last failure under the result code rc.
    [[noreturn]] void fail(int rc) const;

    sqlite3* m_db = nullptr;
    int m_timeoutSeconds = 15;
};
