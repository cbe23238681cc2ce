/*
 * Holds a whole query result in memory, so that it can be moved through in both directions and
 * searched. load runs the statement and packs the values' bytes into one buffer, with one cell per
 * value, row after row, giving its offset, length and type. The position runs from -1, before the
 * first row, to the row count, after the last. Open and Requery both go through load, which
 * replaces the rows only when reading has succeeded.
 */
#include "platform/db/Recordset.h"

#include "platform/db/DbError.h"
#include "platform/db/RecordsetErrors.h"

#include <QByteArrayView>
#include <QMetaType>
#include <algorithm>
#include <bit>
#include <cstring>
#include <sqlcipher/sqlite3.h>
#include <utility>

namespace {

using RecordsetErrors::ThrowNoCurrentRecord;

// What the 8-byte cells can address.
constexpr qsizetype kMaxBytes = 0xffffffffLL;
// A length shares 32 bits with the three-bit type, which leaves 29 bits: at most 536870911 bytes.
constexpr qsizetype kMaxValueBytes = 0x1fffffff;

// A find's value in the forms it is compared in: its text, and its number when it has one.
struct Needle
{
    bool null = false;
    QByteArray text;
    bool isInteger = false;
    bool isReal = false;
    qint64 integer = 0;
    double real = 0;

    // Only an equality search looks for a number; a prefix search compares text alone. The text
    // "12" becomes the integer 12, while "12.5" fails as an integer and becomes a real.
    Needle(const QVariant& value, FindMatch match)
        : null(value.isNull())
        , text(value.toString().toUtf8())
    {
        if (null || match != FindMatch::Equal)
            return;
        const int type = value.metaType().id();
        // Handled before the integer attempt, because QVariant rounds a double there: 12.5 would
        // turn into 13 and match the wrong records.
        if (type == QMetaType::Double || type == QMetaType::Float) {
            real = value.toDouble(&isReal);
            return;
        }
        integer = value.toLongLong(&isInteger);
        if (!isInteger)
            real = value.toDouble(&isReal);
    }
};

QByteArray realText(double d)
{
    // The same text as the field's QVariant shows.
    return QVariant(d).toString().toUtf8();
}

} // namespace

Recordset::~Recordset() = default;

void Recordset::Open(const QString& sql, Connection& connection, const QVariantList& params)
{
    if (m_open)
        RecordsetErrors::ThrowObjectOpen();
    // load reads these three members, so they are set first and cleared again if it throws; m_open
    // follows only on success.
    m_conn = &connection;
    m_sql = sql;
    m_params = params;
    try {
        load();
    } catch (...) {
        m_conn = nullptr;
        m_sql.clear();
        m_params.clear();
        throw;
    }
    m_open = true;
}

void Recordset::Close()
{
    requireOpen();
    m_open = false;
    m_conn = nullptr;
    m_sql.clear();
    m_params.clear();
    m_columns.clear();
    m_cells = {};
    m_blob = {};
    m_rows = 0;
    m_pos = 0;
}

ObjectState Recordset::State() const
{
    return m_open ? ObjectState::Open : ObjectState::Closed;
}

void Recordset::Requery()
{
    requireOpen();
    // Runs the stored text and values again and returns to the first row. If it throws, the set
    // stays open with its old rows and position.
    load();
}

bool Recordset::BOF() const
{
    requireOpen();
    // A set without rows is at BOF and EOF at once.
    return m_rows == 0 || m_pos < 0;
}

bool Recordset::EOF() const
{
    requireOpen();
    return m_pos >= m_rows;
}

void Recordset::MoveFirst()
{
    requireOpen();
    if (m_rows == 0)
        ThrowNoCurrentRecord();
    m_pos = 0;
}

void Recordset::MoveNext()
{
    if (EOF())
        ThrowNoCurrentRecord();
    ++m_pos;
}

void Recordset::MovePrevious()
{
    if (BOF())
        ThrowNoCurrentRecord();
    // From EOF this reaches the last row, and from the first row it goes to -1, where BOF is true.
    --m_pos;
}

void Recordset::MoveLast()
{
    requireOpen();
    if (m_rows == 0)
        ThrowNoCurrentRecord();
    m_pos = m_rows - 1;
}

