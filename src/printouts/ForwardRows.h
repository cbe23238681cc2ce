#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <cstdio>

// C's EOF macro would turn EOF() into "(-1)()"; see platform/db/Recordset.h.
#undef EOF

class Connection;
struct sqlite3_stmt;

/// The rows of one statement read forward: the statement is stepped as the reader moves and
/// only the current row is held, so that a printout of any length reads in constant memory.
/// Failures throw DbError.
class ForwardRows
{
public:
    ForwardRows() = default;
    ~ForwardRows();
    ForwardRows(const ForwardRows&) = delete;
    ForwardRows& operator=(const ForwardRows&) = delete;

    /// Opens on a complete statement text; the current row is the first one.
    void Open(const QString& sql, Connection& connection);
    void Close();
    bool IsOpen() const { return m_stmt != nullptr; }

    /// After the last row (an empty set is there at once).
    bool EOF() const { return m_eof; }
    void MoveNext();

    /// The position of a column by its name, compared case-insensitively; throws for an
    /// unknown column.
    int ColumnIndex(const QString& column) const;
    /// The value of a column of the current row; null for SQL NULL. Throws at the end.
    QVariant Field(int index) const;
    QVariant Field(const QString& column) const { return Field(ColumnIndex(column)); }
    /// Appends the text of a column of the current row with the blanks at both ends removed;
    /// a null column appends nothing. Reads the engine's text without building a value.
    void AppendTrimmed(int index, QString& text) const;
    /// Whether a column of the current row is SQL NULL.
    bool IsNull(int index) const;

private:
    void step();

    sqlite3_stmt* m_stmt = nullptr;
    QStringList m_columns;
    bool m_eof = true;
};
