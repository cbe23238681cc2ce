/*
 * Checks the text conversions of Vars by comparing each result with an exact QString. The readers
 * of QVariant values come first, then the table-driven formats: accents and capitals, Greek
 * amounts, fixed-width fields and printout lines. Each table has a case struct, a TEST_P body that
 * makes the call, and a PrintTo that shows the row in a failure report. The rows share no state,
 * and blanks() builds the longer runs of spaces so that their length can be read as a number.
 */
#include "start/VarsFormats.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QString blanks(int n)
{
    return QString(n, QLatin1Char(' '));
}

// ---- readers of stored values ----

TEST(NzTrimTest, NullIsEmptyOtherValuesTrimmedText)
{
    // An invalid QVariant has no type at all, unlike the typed null of the next line; both must
    // read as empty text.
    EXPECT_EQ(Vars::NzTrim(QVariant()), u""_s);
    EXPECT_EQ(Vars::NzTrim(QVariant(QMetaType::fromType<QString>())), u""_s); // a typed null
    EXPECT_EQ(Vars::NzTrim(QVariant(u"  ΠΑΠΑΣ  "_s)), u"ΠΑΠΑΣ"_s);
    EXPECT_EQ(Vars::NzTrim(QVariant(u"\tΑ "_s)), u"\tΑ"_s); // only blanks are trimmed
    EXPECT_EQ(Vars::NzTrim(QVariant(u""_s)), u""_s);
    EXPECT_EQ(Vars::NzTrim(QVariant(5)), u"5"_s);
    EXPECT_EQ(Vars::NzTrim(QVariant(qlonglong(1234567890123))), u"1234567890123"_s);
    EXPECT_EQ(Vars::NzTrim(QVariant(-3)), u"-3"_s);
    // A double comes back with a decimal point, not with the comma that the amount formats further
    // down take.
    EXPECT_EQ(Vars::NzTrim(QVariant(2.5)), u"2.5"_s);
}

TEST(NzZeroTest, NullIsZeroOtherValuesUntrimmedText)
{
    EXPECT_EQ(Vars::NzZero(QVariant()), u"0"_s);
    EXPECT_EQ(Vars::NzZero(QVariant(QMetaType::fromType<qlonglong>())), u"0"_s); // a typed null
    // Unlike NzTrim, the outer blanks survive here.
    EXPECT_EQ(Vars::NzZero(QVariant(u" 7 "_s)), u" 7 "_s);
    // An empty text is a value and not null, so it stays empty instead of becoming "0".
    EXPECT_EQ(Vars::NzZero(QVariant(u""_s)), u""_s);
    EXPECT_EQ(Vars::NzZero(QVariant(5)), u"5"_s);
    EXPECT_EQ(Vars::NzZero(QVariant(qlonglong(42))), u"42"_s);
}

TEST(TrimBlanksTest, RemovesSpacesAtBothEndsOnly)
{
    EXPECT_EQ(Vars::TrimBlanks(u""_s), u""_s);
    EXPECT_EQ(Vars::TrimBlanks(u"    "_s), u""_s);
    EXPECT_EQ(Vars::TrimBlanks(u"  α β  "_s), u"α β"_s);
    // QString::trimmed() would also strip the tab, the line feed and the no-break space below, so
    // it cannot stand in for TrimBlanks.
    EXPECT_EQ(Vars::TrimBlanks(u"\tα\n"_s), u"\tα\n"_s);
    EXPECT_EQ(Vars::TrimBlanks(u" \u00A0α "_s), u"\u00A0α"_s); // a no-break space is no blank
}

// ---- table-driven formats ----

struct TextCase
{
    QString input;
    QString expected;
};

void PrintTo(const TextCase& c, std::ostream* os)
{
    ::PrintTo(c.input, os);
}

class FoldAccentsTest : public ::testing::TestWithParam<TextCase>
{
};

TEST_P(FoldAccentsTest, TrimsAndFoldsAccentedVowels)
{
    EXPECT_EQ(Vars::FoldAccents(GetParam().input), GetParam().expected);
}

