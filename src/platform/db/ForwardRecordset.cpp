/*
 * Reads a query's rows straight from a live statement, one at a time. Open compiles through the
 * connection and steps at once, so the set stands on its first row or at EOF; MoveNext steps on,
 * and the readers take values from the statement's current row. The connection is borrowed, not
 * owned, and has to outlive the open set.
 */
#include "platform/db/ForwardRecordset.h"

#include "platform/db/DbError.h"
#include "platform/db/RecordsetErrors.h"

#include <sqlcipher/sqlite3.h>

using RecordsetErrors::ThrowNoCurrentRecord;

ForwardRecordset::~ForwardRecordset()
{
    sqlite3_finalize(m_stmt);
}

void ForwardRecordset::Open(const QString& sql, Connection& connection, const QVariantList& params)
{
    if (m_stmt)
        RecordsetErrors::ThrowObjectOpen();
    QStringList columns;
    // Kept in locals until it succeeds, so a failed compile leaves the set closed and unchanged.
    sqlite3_stmt* stmt = connection.prepareRows(sql, params, columns);

    // Set before the first step, which needs the connection to fetch the message of a failure.
    m_conn = &connection;
    m_stmt = stmt;
    m_columns = std::move(columns);
    try {
        step();
    } catch (...) {
        sqlite3_finalize(m_stmt);
        m_stmt = nullptr;
        m_conn = nullptr;
        m_columns.clear();
        throw;
    }
    // At this moment EOF means that the query gave no rows; later steps leave m_bof alone.
    m_bof = m_eof;
}

void ForwardRecordset::Close()
{
    requireOpen();
    sqlite3_finalize(m_stmt);
    m_stmt = nullptr;
    m_conn = nullptr;
    m_columns.clear();
    m_bof = false;
    m_eof = true;
}

ObjectState ForwardRecordset::State() const
{
    return m_stmt ? ObjectState::Open : ObjectState::Closed;
}

bool ForwardRecordset::BOF() const
{
    requireOpen();
    return m_bof;
}

bool ForwardRecordset::EOF() const
{
    requireOpen();
    return m_eof;
}

void ForwardRecordset::MoveNext()
{
    // The check also guards the statement: stepping a finished one again makes SQLite restart it
    // from the first row.
    if (EOF())
        ThrowNoCurrentRecord();
    step();
}

QVariant ForwardRecordset::Field(const QString& column) const
{
    return Field(ColumnIndex(column));
}

int ForwardRecordset::ColumnIndex(const QString& column) const
{
    requireOpen();
    // With duplicate names the first column wins; a later one can be reached by position only.
    for (int i = 0; i < m_columns.size(); ++i) {
        if (m_columns.at(i).compare(column, Qt::CaseInsensitive) == 0)
            return i;
    }
    RecordsetErrors::ThrowUnknownColumn(column);
}

QVariant ForwardRecordset::Field(int index) const
{
    requireRow(index);
    // The type is that of this row's value, not of the column's declaration, so it may differ from
    // row to row. It is read before any conversion, which could change it.
    switch (sqlite3_column_type(m_stmt, index)) {
    case SQLITE_INTEGER:
        return QVariant(static_cast<qlonglong>(sqlite3_column_int64(m_stmt, index)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(m_stmt, index));
    case SQLITE_TEXT:
        return QVariant(Text(index));
    case SQLITE_BLOB: {
        const char* data = static_cast<const char*>(sqlite3_column_blob(m_stmt, index));
        return QVariant(QByteArray(data, sqlite3_column_bytes(m_stmt, index)));
    }
    default:
        return QVariant();
    }
}

bool ForwardRecordset::IsNull(int index) const
{
    requireRow(index);
    return sqlite3_column_type(m_stmt, index) == SQLITE_NULL;
}

QString ForwardRecordset::Text(int index) const
{
    return QString::fromUtf8(Utf8(index));
}

QByteArrayView ForwardRecordset::Utf8(int index) const
{
    // Numbers are converted by SQLite, so an integer 42 reads as "42". The view points into
    // SQLite's own buffer; Text makes a copy.
    requireRow(index);
    // The pointer first, then the byte count of that form.
    const char* text = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, index));
    return QByteArrayView(text, text ? sqlite3_column_bytes(m_stmt, index) : 0);
}

void ForwardRecordset::requireOpen() const
{
    if (!m_stmt)
        RecordsetErrors::ThrowObjectClosed();
}

void ForwardRecordset::requireRow(int index) const
{
    // The order decides the error: closed set, then no current row, then bad position.
    requireOpen();
    if (m_eof)
        ThrowNoCurrentRecord();
    if (index < 0 || index >= m_columns.size())
        throw DbError(RecordsetErrors::kUnknownColumn,
            QStringLiteral("the record set has no column at position %1").arg(index));
}

void ForwardRecordset::step()
{
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW) {
        m_eof = false;
        return;
    }
    // Set before the throw, so that a failed set offers no row and MoveNext will not step it
    // again.
    m_eof = true;
    if (rc != SQLITE_DONE)
        throw DbError(rc & 0xff, QString::fromUtf8(sqlite3_errmsg(m_conn->handle())));
}
