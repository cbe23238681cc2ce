#pragma once

#include "platform/db/Connection.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <cstdio>

// C's EOF macro would turn EOF() into "(-1)()"; see Recordset.h.
#undef EOF

/// A forward-only, read-only record set (the default cursor of a record set): it steps its
/// statement as it moves and holds only the current row, so that reading a declaration of any
/// size takes the memory of one row. Rows are read from the first to the last, once.
class ForwardRecordset
{
public:
    ForwardRecordset() = default;
    ~ForwardRecordset();
    ForwardRecordset(const ForwardRecordset&) = delete;
    ForwardRecordset& operator=(const ForwardRecordset&) = delete;

    /// Opens on a statement text with parameters and steps to the first row.
    void Open(const QString& sql, Connection& connection, const QVariantList& params = {});
    /// Finalises the statement. Closing a closed set throws DbError 3704.
    void Close();
    ObjectState State() const;

    /// BOF is true only for a set without rows; EOF after the last row.
    bool BOF() const;
    bool EOF() const;

    /// Steps to the next row; at EOF it throws DbError 3021. A failure of the engine while
    /// stepping throws its DbError and leaves the set at EOF.
    void MoveNext();

    /// The value of a column of the current row (name compared case-insensitively); null for
    /// SQL NULL. Throws DbError 3021 at EOF, 3265 for an unknown column.
    QVariant Field(const QString& column) const;

    /// The position of a column (case-insensitive name), for reading many rows by position;
    /// throws DbError 3265 for an unknown column. Needs no current row.
    int ColumnIndex(const QString& column) const;
    QVariant Field(int index) const;
    /// Whether the column of the current row is SQL NULL.
    bool IsNull(int index) const;
    /// The column's value as text, SQL NULL as the empty text, without a QVariant in between.
    QString Text(int index) const;
    /// The column's value as UTF-8 bytes, SQL NULL as no bytes; valid until the next move.
    QByteArrayView Utf8(int index) const;

    QStringList ColumnNames() const { return m_columns; }

private:
    void requireOpen() const;
    void requireRow(int index) const;
    void step();

    Connection* m_conn = nullptr;
    sqlite3_stmt* m_stmt = nullptr;
    QStringList m_columns;
    bool m_bof = false;
    bool m_eof = true;
};
