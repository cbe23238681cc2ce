#include "start/VarsFormats.h"

#include "platform/text/GreekLocale.h"

#include <QVarLengthArray>

namespace Vars {

namespace {

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool allDigits(QStringView text)
{
    for (QChar c : text) {
        if (!isDigit(c))
            return false;
    }
    return true;
}

QString leftFilled(const QString& text, int width, QChar fill)
{
    return text.size() < width ? QString(width - text.size(), fill) + text : text;
}

} // namespace

QString NzTrim(const QVariant& value)
{
    if (value.isNull())
        return QString();
    return TrimBlanks(value.toString());
}

QString NzZero(const QVariant& value)
{
    if (value.isNull())
        return QStringLiteral(u"0");
    return value.toString();
}

QString TrimBlanks(const QString& text)
{
    const QStringView trimmed = GreekLocale::TrimSpaces(text);
    // A text without blanks at its ends is shared, not copied.
    return trimmed.size() == text.size() ? text : trimmed.toString();
}

QString FoldAccents(const QString& text)
{
    QString result = TrimBlanks(text);
    if (result.isEmpty())
        return result;

    // Accented vowel, small and capital, and the plain small vowel that replaces both.
    struct Fold
    {
        char16_t small;
        char16_t capital;
        char16_t plain;
    };
    static constexpr Fold folds[] = {
        { u'ά', u'Ά', u'α' },
        { u'έ', u'Έ', u'ε' },
        { u'ό', u'Ό', u'ο' },
        { u'ί', u'Ί', u'ι' },
        { u'ή', u'Ή', u'η' },
        { u'ύ', u'Ύ', u'υ' },
        { u'ώ', u'Ώ', u'ω' },
    };
    for (const Fold& f : folds) {
        result.replace(QChar(f.small), QChar(f.plain));
        result.replace(QChar(f.capital), QChar(f.plain));
    }
    return result;
}

QString ToCapitals(const QString& text)
{
    QString result = text;
    for (QChar& c : result) {
        // QChar::toUpper maps one UTF-16 unit to one; ΐ and ΰ have no single capital and
        // are answered unchanged.
        c = c.toUpper();
    }
    return result;
}

QString FoldedCapitals(const QString& text)
{
    return ToCapitals(FoldAccents(text));
}

QString PadNumber(const QString& value, short width, bool whole)
{
    QString text = TrimBlanks(value);
    if (!whole)
        text = GreekNumber(text);
    text.remove(QLatin1Char('.'));
    text.remove(QLatin1Char(','));
    return leftFilled(text, width, QLatin1Char('0'));
}

QString PadText(const QString& value, short width, bool leftAligned)
{
    const QString text = TrimBlanks(value);
    if (text.size() >= width)
        return text;
    const QString blanks(width - text.size(), QLatin1Char(' '));
    return leftAligned ? text + blanks : blanks + text;
}

QString DateDigits(const QString& value)
{
    QString text = TrimBlanks(value);
    if (text.isEmpty())
        return QString(8, QLatin1Char(' '));
    text.remove(QLatin1Char('/'));
    return leftFilled(text, 8, QLatin1Char('0'));
}

QString FormatAmount(const QString& value, int width, bool unaligned)
{
    const QString text = GreekNumber(TrimBlanks(value));
    return unaligned ? text : leftFilled(text, width, QLatin1Char(' '));
}

QString WrapLine(const QString& text, bool shortIndent)
{
    constexpr qsizetype lineLength = 60;
    constexpr qsizetype earliestBreak = 45;
    if (text.size() <= lineLength)
        return text;

    // Break after the last blank within the first 60 characters, but never before
    // character 45; positions count from 1, so the index of the blank plus one.
    const qsizetype blank = text.lastIndexOf(QLatin1Char(' '), lineLength - 1);
    const qsizetype breakPos = (blank < 0 || blank + 1 < earliestBreak) ? earliestBreak : blank + 1;

    const QString indent(shortIndent ? 17 : 27, QLatin1Char(' '));
    return text.left(breakPos) + QStringLiteral(u"\r\n") + indent + text.mid(breakPos);
}

namespace {

// Appends the Greek number format of a trimmed amount text; false, with nothing appended,
// when the text is no plain amount (an optional minus, digits, an optional decimal comma
// with digits).
bool appendGreekNumber(QString& to, QStringView text)
{
    QStringView rest(text);
    const bool negative = rest.startsWith(QLatin1Char('-'));
    if (negative)
        rest = rest.mid(1);
    const qsizetype comma = rest.indexOf(QLatin1Char(','));
    const QStringView integerPart = comma < 0 ? rest : rest.left(comma);
    const QStringView fractionPart = comma < 0 ? QStringView() : rest.mid(comma + 1);
    if (integerPart.isEmpty() && fractionPart.isEmpty())
        return false;
    if (!allDigits(integerPart) || !allDigits(fractionPart))
        return false;

    // Exactly two decimals, rounding half up on the decimal digits themselves; the digits
    // are worked in one buffer with room for a carry on the left, so that an amount costs
    // no allocation of its own (the printouts format ten of them a row).
    const qsizetype count = integerPart.size() + 3;
    QVarLengthArray<char16_t, 64> digits(count);
    digits[0] = u'0';
    for (qsizetype i = 0; i < integerPart.size(); ++i)
        digits[1 + i] = integerPart[i].unicode();
    digits[count - 2] = fractionPart.size() > 0 ? fractionPart[0].unicode() : u'0';
    digits[count - 1] = fractionPart.size() > 1 ? fractionPart[1].unicode() : u'0';
    if (fractionPart.size() > 2 && fractionPart[2] >= QLatin1Char('5')) {
        for (qsizetype i = count - 1; i >= 0; --i) {
            if (digits[i] != u'9') {
                ++digits[i];
                break;
            }
            digits[i] = u'0';
        }
    }

    // The integer digits without leading zeros, at least one.
    qsizetype first = 0;
    while (first < count - 3 && digits[first] == u'0')
        ++first;
    const qsizetype integerDigits = count - 2 - first;
    const bool zero = integerDigits == 1 && digits[first] == u'0' && digits[count - 2] == u'0'
        && digits[count - 1] == u'0';

    // Group points every three digits from the right; a minus only in front of an amount that
    // is not zero once rounded.
    QVarLengthArray<char16_t, 64> out;
    out.reserve(integerDigits + integerDigits / 3 + 4);
    if (negative && !zero)
        out.append(u'-');
    for (qsizetype i = 0; i < integerDigits; ++i) {
        if (i > 0 && (integerDigits - i) % 3 == 0)
            out.append(u'.');
        out.append(digits[first + i]);
    }
    out.append(u',');
    out.append(digits[count - 2]);
    out.append(digits[count - 1]);
    to += QStringView(out.constData(), out.size());
    return true;
}

} // namespace

QString GreekNumber(const QString& value)
{
    QString result;
    if (!appendGreekNumber(result, GreekLocale::TrimSpaces(value)))
        return value;
    return result;
}

void AppendAmount(QString& to, QStringView value)
{
    const QStringView trimmed = GreekLocale::TrimSpaces(value);
    if (!appendGreekNumber(to, trimmed))
        to += trimmed;
}

} // namespace Vars