// Searches forward from the current row, that row included, so finding the next match needs a
// MoveNext first. A hit becomes the current row; a miss leaves the set at EOF. An unknown column
// throws even when there are no rows.
bool Recordset::Find(const QString& column, FindMatch match, const QVariant& value)
{
    requireOpen();
    const int col = columnIndex(column);
    if (m_pos >= m_rows)
        return false;

    const Needle needle(value, match);
    const qsizetype columns = m_columns.size();
    const char* blob = m_blob.constData();

    // Compares a text-like form of a cell with the value's text.
    auto textMatches = [&](QByteArrayView cellText) {
        // Bytes are compared, so case matters.
        return match == FindMatch::Equal ? cellText == QByteArrayView(needle.text)
                                         : cellText.startsWith(QByteArrayView(needle.text));
    };
    auto hit = [&](const Cell& cell) {
        if (needle.null)
            return false;
        switch (cell.type()) {
        case SQLITE_INTEGER: {
            const qint64 integer = bitsOf(cell);
            // A numeric value matches across number types: 12 finds both the integer 12 and the
            // real 12.0.
            if (needle.isInteger)
                return integer == needle.integer;
            if (needle.isReal)
                return static_cast<double>(integer) == needle.real;
            // Reached by prefix searches and by values that are no number; the prefix "12" finds
            // 1234.
            return textMatches(QByteArray::number(integer));
        }
        case SQLITE_FLOAT: {
            const double d = std::bit_cast<double>(bitsOf(cell));
            if (needle.isInteger)
                return d == static_cast<double>(needle.integer);
            if (needle.isReal)
                return d == needle.real;
            return textMatches(realText(d));
        }
        case SQLITE_TEXT:
        case SQLITE_BLOB:
            // Stored text is compared as text even when the value is a number, so 12 finds "12"
            // but not "12.0".
            return textMatches(QByteArrayView(blob + cell.offset, cell.size()));
        default: // SQL NULL equals nothing and begins with nothing
            return false;
        }
    };

    // From before the first row, position -1, the search starts at row 0.
    for (qsizetype row = std::max<qsizetype>(m_pos, 0); row < m_rows; ++row) {
        if (hit(m_cells[static_cast<size_t>(row * columns + col)])) {
            m_pos = row;
            return true;
        }
    }
    m_pos = m_rows;
    return false;
}

QVariant Recordset::Field(const QString& column) const
{
    requireOpen();
    // The column is looked up before the row is checked, so an unknown name is reported even at
    // EOF.
    const int col = columnIndex(column);
    if (m_rows == 0 || m_pos < 0 || m_pos >= m_rows)
        ThrowNoCurrentRecord();
    return value(m_pos, col);
}

void Recordset::requireOpen() const
{
    if (!m_open)
        RecordsetErrors::ThrowObjectClosed();
}

int Recordset::columnIndex(const QString& column) const
{
    for (int i = 0; i < m_columns.size(); ++i) {
        if (m_columns.at(i).compare(column, Qt::CaseInsensitive) == 0)
            return i;
    }
    RecordsetErrors::ThrowUnknownColumn(column);
}

qint64 Recordset::bitsOf(const Cell& cell) const
{
    qint64 bits;
    // Copied rather than read through a pointer, because values are packed without padding: after
    // a text of 5 bytes a number starts at offset 5. The size is fixed, since the cell of a number
    // states length 0.
    std::memcpy(&bits, m_blob.constData() + cell.offset, sizeof bits);
    return bits;
}

QVariant Recordset::value(qsizetype row, int col) const
{
    // Cells lie row by row: with 3 columns, row 2 and column 1 is cell 7.
    const Cell& cell = m_cells[static_cast<size_t>(row * m_columns.size() + col)];
    switch (cell.type()) {
    case SQLITE_INTEGER:
        return QVariant(static_cast<qlonglong>(bitsOf(cell)));
    case SQLITE_FLOAT:
        return QVariant(std::bit_cast<double>(bitsOf(cell)));
    case SQLITE_TEXT:
        return QVariant(QString::fromUtf8(m_blob.constData() + cell.offset, cell.size()));
    case SQLITE_BLOB:
        return QVariant(m_blob.mid(cell.offset, cell.size()));
    default:
        return QVariant();
    }
}

