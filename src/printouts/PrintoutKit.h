#pragma once

#include "Roads.h"
#include "platform/Failure.h"
#include "platform/db/ForwardRecordset.h"

#include <QString>
#include <QVariant>
#include <span>
#include <vector>

/// What the printouts share: the page-text pieces, the value forms, the row blocks as
/// tables and the descriptions of the two kinds' pages.
namespace Printouts {

/// Appends one line and its line end.
inline void Line(QString& page, const QString& text)
{
    page += text;
    page += QStringLiteral("\r\n");
}
/// Appends the pieces of one line and its line end, without building the line first.
template <class... Pieces> void LineOf(QString& page, const Pieces&... pieces)
{
    ((page += QStringView(pieces)), ...);
    page += QStringView(u"\r\n");
}
/// n blanks (at most 100) as a view.
inline QStringView BlankView(int n)
{
    static const QString blanks(100, QLatin1Char(' '));
    return QStringView(blanks).left(n);
}
/// Appends n empty lines.
inline void Empty(QString& page, int n = 1)
{
    for (int i = 0; i < n; ++i)
        page += QStringLiteral("\r\n");
}
/// Appends n blanks.
inline QString Blanks(int n)
{
    return QString(n, QLatin1Char(' '));
}

/// The head row of a declaration as the printouts read it: every value is checked before it
/// prints (stored text in valid UTF-8 without control characters) and the longest one is
/// remembered, for the failure that refuses a document too wide to read.
class StoredHead
{
public:
    /// Opens the head of DeclId; a missing head is the program's own failure.
    void Open(const char16_t* table, Roads::Kind kind);
    /// Closes the head when it is open; the remembered longest value stays.
    void Close();

    /// The column's value (null for SQL NULL); throws the program's failure naming the field
    /// when the stored text cannot be printed as it is.
    QVariant Field(const QString& column) const;

    /// The longest value read so far: its field as the window names it, and the value.
    QString LongestField() const;
    const QString& LongestValue() const { return m_longestValue; }

private:
    ForwardRecordset m_head;
    Roads::Kind m_kind = Roads::Kind::Ordinary;
    mutable QString m_longestColumn;
    mutable QString m_longestValue;
};

/// The widest line of a document and the stored value behind it: what names the field and
/// the row when the document is too wide to be read.
struct WidestLine
{
    int width = 0;
    QString field;
    QString value;
    QString owner;

