#include "platform/text/GreekLocale.h"

#include <QDate>

namespace GreekLocale {

QStringView TrimSpaces(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin] == QLatin1Char(' '))
        ++begin;
    while (end > begin && text[end - 1] == QLatin1Char(' '))
        --end;
    return text.mid(begin, end - begin);
}

namespace {

// Only the ASCII digits count: a text box may hold other Unicode digits, which the
// regional conversions never read as numbers.
bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool isSign(QChar c)
{
    return c == QLatin1Char('+') || c == QLatin1Char('-');
}

bool isExponentMark(QChar c)
{
    const QChar u = c.toUpper();
    return u == QLatin1Char('E') || u == QLatin1Char('D');
}

// Reads a run of 1 to maxCount digits at pos; answers the count read (0: none) and the value.
qsizetype readDigits(QStringView text, qsizetype pos, qsizetype maxCount, int& value)
{
    qsizetype n = 0;
    value = 0;
    while (pos + n < text.size() && isDigit(text[pos + n]) && n < maxCount) {
        value = value * 10 + (text[pos + n].unicode() - u'0');
        ++n;
    }
    return n;
}

} // namespace

bool IsNumeric(const QString& text)
{
    const QStringView t = TrimSpaces(text);
    qsizetype i = 0;
    const qsizetype n = t.size();

    bool leadingSign = false;
    if (i < n && isSign(t[i])) {
        leadingSign = true;
        ++i;
    }

    // Integer part: digits, with group points allowed only between two digits.
    qsizetype mantissaDigits = 0;
    while (i < n) {
        if (isDigit(t[i])) {
            ++mantissaDigits;
            ++i;
        } else if (t[i] == QLatin1Char('.') && i > 0 && isDigit(t[i - 1]) && i + 1 < n && isDigit(t[i + 1])) {
            ++i;
        } else {
            break;
        }
    }

    // Fraction after the decimal comma.
    if (i < n && t[i] == QLatin1Char(',')) {
        ++i;
        while (i < n && isDigit(t[i])) {
            ++mantissaDigits;
            ++i;
        }
    }
    if (mantissaDigits == 0)
        return false;

    // Exponent: E or D, an optional sign, at least one digit.
    if (i < n && isExponentMark(t[i])) {
        ++i;
        if (i < n && isSign(t[i]))
            ++i;
        qsizetype expDigits = 0;
        while (i < n && isDigit(t[i])) {
            ++expDigits;
            ++i;
        }
        if (expDigits == 0)
            return false;
    }

    // A sign may also follow the number, but a number carries one sign at most.
    if (i < n && isSign(t[i]) && !leadingSign)
        ++i;

    return i == n;
}

bool IsDate(const QString& text)
{
    const QStringView t = TrimSpaces(text);
    qsizetype pos = 0;
    int day = 0;
    int month = 0;
    int year = 0;

    const qsizetype dayDigits = readDigits(t, pos, 2, day);
    if (dayDigits == 0)
        return false;
    pos += dayDigits;

    if (pos >= t.size())
        return false;
    const QChar separator = t[pos];
    if (separator != QLatin1Char('/') && separator != QLatin1Char('-') && separator != QLatin1Char('.'))
        return false;
    ++pos;

    const qsizetype monthDigits = readDigits(t, pos, 2, month);
    if (monthDigits == 0)
        return false;
    pos += monthDigits;

    // Both separators must be the same character.
    if (pos >= t.size() || t[pos] != separator)
        return false;
    ++pos;

    const qsizetype yearDigits = readDigits(t, pos, 4, year);
    pos += yearDigits;
    if (pos != t.size())
        return false;
    if (yearDigits == 2) {
        // The regional two-digit year window: 00-29 are this century, 30-99 the last one.
        year += year < 30 ? 2000 : 1900;
    } else if (yearDigits != 4 || year < 100) {
        // The platform's calendar begins with the year 100.
        return false;
    }

    return QDate::isValid(year, month, day);
}

double Val(const QString& text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && text[i] == QLatin1Char(' '))
        ++i;

    // The longest leading piece that reads as a number, copied in the C form for conversion.
    QString number;
    if (i < n && isSign(text[i]))
        number += text[i++];

    qsizetype digits = 0;
    while (i < n && isDigit(text[i])) {
        number += text[i++];
        ++digits;
    }
    // The decimal separator of the value is always the point, whatever the region; a comma
    // ends the number.
    if (i < n && text[i] == QLatin1Char('.')) {
        number += QLatin1Char('.');
        ++i;
        while (i < n && isDigit(text[i])) {
            number += text[i++];
            ++digits;
        }
    }
    if (digits == 0)
        return 0.0;

    // An exponent continues the number only when a digit follows the mark (and its sign).
    if (i < n && isExponentMark(text[i])) {
        qsizetype j = i + 1;
        QString exponent = QStringLiteral(u"e");
        if (j < n && isSign(text[j]))
            exponent += text[j++];
        if (j < n && isDigit(text[j])) {
            while (j < n && isDigit(text[j]))
                exponent += text[j++];
            number += exponent;
        }
    }

    bool ok = false;
    const double value = number.toDouble(&ok);
    return ok ? value : 0.0;
}

} // namespace GreekLocale