void Recordset::load()
{
    // Reads into fresh storage, so that a failed requery leaves the rows read before.
    QStringList columns;
    sqlite3_stmt* stmt = m_conn->prepareRows(m_sql, m_params, columns);
    const int columnCount = static_cast<int>(columns.size());

    std::vector<Cell> cells;
    // The byte buffer grows by doubling and is filled by memcpy: far cheaper per value than
    // QByteArray::append.
    QByteArray blob;
    blob.resize(64 * 1024);
    char* blobData = blob.data();
    qsizetype blobUsed = 0;
    qsizetype rows = 0;
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        for (int c = 0; c < columnCount; ++c) {
            // Asked before the value is fetched, as a conversion could change the answer.
            const int type = sqlite3_column_type(stmt, c);
            const void* data = nullptr;
            qint64 number = 0;
            qsizetype size = 0;
            switch (type) {
            case SQLITE_INTEGER:
                number = sqlite3_column_int64(stmt, c);
                data = &number;
                size = sizeof number;
                break;
            case SQLITE_FLOAT:
                // The double's bits travel unchanged in the integer; value and Find turn them back
                // with the reverse cast.
                number = std::bit_cast<qint64>(sqlite3_column_double(stmt, c));
                data = &number;
                size = sizeof number;
                break;
            case SQLITE_TEXT:
            case SQLITE_BLOB:
                // The pointer first, then the byte count of that form.
                data = type == SQLITE_TEXT ? sqlite3_column_text(stmt, c) : sqlite3_column_blob(stmt, c);
                size = sqlite3_column_bytes(stmt, c);
                break;
            // SQL NULL adds no bytes but still gets a cell, otherwise later cells would shift out
            // of their columns.
            default:
                break;
            }
            // Checked before the narrowing casts below, which would silently cut a larger offset
            // or length.
            if (blobUsed + size > kMaxBytes || size > kMaxValueBytes) {
                sqlite3_finalize(stmt);
                throw DbError(SQLITE_TOOBIG, QStringLiteral("string or blob too big"));
            }
            if (blobUsed + size > blob.size()) {
                // Doubling alone may not be enough: with 60000 bytes used of 65536, a value of
                // 200000 needs 260000, more than 131072. Resizing can move the buffer, so the
                // pointer is fetched again.
                blob.resize(std::max(2 * blob.size(), blobUsed + size));
                blobData = blob.data();
            }
            // SQLite's pointers last only until the next step, so the bytes are copied now. NULL
            // and empty values have nothing to copy and may have no pointer.
            if (size > 0)
                std::memcpy(blobData + blobUsed, data, static_cast<size_t>(size));
            // Numbers keep their 8 bytes but count as no text.
            const qsizetype shownSize = type == SQLITE_TEXT || type == SQLITE_BLOB ? size : 0;
            // The offset is where the bytes were just written, so it is taken before blobUsed
            // advances. A text of 5 bytes, type 3, packs into 5 * 8 + 3 = 43.
            const Cell cell { static_cast<quint32>(blobUsed),
                static_cast<quint32>(shownSize) << 3 | static_cast<quint32>(type) };
            blobUsed += size;
            cells.push_back(cell);
        }
        ++rows;
    }
    if (rc != SQLITE_DONE) {
        // Built before the statement is finalized, while the handle still holds the message of
        // this failure.
        const DbError error(rc & 0xff, QString::fromUtf8(sqlite3_errmsg(m_conn->handle())));
        sqlite3_finalize(stmt);
        throw error;
    }
    sqlite3_finalize(stmt);
    cells.shrink_to_fit();
    // Cuts the buffer to the bytes in use and gives back the spare room left by doubling.
    blob.truncate(blobUsed);
    blob.squeeze();

    // Nothing of the set has changed up to here; columns, cells, bytes and row count must be
    // replaced together, because cell positions depend on all of them.
    m_columns = std::move(columns);
    m_cells = std::move(cells);
    m_blob = std::move(blob);
    m_rows = rows;
    m_pos = 0;
}