// An accented capital folds to the small plain vowel, so "Άννα" starts with a small α afterwards,
// while the unaccented capitals of the last row keep their case.
INSTANTIATE_TEST_SUITE_P(All, FoldAccentsTest,
    ::testing::Values(TextCase { u""_s, u""_s }, TextCase { u"   "_s, u""_s },
        TextCase { u"  Παπαδόπουλος  "_s, u"Παπαδοπουλος"_s }, TextCase { u"Άννα άλφα"_s, u"αννα αλφα"_s },
        TextCase { u"ΆάΈέΌόΊίΉήΎύΏώ"_s, u"ααεεοοιιηηυυωω"_s },
        TextCase { u"ΐΰϊϋΪΫ"_s, u"ΐΰϊϋΪΫ"_s }, // diaeresis vowels stay
        TextCase { u"ΑΕΟαεο Abc 123 -."_s, u"ΑΕΟαεο Abc 123 -."_s }));

class ToCapitalsTest : public ::testing::TestWithParam<TextCase>
{
};

// One character to one character: the length never changes and no combining mark appears.
TEST_P(ToCapitalsTest, MapsEachCharacterToItsOwnCapital)
{
    const QString capitals = Vars::ToCapitals(GetParam().input);
    EXPECT_EQ(capitals, GetParam().expected);
    // Guards the table as well: a row whose expected text has another length than its input fails
    // even if the conversion agrees with it.
    EXPECT_EQ(capitals.size(), GetParam().input.size());
}

// Accents stay on the capitals, and both ς and σ become Σ. QString::toUpper() does not fit here,
// because it turns ß into SS and ΐ into a letter followed by combining marks.
INSTANTIATE_TEST_SUITE_P(All, ToCapitalsTest,
    ::testing::Values(TextCase { u""_s, u""_s }, TextCase { u"παπαδόπουλος"_s, u"ΠΑΠΑΔΌΠΟΥΛΟΣ"_s },
        TextCase { u"ς σ"_s, u"Σ Σ"_s }, TextCase { u"Ά Έ abc"_s, u"Ά Έ ABC"_s },
        // ΐ and ΰ have no single capital: they stay as they are
        TextCase { u"Ευΐππη"_s, u"ΕΥΐΠΠΗ"_s }, TextCase { u"ΰλη"_s, u"ΰΛΗ"_s }, TextCase { u"ϊϋ"_s, u"ΪΫ"_s },
        TextCase { u"straße"_s, u"STRAßE"_s }));

TEST(FoldedCapitals, TrimsFoldsAndCapitalises)
{
    EXPECT_EQ(Vars::FoldedCapitals(u" Παπαδόπουλος "_s), u"ΠΑΠΑΔΟΠΟΥΛΟΣ"_s);
    // Shows why folding has to come before capitalising: Ώ folds to the small ω, giving "ΓΙωΡΓΟΣ",
    // and only the capitals step afterwards makes it Ω.
    EXPECT_EQ(Vars::FoldedCapitals(u"ΓΙΏΡΓΟΣ"_s), u"ΓΙΩΡΓΟΣ"_s);
    EXPECT_EQ(Vars::FoldedCapitals(u" Ευΐππη "_s), u"ΕΥΐΠΠΗ"_s);
}

class GreekNumberTest : public ::testing::TestWithParam<TextCase>
{
};

TEST_P(GreekNumberTest, FormatsDecimalText)
{
    EXPECT_EQ(Vars::GreekNumber(GetParam().input), GetParam().expected);
}

