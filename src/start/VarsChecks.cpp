/*
 * Checks the text of input fields and reports the first rule that is broken. Each check trims the
 * value, runs its tests in a fixed order and leaves through fail, which shows the message and
 * gives the false that the check returns. The order matters because it decides which message a
 * text with several faults gets. The checks keep no state and hand back no trimmed text, so a
 * caller still holds the value as typed.
 */
#include "start/VarsChecks.h"

#include "platform/text/GreekLocale.h"
#include "platform/ui/MsgBox.h"
#include "start/VarsFormats.h"

namespace Vars {

namespace {

// The field name set between fixed pieces. The "To" of these messages is written with
// the Latin letters T and o, and stays so.
QString fieldMessage(const QString& fieldName, const QString& tail)
{
    return QStringLiteral(u"ΠΡΟΣΟΧΗ!! To πεδίο '") + fieldName + tail;
}

// Returning false from here lets a check show its message and stop in one return statement.
bool fail(const QString& message)
{
    MsgBox(message);
    return false;
}

// Looks for D as well as E, in both cases, so "1E3" and "2d4" are both caught.
bool hasExponentLetter(const QString& text)
{
    for (QChar c : text) {
        if (c == QLatin1Char('E') || c == QLatin1Char('e') || c == QLatin1Char('D') || c == QLatin1Char('d'))
            return true;
    }
    return false;
}

bool isOperator(QChar c)
{
    return c == QLatin1Char('/') || c == QLatin1Char('*') || c == QLatin1Char('+') || c == QLatin1Char('-');
}

bool endsWithOperator(const QString& text)
{
    // The emptiness test must come first, because back() may not be called on an empty QString;
    // front() below has the same condition.
    return !text.isEmpty() && isOperator(text.back());
}

bool beginsWithOperator(const QString& text)
{
    return !text.isEmpty() && isOperator(text.front());
}

// A two-character piece of a date box that must be a number not above the limit.
bool pieceWithin(const QString& piece, int limit)
{
    // Only the upper limit is tested here, and Val is reached only for a piece that IsNumeric
    // accepts.
    return GreekLocale::IsNumeric(piece) && GreekLocale::Val(piece) <= limit;
}

} // namespace

bool CheckAmount(const QString& value, const QString& fieldName, short maxDigits)
{
    const QString v = TrimBlanks(value);

    if (v.isEmpty())
        return fail(fieldMessage(fieldName, QStringLiteral(u"' πρέπει να συμπληρωθεί.")));

    const QString notNumeric = fieldMessage(fieldName, QStringLiteral(u"'  είναι αριθμητικό."));
    if (!GreekLocale::IsNumeric(v))
        return fail(notNumeric);
    // The numeric test reads exponents; an amount has none.
    if (hasExponentLetter(v))
        return fail(notNumeric);

    const QString mustBeNumeric = fieldMessage(fieldName, QStringLiteral(u"' πρέπει να είναι αριθμητικό."));
    if (endsWithOperator(v))
        return fail(mustBeNumeric);
    // This also refuses a signed amount: "-5" and "+5" both stop here, so an accepted amount never
    // starts with a sign.
    if (beginsWithOperator(v))
        return fail(mustBeNumeric);

    if (v.contains(QLatin1Char('.'))) {
        return fail(QStringLiteral(u"ΠΡΟΣΟΧΗ!! Τα δεκαδικό μέρος χωρίζεται με ',' και δεν επιτρέπεται να "
                                   u"βάζετε τελείες στον αριθμό."));
    }

    // The decimals are the characters after the first comma. For "1234,56" the comma is at index 4
    // and the size is 7, so 7 - 4 - 1 = 2 passes; "12,345" gives 3 and is refused.
    const qsizetype comma = v.indexOf(QLatin1Char(','));
    if (comma >= 0 && v.size() - comma - 1 > 2)
        return fail(
            QStringLiteral(u"ΠΡΟΣΟΧΗ!! Δεν επιτρέπεται να βάζετε περισσότερα απο δύο δεκαδικά ψηφία."));

    // Characters are counted, not value, so leading zeros use up places: "0012" has length 4 and
    // fails a maxDigits of 3.
    const qsizetype integerLength = comma >= 0 ? comma : v.size();
    if (integerLength > maxDigits) {
        return fail(QStringLiteral(u"ΠΡΟΣΟΧΗ!! Tο μήκος του ακέραιου μέρους του αριθμού δεν πρέπει να είναι "
                                   u"μεγαλύτερο απο ")
            + QString::number(maxDigits) + QStringLiteral(u" ψηφία."));
    }
    return true;
}

bool CheckInteger(const QString& value, const QString& fieldName, short digits, bool exact)
{
    const QString v = TrimBlanks(value);

    if (v.isEmpty())
        return fail(fieldMessage(fieldName, QStringLiteral(u"' πρέπει να συμπληρωθεί.")));
    if (!GreekLocale::IsNumeric(v))
        return fail(fieldMessage(fieldName, QStringLiteral(u"' είναι αριθμητικό.")));
    if (hasExponentLetter(v))
        return fail(fieldMessage(fieldName, QStringLiteral(u"'  είναι αριθμητικό.")));

    const QString mustBeInteger
        = fieldMessage(fieldName, QStringLiteral(u"' πρέπει να είναι ακέραιος αριθμός."));
    if (endsWithOperator(v))
        return fail(mustBeInteger);
    if (beginsWithOperator(v))
        return fail(mustBeInteger);
    if (v.contains(QLatin1Char('.')) || v.contains(QLatin1Char(',')))
        return fail(mustBeInteger);

    // The digits argument counts only when exact is true; otherwise any length passes. Leading
    // zeros count, so "007" satisfies an exact length of 3.
    if (exact && v.size() != digits) {
        return fail(fieldMessage(fieldName,
            QStringLiteral(u"' πρέπει να είναι έχει ") + QString::number(digits)
                + QStringLiteral(u" ψηφία.")));
    }
    return true;
}

bool CheckDate(const QString& value, const QString& fieldName)
{
    const QString v = TrimBlanks(value);
    // Day in characters 1-2, month in characters 4-5 of the "dd/mm/yyyy" box.
    const QString day = v.mid(0, 2);
    // Both pieces are cut by position, so the day needs its leading zero: "05/03/2024" gives "05"
    // and "03", but "5/3/2024" gives "5/" and "/2". The limits apply besides IsDate, so
    // "05/13/2024" is refused for month 13 whatever IsDate answers.
    const QString month = v.mid(3, 2);

    if (!GreekLocale::IsDate(v) || !pieceWithin(day, 31) || !pieceWithin(month, 12)) {
        return fail(QStringLiteral(u"ΛΑΘΟΣ!! H ημ/νία του πεδίου '") + fieldName
            + QStringLiteral(u"'  δεν είναι σωστή."));
    }
    return true;
}

// An empty value passes, and only the digits 0 to 9 are refused; other signs are not looked at.
bool CheckNoDigits(const QString& value, const QString& fieldName)
{
    const QString v = TrimBlanks(value);
    for (QChar c : v) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            return fail(QStringLiteral(u"Το πεδίο '") + fieldName
                + QStringLiteral(u"' περιέχει μη αποδεκτούς αριθμητικούς χαρακτήρες."));
        }
    }
    return true;
}

} // namespace Vars
