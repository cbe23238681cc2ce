#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringView>

/// Tests of stored texts that an output writes or prints as they are.
namespace StoredText {

/// Decodes UTF-8 strictly: an invalid or incomplete sequence answers false, never a
/// replacement character or a dropped tail.
bool Decode(QByteArrayView utf8, QString& text);

/// Whether a character is a control character (U+0000 to U+001F, U+007F to U+009F).
constexpr bool IsControl(char32_t c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

/// The position of the first control character of a text, or -1.
qsizetype FirstControl(QStringView text);

/// A character's code as "U+0009", at least four hexadecimal digits.
QString CodePoint(char32_t c);

} // namespace StoredText