    /// Takes the widest line of a text built from the head alone, owned by the head's longest
    /// value.
    void ConsiderHead(QStringView text, const StoredHead& head);
    /// The program's failure that refuses the document.
    Failure Refusal() const;
};

/// The widest line of a text in characters, its trailing blanks left out.
int WidestLineOf(QStringView text);

/// Lines 1 to 6 of a later or closing page: four empty lines, the page line (blanks, then
/// "Σελίδα: p από N") and an empty line.
void PageHead(QString& page, int blanks, int number, int pages);
/// Lines 1 to 15 of a summary sheet: its title lines, the type, the branch of submission and
/// the employer text, each with the empty lines that follow it.
void SheetHead(QString& page, const QString& title, const QString& subtitle, const QString& type,
    const QString& branch, const QString& employer);

/// A column as stored: null prints as nothing, any other value untrimmed.
QString AsStored(const QVariant& value);
/// A day total right-aligned in 8 characters (null: "0").
QString Days8(const QVariant& value);
/// An amount total in the Greek number format, right-aligned in 16 characters (null: 0,00).
QString Amount16(const QVariant& value);
/// The employer's name, first name and father's name, each trimmed, joined by one blank
/// each and broken once with the 27-blank continuation when longer than 60 characters.
QString EmployerText(const StoredHead& head, const QString& nameColumn);
/// "p από N".
QString PageOf(int page, int pages);
/// The word of a construction type code: "ΕΚΤΑΚΤΗ" for "02", "ΕΠΑΝΥΠΟΒΟΛΗ" for "03",
/// "ΚΑΝΟΝΙΚΗ" for every other code.
QString TypeWord(const QString& code);
/// The construction branch code: trimmed and zero-filled to 3 digits.
QString BranchCode(const QVariant& value);

/// How the value of a row line is made from its columns.
enum class Cell {
    None, ///< the label alone
    Trimmed, ///< the column trimmed
    Amount, ///< the column in the Greek number format at its own length
    YesNo, ///< "ΝΑΙ" when the column reads as the number 1, "ΟΧΙ" for any other number
    Married, ///< "ΕΓΓΑΜΟΣ" when the column is "1", else "ΑΓΑΜΟΣ"
    Pair, ///< two trimmed columns with a joining text between them
};

/// One line of a row block: a label of 24 characters and its value.
struct RowLine
{
    const char16_t* label;
    Cell cell;
    const char16_t* column = nullptr;
    const char16_t* joiner = nullptr;
    const char16_t* column2 = nullptr;
};

/// The values of the head that the later pages repeat, read once before page 1.
struct KeptHead
{
    QString ame;
    QString amoe;
    QString afm;
    QString periodFrom;
    QString periodTo;
    QString typeCode;
    QString stopDate;
};

/// The full printout of a kind.
struct FullKind
{
    const char16_t* employersTable;
    const char16_t* employeesTable;
    const char16_t* order; ///< the ORDER BY list of the rows, ties last by row_num
    const char16_t* typeColumn;
    Roads::Kind kind;
    /// Reads the values that the later pages repeat (the type code and the stop date aside).
    void (*keep)(const StoredHead& head, KeptHead& kept);
    /// Lines 1 to the last before the first row block of page 1.
    void (*headerBlock)(QString& page, const StoredHead& head, const KeptHead& kept, int pages);
    std::span<const RowLine> rowBlock;
    const char16_t* endOfFirstRow; ///< what follows the last line of the row block on page 1
    const char16_t* endOfLaterRow; ///< what follows the last line of a row block on a later page
    /// Lines 1 to 9 of every later page.
    void (*continuation)(QString& page, const KeptHead& kept, int number, int pages);
    /// Lines 1 to 8 of the closing page.
    void (*closingHead)(QString& page, const KeptHead& kept, int pages);
    int emptiesBeforeStop; ///< the empty lines between the closing head and the stop statement
    const char16_t* stopTitle;
};

/// The summary sheet of a kind.
struct SummaryKind
{
    const char16_t* employersTable;
    Roads::Kind kind;
    /// Reads the values that the sheet keeps apart, before the printer is set up.
    void (*keep)(const StoredHead& head, KeptHead& kept);
    /// The whole page up to the statement block.
    void (*page)(QString& page, const StoredHead& head, const KeptHead& kept);
};

extern const FullKind kOrdinaryFull;
extern const FullKind kConstructionFull;
extern const SummaryKind kOrdinarySummary;
extern const SummaryKind kConstructionSummary;

/// The row block of the current row: its lines joined by CR LF, the last without a line end.
class RowBlock
{
public:
    /// Resolves the columns of the lines on the open rows.
    RowBlock(std::span<const RowLine> lines, const ForwardRecordset& rows, Roads::Kind kind);
    /// Appends the block and keeps the widest of its lines in widest. A stored value that cannot
    /// be printed as it is throws the program's failure naming its field and its row.
    void AppendTo(QString& page, const ForwardRecordset& rows, WidestLine& widest) const;

private:
    [[noreturn]] void refuseNumber(
        const ForwardRecordset& rows, const char16_t* column, const QString& value) const;
    QString owner(const ForwardRecordset& rows) const;
    void appendChecked(const ForwardRecordset& rows, int index, const char16_t* column, QString& text) const;

    std::span<const RowLine> m_lines;
    Roads::Kind m_kind;
    std::vector<QString> m_labels;
    std::vector<int> m_first;
    std::vector<int> m_second;
    int m_insuredId;
    int m_surname;
    mutable QString m_scratch; // the trimmed text of an amount or a yes/no value
};

} // namespace Printouts
