#pragma once

#include "platform/db/ForwardRecordset.h"
#include "platform/db/Recordset.h"
#include "platform/print/Printer.h"

#include <QString>
#include <QVariant>
#include <memory>
#include <span>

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
QString EmployerText(const Recordset& head, const QString& nameColumn);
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
    PageExtent extent; ///< the largest page the layouts produce
    /// Reads the values that the later pages repeat (the type code and the stop date aside).
    void (*keep)(const Recordset& head, KeptHead& kept);
    /// Lines 1 to the last before the first row block of page 1.
    void (*headerBlock)(QString& page, const Recordset& head, const KeptHead& kept, int pages);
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
    PageExtent extent;
    /// Reads the values that the sheet keeps apart, before the printer is set up.
    void (*keep)(const Recordset& head, KeptHead& kept);
    /// The whole page up to the statement block.
    void (*page)(QString& page, const Recordset& head, const KeptHead& kept);
};

extern const FullKind kOrdinaryFull;
extern const FullKind kConstructionFull;
extern const SummaryKind kOrdinarySummary;
extern const SummaryKind kConstructionSummary;

/// The widest line the layouts can produce: the longest employer text (names of 80, 30 and
/// 30 characters with their two joining blanks) breaks at its 45th character at the
/// earliest, and its rest follows the 27 blanks of the continuation.
constexpr int kWidestLine = 27 + (80 + 1 + 30 + 1 + 30) - 45;

/// The row block of the current row: its lines joined by CR LF, the last without a line end.
class RowBlock
{
public:
    /// Resolves the columns of the lines on the open rows.
    RowBlock(std::span<const RowLine> lines, const ForwardRecordset& rows);
    void AppendTo(QString& page, const ForwardRecordset& rows) const;

private:
    std::span<const RowLine> m_lines;
    std::vector<QString> m_labels;
    std::vector<int> m_first;
    std::vector<int> m_second;
    mutable QString m_scratch; // the trimmed text of an amount or a yes/no value
};

} // namespace Printouts
