#pragma once

#include "platform/db/Connection.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <cstdio>
#include <vector>

// C's EOF macro (from <cstdio>, which Qt and the standard library pull in) would turn the
// record set's EOF() into "(-1)()". <cstdio> is included above, so its include guard keeps it
// from defining the macro again later; code that needs C's value uses
// std::char_traits<char>::eof().
#undef EOF

/// How a find compares a field with its value.
enum class FindMatch {
    Equal, ///< the field equals the value (numbers as numbers, texts as texts)
    StartsWith, ///< the field's text begins with the value's text
};

/// A read-only, ordered view of a statement's rows with a current position. All rows are
/// read when it opens; Requery reads them again with the same statement.
class Recordset
{
public:
    Recordset() = default;
    ~Recordset();
    Recordset(const Recordset&) = delete;
    Recordset& operator=(const Recordset&) = delete;

    /// Opens on a statement text with parameters; the current row is the first one.
    void Open(const QString& sql, Connection& connection, const QVariantList& params = {});
    void Close();
    ObjectState State() const;
    void Requery();

    /// Before the first row / after the last row. An empty set is at both.
    bool BOF() const;
    bool EOF() const;

    /// A move from BOF backwards or from EOF forwards, and MoveFirst or MoveLast on an empty
    /// set, throw DbError 3021.
    void MoveFirst();
    void MoveNext();
    void MovePrevious();
    void MoveLast();

    /// Searches forward from the current row (included) for the first row whose column
    /// matches; found: that row is current and true; else the set is at its end, false.
    bool Find(const QString& column, FindMatch match, const QVariant& value);

    /// The value of a column of the current row (name compared case-insensitively); null
    /// for SQL NULL. Throws DbError at BOF/EOF or for an unknown column.
    QVariant Field(const QString& column) const;

    int RecordCount() const { return static_cast<int>(m_rows); }
    QStringList ColumnNames() const { return m_columns; }

private:
    void load();
    void requireOpen() const;
    int columnIndex(const QString& column) const;
    QVariant value(qsizetype row, int col) const;

    Connection* m_conn = nullptr;
    QString m_sql;
    QVariantList m_params;
    bool m_open = false;
    QStringList m_columns;
    // Every value of every row, kept as its type and a slice of one byte buffer so that
    // opening costs little beyond the statement itself; fields become QVariants on reading.
    // A cell takes 8 bytes: the rows of a large declaration cost little more than their texts.
    struct Cell
    {
        quint32 offset; // into m_blob: the text or blob bytes, or the 8 bytes of a number
        quint32 sizeAndType; // byte count in the high bits, SQLite's fundamental type in the low 3
        int type() const { return static_cast<int>(sizeAndType & 7u); }
        int size() const { return static_cast<int>(sizeAndType >> 3); }
    };
    qint64 bitsOf(const Cell& cell) const; // the 8 bytes of an integer or a real
    std::vector<Cell> m_cells;
    QByteArray m_blob;
    qsizetype m_rows = 0;
    qsizetype m_pos = 0; // -1: BOF, m_rows: EOF
};
