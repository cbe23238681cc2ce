/*
 * Checks how text is judged to be a number or a date by Greek conventions, and how a leading
 * number is read from text. Each of the three parameterised tests runs one comparison over tables
 * of texts with their expected answers. IsNumeric and IsDate judge the whole text, while Val takes
 * what it can from the start and ignores the rest. Their number rules differ: the comma is the
 * decimal sign for IsNumeric, the point for Val.
 */
#include "platform/text/GreekLocale.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct TextCase
{
    QString text;
    bool expected;
};

// googletest finds this overload by the type of its argument and shows the text itself when a case
// fails, instead of the raw bytes of the struct.
void PrintTo(const TextCase& c, std::ostream* os)
{
    ::PrintTo(c.text, os);
}

class IsNumericTest : public ::testing::TestWithParam<TextCase>
{
};

TEST_P(IsNumericTest, ReadsGreekNumbers)
{
    EXPECT_EQ(GreekLocale::IsNumeric(GetParam().text), GetParam().expected);
}

// The comma may stand before or after the digits. Points only separate groups and the group length
// is not checked, so 1.2.3 passes. A sign may lead or trail, and D marks an exponent just as E
// does.
INSTANTIATE_TEST_SUITE_P(Accepted, IsNumericTest,
    ::testing::Values(TextCase { u"0"_s, true }, TextCase { u"012345678"_s, true },
        TextCase { u"  12 "_s, true }, // blanks around are ignored
        TextCase { u"12,5"_s, true }, TextCase { u",5"_s, true }, TextCase { u"5,"_s, true },
        TextCase { u"-5"_s, true }, TextCase { u"+5"_s, true }, TextCase { u"5-"_s, true },
        TextCase { u"5+"_s, true }, TextCase { u"1.234,50"_s, true }, TextCase { u"1.234"_s, true },
        TextCase { u"1.2.3"_s, true }, TextCase { u"1E3"_s, true }, TextCase { u"1e3"_s, true },
        TextCase { u"1D3"_s, true }, TextCase { u"1d-3"_s, true }, TextCase { u"2,5E+2"_s, true },
        TextCase { u"-1E3"_s, true }, TextCase { u"1234567890,12"_s, true }));

// A point needs a digit on both sides and may not follow the comma, which may occur once. A sign
// at both ends is refused, and an exponent needs digits before and after its letter.
INSTANTIATE_TEST_SUITE_P(Refused, IsNumericTest,
    ::testing::Values(TextCase { QString(), false }, TextCase { u""_s, false }, TextCase { u"   "_s, false },
        TextCase { u"abc"_s, false }, TextCase { u"12a"_s, false }, TextCase { u"1 2"_s, false },
        TextCase { u"-"_s, false }, TextCase { u","_s, false }, TextCase { u"-5-"_s, false },
        TextCase { u"+-5"_s, false }, TextCase { u"1,2,3"_s, false }, TextCase { u"1,2.3"_s, false },
        TextCase { u"1..2"_s, false }, TextCase { u".5"_s, false }, TextCase { u"5."_s, false },
        TextCase { u"1E"_s, false }, TextCase { u"1E+"_s, false }, TextCase { u"E3"_s, false },
        TextCase { u"1E3E4"_s, false }, TextCase { u"5/"_s, false }, TextCase { u"5*"_s, false },
        TextCase { u"1_"_s, false }, TextCase { u"\u0661"_s, false })); // an Arabic-Indic digit

class IsDateTest : public ::testing::TestWithParam<TextCase>
{
};

TEST_P(IsDateTest, ReadsDayFirstCalendarDates)
{
    EXPECT_EQ(GreekLocale::IsDate(GetParam().text), GetParam().expected);
}

