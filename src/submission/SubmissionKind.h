#pragma once

#include "Roads.h"

#include <QString>
#include <QStringView>
#include <span>

/// How a field of a submission record is written.
enum class FieldCode {
    Fixed, ///< the literal text of the field
    N, ///< whole number or code: PadNumber, whole
    A, ///< amount in hundredths: PadNumber, amount
    T, ///< text, left-justified: PadText
    D, ///< date as ddmmyyyy, or eight blanks: DateDigits
    NOrBlanks, ///< N, but blanks when the value is empty after trimming
    Marital, ///< "2" when the stored value is "1" (married), "1" for anything else
};

/// One field of a record: its 1-based position in the line, its width, how it is written and
/// the column it comes from (for a fixed field, its literal text).
struct RecordField
{
    int position;
    int width;
    FieldCode code;
    QStringView source;
};

/// What the two kinds of submission file differ in: names, statements, record layouts and the
/// constants of the byte counter, the split test and the estimate.
struct SubmissionKind
{
    QStringView prefix; ///< "CSL" or "CSC"
    QStringView headTable;
    QStringView rowsTable;
    QStringView rowsOrder; ///< the ORDER BY list of the rows statement
    std::span<const RecordField> header; ///< record "1" from position 11 on (the header string)
    std::span<const RecordField> person; ///< record "2"
    std::span<const RecordField> insurance; ///< record "3"
    int record1Bytes; ///< with CR LF
    int record2Bytes;
    int record3Bytes;
    int splitMargin;
    int estimateBytesPerRow;
    int estimateFixedBytes;
};

/// The length of a record's text: the end of its last field.
constexpr int RecordLength(std::span<const RecordField> fields)
{
    return fields.back().position + fields.back().width - 1;
}

const SubmissionKind& SubmissionKindOf(Roads::Kind kind);

/// A file never reaches this size: the split test starts a new file before it would.
constexpr int kSubmissionSizeLimit = 1'400'000;
/// The width of the file label in front of the header string.
constexpr int kFileLabelWidth = 10;
