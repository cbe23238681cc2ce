#pragma once

#include "platform/db/ForwardRecordset.h"
#include "submission/SubmissionKind.h"

#include <QByteArray>
#include <QString>
#include <QStringDecoder>
#include <QStringEncoder>
#include <span>
#include <vector>

/// A value that would break its record: a submission file holds only lines of fixed width in
/// Windows-1253, so such a value ends the run instead of shifting, cutting or replacing.
struct RecordFault
{
    enum class What {
        TooLong, ///< longer than its field
        LineBreak, ///< holds a carriage return or a line feed
        NotInCodePage, ///< holds a character that Windows-1253 has no byte for
    };
    What what;
    QString column;
    int width;
    QString character; ///< the character, for NotInCodePage
};

/// Builds the lines of one record layout from the current row of a record set: each field
/// made from its column as its code says, the fields one after the other, the line in
/// Windows-1253 bytes without CR LF.
class RecordBuilder
{
public:
    /// Finds the columns of the fields among the record set's columns; a missing column
    /// throws DbError 3265.
    RecordBuilder(std::span<const RecordField> fields, const ForwardRecordset& rows);

    /// The record of the current row, valid until the next Build; throws RecordFault.
    const QByteArray& Build(const ForwardRecordset& rows);

    /// The text of one field from a stored value (null as the empty text), before the checks:
    /// the shared formats PadNumber, PadText and DateDigits.
    static QString FieldText(const RecordField& field, const QString& value);

private:
    // Writes a field into its place of the line. ASCII values and composed texts are written
    // straight from their bytes with the result of FieldText; others go through FieldText.
    void putField(size_t index, QByteArrayView value);
    bool putAscii(const RecordField& field, QByteArrayView value, char* out) const;
    bool putComposedText(const RecordField& field, QByteArrayView value, char* out);
    void putGeneral(const RecordField& field, QByteArrayView value, char* out);
    // Writes a text in Windows-1253, one byte per character.
    char* putEncoded(const RecordField& field, QStringView text, char* out);
    // The byte of a character as the library's Windows-1253 encoder gives it, asked once per
    // character and remembered; -1 for a character that the code page cannot hold.
    int byteOf(char16_t c)
    {
        const short known = m_bytes[c];
        return known != kNotAsked ? known : askEncoder(c);
    }
    int askEncoder(char16_t c);
    [[noreturn]] void fault(
        RecordFault::What what, const RecordField& field, const QString& character = {}) const;

    std::span<const RecordField> m_fields;
    int m_first; // position of the first field in the line
    std::vector<int> m_columns; // position of each field's column; -1 for a fixed field
    std::vector<char16_t> m_scratch;
    QByteArray m_line; // the line being built, every field in its place
    static constexpr short kNotAsked = -2;
    std::vector<short> m_bytes; // byteOf's answers by character
    QStringDecoder m_decoder;
};

/// A Windows-1253 encoder; throws Failure when the platform has none.
QStringEncoder Windows1253Encoder();