// Slash, hyphen and point all separate, day and month may have one digit, and the year may have
// two.
INSTANTIATE_TEST_SUITE_P(Accepted, IsDateTest,
    ::testing::Values(TextCase { u"05/03/2002"_s, true }, TextCase { u"31/12/1999"_s, true },
        TextCase { u"29/02/2004"_s, true }, TextCase { u"29/02/2000"_s, true }, // leap years
        TextCase { u"5/3/2002"_s, true }, TextCase { u"05-03-2002"_s, true },
        TextCase { u"05.03.2002"_s, true }, TextCase { u"05/03/02"_s, true },
        TextCase { u"29/02/00"_s, true }, // 2000, a leap year

        TextCase { u" 05/03/2002 "_s, true },
        TextCase { u"13/12/2002"_s, true })); // day above 12 is still a day

// Both separators must be the same, and the year has two or four digits. A mask with unfilled
// places is no date. 1900 divides by 100 but not by 400, so it has no 29 February, unlike 2000.
INSTANTIATE_TEST_SUITE_P(Refused, IsDateTest,
    ::testing::Values(TextCase { u""_s, false }, TextCase { u"__/__/____"_s, false },
        TextCase { u"1_/0_/2002"_s, false }, TextCase { u"05/03/20__"_s, false },
        TextCase { u"29/02/2003"_s, false }, TextCase { u"29/02/1900"_s, false }, // no leap years
        TextCase { u"31/04/2002"_s, false }, TextCase { u"32/01/2002"_s, false },
        TextCase { u"00/01/2002"_s, false }, TextCase { u"01/00/2002"_s, false },
        TextCase { u"15/13/2002"_s, false }, // read day first only, never swapped
        TextCase { u"05/03-2002"_s, false }, TextCase { u"05/03/200"_s, false },
        TextCase { u"05/03/20021"_s, false }, TextCase { u"005/03/2002"_s, false },
        TextCase { u"05/03/2002x"_s, false }, TextCase { u"05 03 2002"_s, false },
        TextCase { u"01/01/0099"_s, false }, TextCase { u"05/03"_s, false }));

struct ValCase
{
    QString text;
    double expected;
};

void PrintTo(const ValCase& c, std::ostream* os)
{
    ::PrintTo(c.text, os);
}

class ValTest : public ::testing::TestWithParam<ValCase>
{
};

TEST_P(ValTest, ReadsLeadingNumber)
{
    // Compares within a few units in the last place, since a value such as 0.1 has no exact binary
    // form.
    EXPECT_DOUBLE_EQ(GreekLocale::Val(GetParam().text), GetParam().expected);
}

// Text that does not start with a number gives 0. Reading stops at the first character that cannot
// continue the number: 03/2002 gives 3, and 1.2.3 gives 1.2 because a second point ends it. An
// exponent without digits is dropped, so 5E+ gives 5.
INSTANTIATE_TEST_SUITE_P(All, ValTest,
    ::testing::Values(ValCase { u""_s, 0 }, ValCase { u"abc"_s, 0 }, ValCase { u"   "_s, 0 },
        ValCase { u"05"_s, 5 }, ValCase { u"12"_s, 12 }, ValCase { u" 12"_s, 12 }, ValCase { u"1x"_s, 1 },
        ValCase { u"1_"_s, 1 }, ValCase { u"_1"_s, 0 }, ValCase { u"-7"_s, -7 }, ValCase { u"+7"_s, 7 },
        ValCase { u"-"_s, 0 }, ValCase { u"12 3"_s, 12 }, // only leading blanks are skipped
        ValCase { u"1.5"_s, 1.5 }, ValCase { u".5"_s, 0.5 }, ValCase { u"3."_s, 3 },
        ValCase { u"1.2.3"_s, 1.2 }, ValCase { u"1,5"_s, 1 }, // the comma ends the number
        ValCase { u"2002"_s, 2002 }, ValCase { u"03/2002"_s, 3 }, ValCase { u"1E2"_s, 100 },
        ValCase { u"1d-1"_s, 0.1 }, ValCase { u"5E"_s, 5 }, ValCase { u"5E+"_s, 5 },
        ValCase { u"5Ex"_s, 5 }));

} // namespace
