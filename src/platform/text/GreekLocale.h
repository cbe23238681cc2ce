#pragma once

#include <QString>

/// The regional conversions of the Greek locale that the program relies on.
namespace GreekLocale {

/// The text without the spaces at both ends (other blanks stay).
QStringView TrimSpaces(QStringView text);

/// Whether a text, blanks around it ignored, reads as a number under the Greek settings:
/// digits with a sign before or after them, a decimal comma, group points, an exponent
/// introduced by E or D.
bool IsNumeric(const QString& text);

/// Whether a text reads as a real calendar date, day first, then month, then year.
bool IsDate(const QString& text);

/// The number read from the start of a text: leading blanks skipped, reading stops at the
/// first character that cannot continue a number; no leading number gives 0.
double Val(const QString& text);

} // namespace GreekLocale
