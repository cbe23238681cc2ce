/*
 * Runs the four input checks of Vars against tables of values and judges both results of a check:
 * its bool answer and the message box it shows. Each row is a CheckCase that a TEST_P body hands
 * to one check, with kField as the field name; ExpectOutcome then compares answer and recorded
 * boxes with the row. The MsgRecorder is created before the check runs and read after it. Rows
 * that break two rules at once fix which message comes first, and a last test reads single letters
 * of the texts.
 */
#include "start/VarsChecks.h"

#include "support/MsgRecorder.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QString kField = u"ΚΩΔΙΚΟΣ ΒΕΜ"_s;

// The messages with the field name kField in place. "To" is Latin T and o, "Tο" a Latin T
// with a Greek ο, "H" of the date message a Latin H.
const QString kMustFill = u"ΠΡΟΣΟΧΗ!! To πεδίο 'ΚΩΔΙΚΟΣ ΒΕΜ' πρέπει να συμπληρωθεί."_s;
// This text and the next differ only in the number of blanks after the quoted field name. Texts
// are compared exactly, so the two must not be merged: CheckInteger shows the first for "1E3" and
// the second for "12a".
const QString kIsNumericTwoBlanks = u"ΠΡΟΣΟΧΗ!! To πεδίο 'ΚΩΔΙΚΟΣ ΒΕΜ'  είναι αριθμητικό."_s;
const QString kIsNumericOneBlank = u"ΠΡΟΣΟΧΗ!! To πεδίο 'ΚΩΔΙΚΟΣ ΒΕΜ' είναι αριθμητικό."_s;
const QString kMustBeNumeric = u"ΠΡΟΣΟΧΗ!! To πεδίο 'ΚΩΔΙΚΟΣ ΒΕΜ' πρέπει να είναι αριθμητικό."_s;
const QString kNoPoints = u"ΠΡΟΣΟΧΗ!! Τα δεκαδικό μέρος χωρίζεται με ',' και δεν επιτρέπεται να βάζετε "
                          u"τελείες στον αριθμό."_s;
const QString kTwoDecimals = u"ΠΡΟΣΟΧΗ!! Δεν επιτρέπεται να βάζετε περισσότερα απο δύο δεκαδικά ψηφία."_s;
// The limit is part of the text, so a row must name the same number twice: as the argument of the
// check and here.
QString integerTooLong(int maxDigits)
{
    return u"ΠΡΟΣΟΧΗ!! Tο μήκος του ακέραιου μέρους του αριθμού δεν πρέπει να είναι μεγαλύτερο απο "_s
        + QString::number(maxDigits) + u" ψηφία."_s;
}
const QString kMustBeInteger = u"ΠΡΟΣΟΧΗ!! To πεδίο 'ΚΩΔΙΚΟΣ ΒΕΜ' πρέπει να είναι ακέραιος αριθμός."_s;
QString wrongLength(int digits)
{
    return u"ΠΡΟΣΟΧΗ!! To πεδίο 'ΚΩΔΙΚΟΣ ΒΕΜ' πρέπει να είναι έχει "_s + QString::number(digits)
        + u" ψηφία."_s;
}
const QString kWrongDate = u"ΛΑΘΟΣ!! H ημ/νία του πεδίου 'ΚΩΔΙΚΟΣ ΒΕΜ'  δεν είναι σωστή."_s;
const QString kHasDigits = u"Το πεδίο 'ΚΩΔΙΚΟΣ ΒΕΜ' περιέχει μη αποδεκτούς αριθμητικούς χαρακτήρες."_s;

/// One call of a check: the value, its number argument (maxDigits or digits), exact, and the
/// message it must show (none: the check passes).
struct CheckCase
{
    QString value;
    // Largest count of integer digits for CheckAmount, wanted length for CheckInteger; the date
    // and no-digits tests do not pass it on.
    short number;
    // Passed on only by CheckIntegerTest: with true, ten digits against 9 are refused, with false
    // twenty digits pass.
    bool exact;
    // An empty text marks a passing row, so a failing row must always carry its message.
    QString message;
};

// The defaults describe a passing row. A failing row has to spell out number and exact, even where
// its check takes neither, to reach message.
CheckCase Case(const QString& value, short number = 0, bool exact = false, const QString& message = QString())
{
    return CheckCase { value, number, exact, message };
}

// GoogleTest finds this overload by argument-dependent lookup, so it must stay in the namespace of
// CheckCase.
void PrintTo(const CheckCase& c, std::ostream* os)
{
    ::PrintTo(c.value, os);
    *os << " (" << c.number << (c.exact ? ", exact" : "") << ")";
}