// The result has points between groups of three digits and exactly two decimals. Leading zeros go
// and a missing integer part becomes 0: "05" gives "5,00" and ",5" gives "0,50". The twenty-digit
// row exceeds a signed 64-bit integer, so the value cannot pass through one.
INSTANTIATE_TEST_SUITE_P(Amounts, GreekNumberTest,
    ::testing::Values(TextCase { u"1234,5"_s, u"1.234,50"_s }, TextCase { u"0"_s, u"0,00"_s },
        TextCase { u"1000000"_s, u"1.000.000,00"_s }, TextCase { u",5"_s, u"0,50"_s },
        TextCase { u"0,5"_s, u"0,50"_s }, TextCase { u"12,"_s, u"12,00"_s },
        TextCase { u"123"_s, u"123,00"_s }, TextCase { u"1234"_s, u"1.234,00"_s },
        TextCase { u"123456"_s, u"123.456,00"_s }, TextCase { u"05"_s, u"5,00"_s },
        TextCase { u"000,1"_s, u"0,10"_s }, TextCase { u" 12 "_s, u"12,00"_s },
        // ten integer digits and two decimals, beyond what a double holds exactly in hundredths
        TextCase { u"9999999999,99"_s, u"9.999.999.999,99"_s },
        TextCase { u"1234567890,12"_s, u"1.234.567.890,12"_s },
        TextCase { u"12345678901234567890,01"_s, u"12.345.678.901.234.567.890,01"_s },
        TextCase { u"-1234,5"_s, u"-1.234,50"_s }));

// A half is rounded up on the decimal digits: 2,675 gives 2,68, whereas the nearest double lies
// just below 2.675 and would give 2,67. A carry can lengthen the number and add a group, as in
// 999999,999. A value that rounds to zero loses its minus sign.
INSTANTIATE_TEST_SUITE_P(Rounding, GreekNumberTest,
    ::testing::Values(TextCase { u"1,004"_s, u"1,00"_s }, TextCase { u"1,005"_s, u"1,01"_s },
        TextCase { u"2,675"_s, u"2,68"_s }, TextCase { u"9,995"_s, u"10,00"_s },
        TextCase { u"999999,999"_s, u"1.000.000,00"_s }, TextCase { u"-0,001"_s, u"0,00"_s }));

// Text that is no plain decimal number comes back unchanged. That includes text with points
// already in it, a lone comma or minus, and a leading plus, although a leading minus is accepted
// with digits.
INSTANTIATE_TEST_SUITE_P(NotAmounts, GreekNumberTest,
    ::testing::Values(TextCase { u""_s, u""_s }, TextCase { u"abc"_s, u"abc"_s },
        TextCase { u"12a"_s, u"12a"_s }, TextCase { u"1.234,5"_s, u"1.234,5"_s },
        TextCase { u"1,2,3"_s, u"1,2,3"_s }, TextCase { u","_s, u","_s }, TextCase { u"-"_s, u"-"_s },
        TextCase { u"+5"_s, u"+5"_s }, TextCase { u"1E3"_s, u"1E3"_s }));

// ---- fixed-width fields ----

struct PadCase
{
    QString value;
    short width;
    // The meaning depends on the test. For PadNumber, true pads the digits as given and false
    // first brings the value to two decimals; for PadText, true puts the blanks after the text and
    // false before it.
    bool flag;
    QString expected;
};

void PrintTo(const PadCase& c, std::ostream* os)
{
    ::PrintTo(c.value, os);
    *os << " width " << c.width << (c.flag ? " (true)" : " (false)");
}

class PadNumberTest : public ::testing::TestWithParam<PadCase>
{
};

TEST_P(PadNumberTest, FillsDigitsWithZeros)
{
    const PadCase& c = GetParam();
    EXPECT_EQ(Vars::PadNumber(c.value, c.width, c.flag), c.expected);
}

