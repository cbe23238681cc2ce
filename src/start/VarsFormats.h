#pragma once

#include <QString>
#include <QVariant>

/// Readers of stored values and the shared text formats.
namespace Vars {

/// A stored value as text, trimmed; null gives the empty text.
QString NzTrim(const QVariant& value);
/// A stored value as text, untrimmed; null gives "0".
QString NzZero(const QVariant& value);

/// Trims blanks (spaces only) at both ends.
QString TrimBlanks(const QString& text);

QString FoldAccents(const QString& text);
/// Each character in its own single capital; a character whose capital is more than one
/// character (ΐ, ΰ) stays as it is. The one capitals function of every folded form.
QString ToCapitals(const QString& text);
/// The stored form of a name: trimmed, accents folded, in capitals.
QString FoldedCapitals(const QString& text);
QString PadNumber(const QString& value, short width, bool whole);
QString PadText(const QString& value, short width, bool leftAligned);
QString DateDigits(const QString& value);
QString FormatAmount(const QString& value, int width, bool unaligned);
QString WrapLine(const QString& text, bool shortIndent);

/// The Greek number format "##,##0.00" of an amount text, worked on the decimal digits
/// (no floating point). A text that is no number is answered unchanged.
QString GreekNumber(const QString& value);
/// Appends FormatAmount(value, 0, true) to a text, without building a text of its own.
void AppendAmount(QString& to, QStringView value);

} // namespace Vars