// A passing check shows nothing; a failing one shows exactly one OK box with the application
// title and answers false.
void ExpectOutcome(bool result, const MsgRecorder& rec, const QString& message)
{
    if (message.isEmpty()) {
        EXPECT_TRUE(result);
        EXPECT_TRUE(rec.boxes.empty()) << rec.lastText().toStdString();
        return;
    }
    EXPECT_FALSE(result);
    // Leaves this helper before boxes[0] is read when no box was recorded.
    ASSERT_EQ(rec.boxes.size(), 1u);
    EXPECT_EQ(rec.boxes[0].text, message);
    EXPECT_EQ(rec.boxes[0].style, MsgStyle::OkOnly);
    EXPECT_EQ(rec.boxes[0].title, u"Ξ.Ε.Λ."_s);
}

class CheckAmountTest : public ::testing::TestWithParam<CheckCase>
{
};

TEST_P(CheckAmountTest, ShowsFirstFailingTest)
{
    MsgRecorder rec;
    const CheckCase& c = GetParam();
    // The check runs while the arguments are evaluated, and rec goes in by reference, so
    // ExpectOutcome already sees the box of this call.
    ExpectOutcome(Vars::CheckAmount(c.value, kField, c.number), rec, c.message);
}

// The limit is inclusive and counts integer digits only: "1234567890,12" has ten of them and
// passes 10. Either side of the comma may be empty, and outer blanks do not matter.
INSTANTIATE_TEST_SUITE_P(Passing, CheckAmountTest,
    ::testing::Values(Case(u"1234567890,12"_s, 10), Case(u"1234567890"_s, 10), Case(u"0,5"_s, 10),
        Case(u",5"_s, 10), Case(u"12,"_s, 10), Case(u"  12,5 "_s, 10), Case(u"007"_s, 3)));

// The rows fix the order of tests: empty, not numeric, sign, points, decimals, length. "1234,567"
// with limit 3 has three decimals and four integer digits, and the decimals message wins.
INSTANTIATE_TEST_SUITE_P(Failing, CheckAmountTest,
    ::testing::Values(Case(u""_s, 10, false, kMustFill), Case(u"    "_s, 10, false, kMustFill),
        Case(u"abc"_s, 10, false, kIsNumericTwoBlanks), Case(u"12,5,3"_s, 10, false, kIsNumericTwoBlanks),
        Case(u"1E3"_s, 10, false, kIsNumericTwoBlanks), Case(u"1d2"_s, 10, false, kIsNumericTwoBlanks),
        Case(u"-1E3"_s, 10, false, kIsNumericTwoBlanks), // the exponent is tested before the sign
        Case(u"5-"_s, 10, false, kMustBeNumeric), Case(u"5+"_s, 10, false, kMustBeNumeric),
        Case(u"-5"_s, 10, false, kMustBeNumeric), Case(u"+5"_s, 10, false, kMustBeNumeric),
        Case(u"1.234,50"_s, 10, false, kNoPoints), Case(u"1.234"_s, 10, false, kNoPoints),
        Case(u"1.234,567"_s, 10, false, kNoPoints), // points are tested before decimals
        Case(u"12,345"_s, 10, false, kTwoDecimals),
        Case(u"1234,567"_s, 3, false, kTwoDecimals), // decimals are tested before the length
        Case(u"12345678901"_s, 10, false, integerTooLong(10)),
        Case(u"12345678901,5"_s, 10, false, integerTooLong(10)),
        Case(u"1234"_s, 3, false, integerTooLong(3))));

class CheckIntegerTest : public ::testing::TestWithParam<CheckCase>
{
};

TEST_P(CheckIntegerTest, ShowsFirstFailingTest)
{
    MsgRecorder rec;
    const CheckCase& c = GetParam();
    ExpectOutcome(Vars::CheckInteger(c.value, kField, c.number, c.exact), rec, c.message);
}

// Length is counted after trimming: " 012345678  " has twelve characters but nine digits. Leading
// zeros count as digits.
INSTANTIATE_TEST_SUITE_P(Passing, CheckIntegerTest,
    ::testing::Values(Case(u"012345678"_s, 9, true), Case(u" 012345678  "_s, 9, true), Case(u"1"_s, 9, false),
        Case(u"12345678901234567890"_s, 9, false), Case(u"0000"_s, 4, true)));

