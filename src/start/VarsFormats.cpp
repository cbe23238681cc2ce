#include "start/VarsFormats.h"

#include "platform/text/GreekLocale.h"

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

// Adds one to a string of decimal digits, growing it by a digit on the left when needed.
QString incremented(QString digits)
{
    for (qsizetype i = digits.size() - 1; i >= 0; --i) {
        if (digits[i] != QLatin1Char('9')) {
            digits[i] = QChar(digits[i].unicode() + 1);
            return digits;
        }
        digits[i] = QLatin1Char('0');
    }
    return QLatin1Char('1') + digits;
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
    return GreekLocale::TrimSpaces(text).toString();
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

QString GreekNumber(const QString& value)
{
    // A plain amount: an optional minus, digits, an optional decimal comma with digits.
    const QString text = TrimBlanks(value);
    QStringView rest(text);
    const bool negative = rest.startsWith(QLatin1Char('-'));
    if (negative)
        rest = rest.mid(1);
    const qsizetype comma = rest.indexOf(QLatin1Char(','));
    const QStringView integerPart = comma < 0 ? rest : rest.left(comma);
    const QStringView fractionPart = comma < 0 ? QStringView() : rest.mid(comma + 1);
    if (integerPart.isEmpty() && fractionPart.isEmpty())
        return value;
    if (!allDigits(integerPart) || !allDigits(fractionPart))
        return value;

    // Exactly two decimals, rounding half up on the decimal digits themselves.
    QString digits = integerPart.toString() + fractionPart.left(2).toString();
    digits += QString(2 - qMin<qsizetype>(fractionPart.size(), 2), QLatin1Char('0'));
    if (fractionPart.size() > 2 && fractionPart[2] >= QLatin1Char('5'))
        digits = incremented(digits);

    QString integerDigits = digits.left(digits.size() - 2);
    const QString decimals = digits.right(2);
    while (integerDigits.size() > 1 && integerDigits.front() == QLatin1Char('0'))
        integerDigits.remove(0, 1);
    if (integerDigits.isEmpty())
        integerDigits = QStringLiteral(u"0");

    // Group points every three digits from the right.
    QString grouped;
    const qsizetype n = integerDigits.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0)
            grouped += QLatin1Char('.');
        grouped += integerDigits[i];
    }

    // A minus only in front of an amount that is not zero once rounded.
    const bool zero = integerDigits == QLatin1String("0") && decimals == QLatin1String("00");
    return (negative && !zero ? QStringLiteral(u"-") : QString()) + grouped + QLatin1Char(',') + decimals;
}

} // namespace Vars
