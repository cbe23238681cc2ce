#pragma once

#include "platform/db/ForwardRecordset.h"
#include "submission/SubmissionKind.h"

#include <QByteArray>
#include <QString>
#include <QStringDecoder>
#include <QStringEncoder>
#include <span>
#include <vector>

/// A value that would break its record or that the institution cannot read: a submission
/// file holds only lines of fixed width in Windows-1253, numbers of digits and real dates, so
/// such a value ends the run instead of shifting, cutting or replacing.
struct RecordFault
{
    enum class What {
        TooLong, ///< longer than its field
        LineBreak, ///< holds a carriage return or a line feed
        Control, ///< holds another control character
        NotInCodePage, ///< holds a character that Windows-1253 has no byte for
        NotText, ///< stored bytes that are not valid UTF-8
        NotNumber, ///< a number or an amount field whose value is not one
        NotDate, ///< a date field whose value is no real date
    };
    What what;
    QString column;
    int width;
    char32_t character; ///< the character, for Control and NotInCodePage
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
    // straight from their bytes; others are decoded and composed first.
    void putField(size_t index, QByteArrayView value);
    void putAscii(const RecordField& field, QByteArrayView value, char* out) const;
    bool putComposedText(const RecordField& field, QByteArrayView value, char* out);
    void putGeneral(const RecordField& field, QByteArrayView value, char* out);
    // Faults the first character that no line may hold: a control character, or one that
    // Windows-1253 cannot hold.
    void checkCharacters(const RecordField& field, QStringView text);
    // Writes a checked text in Windows-1253, one byte per character.
    char* putEncoded(QStringView text, char* out);
    // The byte of a character as the library's Windows-1253 encoder gives it, asked once per
    // character and remembered; -1 for a character that the code page cannot hold.
    int byteOf(char16_t c)
    {
        const short known = m_bytes[c];
        return known != kNotAsked ? known : askEncoder(c);
    }
    int askEncoder(char16_t c);
    [[noreturn]] void fault(RecordFault::What what, const RecordField& field, char32_t character = 0) const;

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