// With false, "1234,5" becomes 1234,50, loses its comma and is filled to 000000123450. With true
// no decimals are added: "12,5" in width 5 gives 00125, where false would give 01250. An empty
// value with true yields zeros only.
INSTANTIATE_TEST_SUITE_P(All, PadNumberTest,
    ::testing::Values(PadCase { u"1234,5"_s, 12, false, u"000000123450"_s },
        PadCase { u"0"_s, 10, false, u"0000000000"_s }, PadCase { u"0,5"_s, 10, false, u"0000000050"_s },
        PadCase { u" 12 "_s, 6, false, u"001200"_s },
        PadCase { u"1234567,8"_s, 12, false, u"000123456780"_s },
        PadCase { u"1234567890,12"_s, 5, false, u"123456789012"_s }, // never cut
        PadCase { u"01"_s, 4, true, u"0001"_s }, PadCase { u""_s, 9, true, u"000000000"_s },
        PadCase { u" 7 "_s, 3, true, u"007"_s }, PadCase { u"1234567890"_s, 9, true, u"1234567890"_s },
        PadCase { u"123"_s, 3, true, u"123"_s }, PadCase { u"12,5"_s, 5, true, u"00125"_s }));

class PadTextTest : public ::testing::TestWithParam<PadCase>
{
};

TEST_P(PadTextTest, FillsWithBlanks)
{
    const PadCase& c = GetParam();
    EXPECT_EQ(Vars::PadText(c.value, c.width, c.flag), c.expected);
}

// The text is trimmed before it is measured: "  αβ  " has six characters, but only two count
// against the width of 4, so two blanks follow.
INSTANTIATE_TEST_SUITE_P(All, PadTextTest,
    ::testing::Values(PadCase { u""_s, 5, true, blanks(5) }, PadCase { u""_s, 5, false, blanks(5) },
        PadCase { u"αβ"_s, 5, true, u"αβ   "_s }, PadCase { u"αβ"_s, 5, false, u"   αβ"_s },
        PadCase { u"  αβ  "_s, 4, true, u"αβ  "_s }, PadCase { u"αβγ"_s, 3, false, u"αβγ"_s },
        PadCase { u"αβγδεζ"_s, 3, true, u"αβγδεζ"_s })); // never cut

class DateDigitsTest : public ::testing::TestWithParam<TextCase>
{
};

TEST_P(DateDigitsTest, GivesEightCharacters)
{
    EXPECT_EQ(Vars::DateDigits(GetParam().input), GetParam().expected);
}

// The slashes are dropped and zeros fill the front of the whole text, not of each part: "5/3/2002"
// becomes 532002 and then 00532002. Day and month must therefore arrive with two digits to keep
// their places. An empty date gives blanks, not zeros.
INSTANTIATE_TEST_SUITE_P(All, DateDigitsTest,
    ::testing::Values(TextCase { u"05/03/2002"_s, u"05032002"_s },
        TextCase { u" 31/12/1999 "_s, u"31121999"_s }, TextCase { u""_s, blanks(8) },
        TextCase { u"    "_s, blanks(8) }, TextCase { u"5/3/2002"_s, u"00532002"_s }));

// ---- printout formats ----

struct AmountCase
{
    QString value;
    // A minimum width, filled with blanks on the left; it has no effect when unaligned is true.
    int width;
    bool unaligned;
    QString expected;
};

void PrintTo(const AmountCase& c, std::ostream* os)
{
    ::PrintTo(c.value, os);
    *os << " width " << c.width << (c.unaligned ? " unaligned" : " aligned");
}

class FormatAmountTest : public ::testing::TestWithParam<AmountCase>
{
};

TEST_P(FormatAmountTest, FormatsAndAligns)
{
    const AmountCase& c = GetParam();
    EXPECT_EQ(Vars::FormatAmount(c.value, c.width, c.unaligned), c.expected);
}

// "1.234,50" has eight characters, so width 16 puts eight blanks before it, and "1.000.000,00"
// fills width 12 exactly. An empty value stays blank and does not turn into 0,00.
INSTANTIATE_TEST_SUITE_P(All, FormatAmountTest,
    ::testing::Values(AmountCase { u"1234,5"_s, 16, false, blanks(8) + u"1.234,50"_s },
        AmountCase { u"1234,5"_s, 16, true, u"1.234,50"_s },
        AmountCase { u"1000000"_s, 0, true, u"1.000.000,00"_s },
        AmountCase { u"1000000"_s, 12, false, u"1.000.000,00"_s },
        AmountCase { u"1234567,89"_s, 5, false, u"1.234.567,89"_s }, // never cut
        AmountCase { u" 0 "_s, 6, false, u"  0,00"_s }, AmountCase { u""_s, 0, true, u""_s },
        AmountCase { u""_s, 4, false, blanks(4) }));