// "12345678-" has the nine characters asked for, yet is refused as no integer, so a sign is not
// counted as a digit. "123,4" is also too short for 9, but the integer message comes before the
// length one.
INSTANTIATE_TEST_SUITE_P(Failing, CheckIntegerTest,
    ::testing::Values(Case(u""_s, 9, true, kMustFill), Case(u"  "_s, 9, false, kMustFill),
        Case(u"12a"_s, 9, true, kIsNumericOneBlank), Case(u"1E3"_s, 9, true, kIsNumericTwoBlanks),
        Case(u"1e3"_s, 3, false, kIsNumericTwoBlanks), Case(u"1D3"_s, 9, true, kIsNumericTwoBlanks),
        Case(u"12345678-"_s, 9, true, kMustBeInteger), Case(u"+12345678"_s, 9, true, kMustBeInteger),
        Case(u"-1"_s, 9, false, kMustBeInteger), Case(u"123,4"_s, 9, true, kMustBeInteger),
        Case(u"1.234"_s, 9, false, kMustBeInteger), Case(u",5"_s, 9, false, kMustBeInteger),
        Case(u"12345678"_s, 9, true, wrongLength(9)), Case(u"0123456789"_s, 9, true, wrongLength(9))));

class CheckDateTest : public ::testing::TestWithParam<CheckCase>
{
};

TEST_P(CheckDateTest, AcceptsRealDatesOnly)
{
    MsgRecorder rec;
    const CheckCase& c = GetParam();
    ExpectOutcome(Vars::CheckDate(c.value, kField), rec, c.message);
}

INSTANTIATE_TEST_SUITE_P(Passing, CheckDateTest,
    ::testing::Values(Case(u"29/02/2004"_s), Case(u"05/03/2002"_s), Case(u"31/12/2002"_s),
        Case(u"31/01/2002"_s), Case(u" 01/01/2002 "_s)));

// An empty date gets the wrong-date message, not kMustFill. Day and month need two digits each, so
// "5/3/2002" is refused although the day exists.
INSTANTIATE_TEST_SUITE_P(Failing, CheckDateTest,
    ::testing::Values(Case(u"29/02/2003"_s, 0, false, kWrongDate),
        Case(u"31/04/2002"_s, 0, false, kWrongDate), Case(u"15/13/2002"_s, 0, false, kWrongDate),
        Case(u"32/01/2002"_s, 0, false, kWrongDate), Case(u"1_/0_/2002"_s, 0, false, kWrongDate),
        Case(u"05/03/20__"_s, 0, false, kWrongDate), Case(u"__/__/____"_s, 0, false, kWrongDate),
        Case(u""_s, 0, false, kWrongDate), Case(u"5/3/2002"_s, 0, false, kWrongDate)));

class CheckNoDigitsTest : public ::testing::TestWithParam<CheckCase>
{
};

TEST_P(CheckNoDigitsTest, RefusesAnyDigit)
{
    MsgRecorder rec;
    const CheckCase& c = GetParam();
    ExpectOutcome(Vars::CheckNoDigits(c.value, kField), rec, c.message);
}

// Empty and blank texts pass, since this check does not demand content; a single digit at either
// end is enough to fail.
INSTANTIATE_TEST_SUITE_P(All, CheckNoDigitsTest,
    ::testing::Values(Case(u"ΠΑΠΑΔΟΠΟΥΛΟΣ ΓΕΩΡΓΙΟΣ"_s), Case(u" Ο'Νηλ-Smith. "_s), Case(u""_s),
        Case(u"   "_s), Case(u"ΠΑΠΑΣ 2"_s, 0, false, kHasDigits), Case(u"0ΝΙΚΟΣ"_s, 0, false, kHasDigits),
        Case(u"ΑΒ9"_s, 0, false, kHasDigits)));

// The look-alike letters of the messages are a part of them: the Latin ones must stay Latin
// and the Greek ones Greek.
TEST(CheckMessages, KeepTheirLatinAndGreekLetters)
{
    // One recorder collects the boxes of all four calls, so the box index below is the order of
    // the calls.
    MsgRecorder rec;
    Vars::CheckAmount(QString(), kField, 10);
    Vars::CheckAmount(u"1234"_s, kField, 3);
    Vars::CheckDate(QString(), kField);
    Vars::CheckNoDigits(u"1"_s, kField);
    ASSERT_EQ(rec.boxes.size(), 4u);
    // Gives the UTF-16 unit at a position counted from 0. "ΠΡΟΣΟΧΗ!! " takes positions 0 to 9, so
    // 10 is the first letter after it; "ΛΑΘΟΣ!! " takes 0 to 7, hence 8.
    const auto at = [&](int box, int pos) { return rec.boxes[box].text.at(pos).unicode(); };
    EXPECT_EQ(at(0, 10), u'T'); // "To πεδίο": Latin T, Latin o
    EXPECT_EQ(at(0, 11), u'o');
    EXPECT_EQ(at(1, 10), u'T'); // "Tο μήκος": Latin T, Greek ο
    EXPECT_EQ(at(1, 11), u'\u03BF');
    EXPECT_EQ(at(2, 8), u'H'); // "H ημ/νία": Latin H
    EXPECT_EQ(at(3, 0), u'\u03A4'); // "Το πεδίο": Greek Τ and ο
    EXPECT_EQ(at(3, 1), u'\u03BF');
}

} // namespace
