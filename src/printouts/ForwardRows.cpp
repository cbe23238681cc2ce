/*
 * Steps one SQLite statement forward and hands out the values of its current row. Open prepares
 * the text, collects the column names and takes the first step, so the end flag is already right
 * when it returns; MoveNext takes each further step. The readers go straight to the statement by
 * column position, which ColumnIndex finds from a name. The object owns the statement until Close,
 * a new Open or the destructor finalizes it.
 */
#include "printouts/ForwardRows.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"

#include <sqlcipher/sqlite3.h>

ForwardRows::~ForwardRows()
{
    Close();
}

void ForwardRows::Open(const QString& sql, Connection& connection)
{
    // Closing first empties m_columns before new names are appended, and an open that fails while
    // preparing leaves the object closed with EOF() true.
    Close();
    sqlite3* db = connection.handle();
    if (!db)
        throw DbError(SQLITE_MISUSE, QStringLiteral("the connection is closed"));
    const QByteArray text = sql.toUtf8();
    sqlite3_stmt* stmt = nullptr;
    const int rc = sqlite3_prepare_v2(db, text.constData(), static_cast<int>(text.size()), &stmt, nullptr);
    if (rc != SQLITE_OK) {
        // The message is copied before sqlite3_finalize, because its buffer belongs to the
        // connection and a later call may overwrite it. The mask reduces an extended result code
        // to its primary one, for example 266 to 10.
        const DbError error(rc & 0xff, QString::fromUtf8(sqlite3_errmsg(db)));
        sqlite3_finalize(stmt);
        throw error;
    }
    // SQLite reports success with a null statement when the text holds nothing but blanks or
    // comments.
    if (!stmt)
        throw DbError(SQLITE_MISUSE, QStringLiteral("the statement text is empty"));
    // Owned from here on: if the first step throws, the statement stays held, with EOF() true,
    // until Close or the destructor.
    m_stmt = stmt;
    const int columns = sqlite3_column_count(stmt);
    for (int c = 0; c < columns; ++c)
        m_columns.append(QString::fromUtf8(sqlite3_column_name(stmt, c)));
    step();
}

void ForwardRows::Close()
{
    if (m_stmt)
        sqlite3_finalize(m_stmt);
    m_stmt = nullptr;
    m_columns.clear();
    // With the flag set, MoveNext and the value readers throw before they touch the null
    // statement.
    m_eof = true;
}

void ForwardRows::MoveNext()
{
    // SQLite may restart a finished statement when it is stepped again, so without this test a
    // move past the end could land on the first row.
    if (m_eof)
        throw DbError(3021,
            QStringLiteral("Either BOF or EOF is True, or the current record has been "
                           "deleted. Requested operation requires a current record."));
    step();
}

void ForwardRows::step()
{
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW) {
        m_eof = false;
        return;
    }
    // Set before the throw, so that after a failed step the readers refuse to read as they do at
    // the end.
    m_eof = true;
    if (rc != SQLITE_DONE)
        throw DbError(rc & 0xff, QString::fromUtf8(sqlite3_errmsg(sqlite3_db_handle(m_stmt))));
}

int ForwardRows::ColumnIndex(const QString& column) const
{
    // When two columns share a name, the leftmost one is found.
    for (int i = 0; i < m_columns.size(); ++i) {
        if (m_columns.at(i).compare(column, Qt::CaseInsensitive) == 0)
            return i;
    }
    throw DbError(3265, QStringLiteral("the record set has no column named %1").arg(column));
}

QVariant ForwardRows::Field(int index) const
{
    if (m_eof)
        throw DbError(3021,
            QStringLiteral("Either BOF or EOF is True, or the current record has been "
                           "deleted. Requested operation requires a current record."));
    // The type is that of the value in this row, not of the column's declaration, so one column
    // can give a number in one row and a text in the next. It is asked before any conversion,
    // which could change the answer.
    switch (sqlite3_column_type(m_stmt, index)) {
    case SQLITE_INTEGER:
        return QVariant(static_cast<qlonglong>(sqlite3_column_int64(m_stmt, index)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(m_stmt, index));
    case SQLITE_NULL:
        return QVariant();
    default: {
        // The text is fetched before its byte count, so that the count is that of the UTF-8 form.
        const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, index));
        return QVariant(QString::fromUtf8(data, sqlite3_column_bytes(m_stmt, index)));
    }
    }
}

void ForwardRows::AppendTrimmed(int index, QString& text) const
{
    if (m_eof)
        throw DbError(3021,
            QStringLiteral("Either BOF or EOF is True, or the current record has been "
                           "deleted. Requested operation requires a current record."));
    // The engine's text of the value: none for SQL NULL, the decimal form of a number (the
    // printed columns all hold text).
    const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, index));
    if (!data)
        return;
    // Trimming works on bytes, since a blank byte cannot be part of a longer UTF-8 sequence. Tabs
    // and other white space stay.
    qsizetype begin = 0;
    qsizetype end = sqlite3_column_bytes(m_stmt, index);
    while (begin < end && data[begin] == ' ')
        ++begin;
    while (end > begin && data[end - 1] == ' ')
        --end;
    bool ascii = true;
    for (qsizetype i = begin; i < end; ++i)
        ascii = ascii && static_cast<unsigned char>(data[i]) < 0x80;
    if (ascii) {
        text += QLatin1StringView(data + begin, end - begin);
        return;
    }
    // Decoded straight into the text: ASCII and the two-byte forms (Greek) here, anything
    // else by the library's decoder.
    const qsizetype start = text.size();
    // Each byte gives at most one QChar in the loop below, so the byte count is room enough; the
    // surplus is cut off afterwards.
    text.resize(start + (end - begin));
    QChar* out = text.data() + start;
    qsizetype i = begin;
    // For example the bytes CE 91 give (0x0E << 6) | 0x11 = 0x391, the Greek capital alpha. Lead
    // bytes C0 and C1 are left to the library because they could only begin overlong forms.
    while (i < end) {
        const auto c = static_cast<unsigned char>(data[i]);
        if (c < 0x80) {
            *out++ = QChar(static_cast<char16_t>(c));
            ++i;
        } else if ((c & 0xe0) == 0xc0 && c >= 0xc2 && i + 1 < end
            && (static_cast<unsigned char>(data[i + 1]) & 0xc0) == 0x80) {
            *out++ = QChar(
                static_cast<char16_t>(((c & 0x1f) << 6) | (static_cast<unsigned char>(data[i + 1]) & 0x3f)));
            i += 2;
        } else {
            break;
        }
    }
    text.truncate(out - text.constData());
    if (i < end)
        text += QString::fromUtf8(data + i, end - i);
}

bool ForwardRows::IsNull(int index) const
{
    if (m_eof)
        throw DbError(3021,
            QStringLiteral("Either BOF or EOF is True, or the current record has been "
                           "deleted. Requested operation requires a current record."));
    return sqlite3_column_type(m_stmt, index) == SQLITE_NULL;
}