// A text of `length` letters with blanks at the given positions (counted from 1).
QString lineWithBlanks(int length, std::initializer_list<int> blankPositions)
{
    QString s;
    // The letters run from a to z and start again, so a break that is off by one gives a different
    // text and not an equal one.
    for (int i = 0; i < length; ++i)
        s += QChar(u'a' + i % 26);
    // Each position must lie between 1 and length, since it indexes the finished text.
    for (int pos : blankPositions)
        s[pos - 1] = QLatin1Char(' ');
    return s;
}

struct WrapCase
{
    // Becomes part of the test name, so it must be unique in the table and hold only letters,
    // digits and underscores.
    const char* name;
    QString text;
    bool shortIndent;
    // Also the number of characters left on the first line, the blank at the break included.
    qsizetype breakPos; // 0: no break
};

void PrintTo(const WrapCase& c, std::ostream* os)
{
    *os << c.name;
}

class WrapLineTest : public ::testing::TestWithParam<WrapCase>
{
};

TEST_P(WrapLineTest, BreaksOnce)
{
    const WrapCase& c = GetParam();
    // The two parts of the text join up without loss; only the line end and the indent of 17 or 27
    // blanks are added.
    const QString expected = c.breakPos == 0
        ? c.text
        : c.text.left(c.breakPos) + u"\r\n"_s + blanks(c.shortIndent ? 17 : 27) + c.text.mid(c.breakPos);
    EXPECT_EQ(Vars::WrapLine(c.text, c.shortIndent), expected);
}

// Up to 60 characters stay on one line. A longer text breaks after a blank in positions 45 to 60,
// otherwise hard after 45. With blanks at 10, 30, 50 and 65 the break falls after 50, as 65 lies
// beyond the limit; a blank at 44 comes too early, so the cut is at 45. The remainder is left
// alone however long it is: 145 characters in the last row.
INSTANTIATE_TEST_SUITE_P(All, WrapLineTest,
    ::testing::Values(WrapCase { "empty", u""_s, false, 0 },
        WrapCase { "exactly60", lineWithBlanks(60, { 10, 50 }), false, 0 },
        WrapCase { "61NoBlank", lineWithBlanks(61, {}), false, 45 },
        WrapCase { "61NoBlankShort", lineWithBlanks(61, {}), true, 45 },
        WrapCase { "70BlankAt50", lineWithBlanks(70, { 10, 30, 50, 65 }), false, 50 },
        WrapCase { "70BlankAt50Short", lineWithBlanks(70, { 50 }), true, 50 },
        WrapCase { "blankAt60", lineWithBlanks(65, { 20, 60 }), false, 60 },
        WrapCase { "blankAt61Only", lineWithBlanks(65, { 61 }), false, 45 },
        WrapCase { "blankAt45", lineWithBlanks(65, { 45 }), false, 45 },
        WrapCase { "blankBefore45", lineWithBlanks(65, { 10, 44 }), false, 45 },
        WrapCase { "restNotWrappedAgain", lineWithBlanks(200, { 55, 100, 150 }), false, 55 }),
    [](const ::testing::TestParamInfo<WrapCase>& info) { return std::string(info.param.name); });

TEST(WrapLine, Exact70CharacterExample)
{
    const QString text = lineWithBlanks(70, { 50 });
    const QString wrapped = Vars::WrapLine(text, false);
    const QStringList lines = wrapped.split(u"\r\n"_s);
    // Stops before lines[1] is read if no break was made, and also catches a second break.
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0].size(), 50);
    EXPECT_TRUE(lines[0].endsWith(QLatin1Char(' '))); // the blank stays at the end of line 1
    EXPECT_EQ(lines[1], blanks(27) + text.mid(50, 20));
}

} // namespace
