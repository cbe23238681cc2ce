// The record builder writes every field as the shared formats make it: its quick ways for
// plain values give the same bytes as PadNumber, PadText and DateDigits. A value that no
// field of its kind can hold is refused on every way.

#include "submission/RecordBuilder.h"
#include "submission/SubmissionTestSupport.h"

using namespace Qt::StringLiterals;

namespace {

using RecordBuilderTest = SubmissionFixture;

// The expected text of a field, from the shared formats themselves.
QString Formatted(FieldCode code, int width, const QString& value)
{
    const short w = static_cast<short>(width);
    // Digits come from PadNumber for N and A alike; its last argument tells them apart. With false
    // the value counts in hundredths, so "12,5" at width 10 is 0000001250, while "12" as N at
    // width 4 is 0012.
    switch (code) {
    case FieldCode::N:
        return Vars::PadNumber(value, w, true);
    case FieldCode::A:
        return Vars::PadNumber(value, w, false);
    case FieldCode::T:
        // Composed before padding, because a letter with a separate accent is two characters but
        // one place in the line: U+0391 U+0301 and Β at width 3 become two letters and one blank.
        return Vars::PadText(value.normalized(QString::NormalizationForm_C), w, true);
    case FieldCode::D:
        return Vars::DateDigits(value);
    case FieldCode::NOrBlanks:
        // Tested on the trimmed value, so a null, an empty and a blank value all give blanks where
        // code N would give zeros.
        return Vars::TrimBlanks(value).isEmpty() ? Blanks(width) : Vars::PadNumber(value, w, true);
    case FieldCode::Marital:
        // Compares the exact text: "1" becomes 2, and everything else, even "1 " or null, becomes
        // 1. No character of the value reaches the line, which is why the odd one in the last case
        // is no fault.
        return value == u"1"_s ? u"2"_s : u"1"_s;
    case FieldCode::Fixed:
        break;
    }
    return QString();
}

using What = RecordFault::What;

TEST_F(RecordBuilderTest, FieldsAreTheSharedFormats)
{
    // A case without a fault is the shared format's text, or too long when that does not fit.
    const struct
    {
        FieldCode code;
        int width;
        // A null variant is bound as SQL NULL; toString turns it into an empty text for the
        // expected side, so null and empty must give the same field.
        QVariant value;
        // Left empty, it does not promise success: the length of the formatted text then decides
        // between a written field and TooLong.
        std::optional<What> fault = std::nullopt;
    } cases[] = {
        { FieldCode::N, 9, QVariant() },
        { FieldCode::N, 9, u""_s },
        { FieldCode::N, 9, u"   "_s },
        { FieldCode::N, 4, u" 12 "_s },
        { FieldCode::N, 4, u"0012"_s },
        { FieldCode::N, 6, u"1.234,5"_s },
        { FieldCode::N, 9, u"1234567890"_s },
        { FieldCode::N, 9, u"123456789"_s },
        { FieldCode::N, 4, u"1 2"_s, What::NotNumber },
        { FieldCode::N, 4, u"ΑΒ"_s, What::NotNumber },
        { FieldCode::N, 2, u"+1"_s, What::NotNumber },
        { FieldCode::N, 4, u"2E03"_s, What::NotNumber },
        { FieldCode::N, 4, u"12a"_s, What::NotNumber },
        { FieldCode::N, 4, u"１２"_s, What::NotInCodePage },
        { FieldCode::A, 10, QVariant() },
        { FieldCode::A, 10, u""_s },
        { FieldCode::A, 10, u"0"_s },
        { FieldCode::A, 10, u"0,5"_s },
        { FieldCode::A, 10, u"12,3"_s },
        { FieldCode::A, 12, u" 850,5 "_s },
        { FieldCode::A, 10, u",5"_s },
        { FieldCode::A, 10, u"5,"_s },
        { FieldCode::A, 10, u","_s, What::NotNumber },
        { FieldCode::A, 10, u"007,50"_s },
        { FieldCode::A, 10, u"000"_s },
        { FieldCode::A, 10, u"1234,567"_s, What::NotNumber },
        { FieldCode::A, 10, u"1234,565"_s, What::NotNumber },
        { FieldCode::A, 10, u"-5"_s, What::NotNumber },
        { FieldCode::A, 10, u"5-"_s, What::NotNumber },
        { FieldCode::A, 10, u"1e300"_s, What::NotNumber },
        { FieldCode::A, 10, u"1,2,3"_s, What::NotNumber },
        { FieldCode::A, 10, u"-0,001"_s, What::NotNumber },
        { FieldCode::A, 10, u"1.234,5"_s, What::NotNumber },
        { FieldCode::A, 10, u"abc"_s, What::NotNumber },
        { FieldCode::A, 10, u"12,5€"_s, What::NotNumber },
        { FieldCode::A, 10, u"99999999,99"_s },
        { FieldCode::A, 10, u"999999999,99"_s },
        { FieldCode::A, 5, u"12,5"_s },
        { FieldCode::A, 11, u"1 000"_s, What::NotNumber },
        { FieldCode::T, 5, QVariant() },
        { FieldCode::T, 5, u""_s },
        { FieldCode::T, 5, u"  ΑΒΓ  "_s },
        { FieldCode::T, 5, u"ΑΒΓΔΕ"_s },
        { FieldCode::T, 5, u"ΑΒΓΔΕΖ"_s },
        { FieldCode::T, 6, u"Ψαράς"_s },
        { FieldCode::T, 3, u"\u0391\u0301Β"_s },
        { FieldCode::T, 3, u"ΐΰ"_s },
        { FieldCode::T, 3, u"a;b"_s },
        { FieldCode::T, 10, u"Cafe € «»"_s },
        { FieldCode::T, 1, u"1"_s },
        { FieldCode::D, 8, QVariant() },
        { FieldCode::D, 8, u"  "_s },
        { FieldCode::D, 8, u"05/03/2002"_s },
        { FieldCode::D, 8, u" 05/03/2002 "_s },
        { FieldCode::D, 8, u"29/02/2004"_s },
        { FieldCode::D, 8, u"01/01/0100"_s },
        { FieldCode::D, 8, u" 5/3/2002 "_s, What::NotDate },
        { FieldCode::D, 8, u"31/02/2002"_s, What::NotDate },
        { FieldCode::D, 8, u" 29/02/2003"_s, What::NotDate },
        { FieldCode::D, 8, u"15/13/2002"_s, What::NotDate },
        { FieldCode::D, 8, u"31/12/0099"_s, What::NotDate },
        { FieldCode::D, 8, u"00/01/2002"_s, What::NotDate },
        { FieldCode::D, 8, u"05/03/02"_s, What::NotDate },
        { FieldCode::D, 8, u"__/__/____"_s, What::NotDate },
        { FieldCode::D, 8, u"abc"_s, What::NotDate },
        { FieldCode::D, 8, u"05/03/2ΟΟ2"_s, What::NotDate },
        { FieldCode::D, 8, u"05/03/20022"_s, What::NotDate },
        { FieldCode::D, 8, u"1a/03/2002"_s, What::NotDate },
        { FieldCode::D, 8, u"05-03-2002"_s, What::NotDate },
        { FieldCode::NOrBlanks, 11, QVariant() },
        { FieldCode::NOrBlanks, 11, u"  "_s },
        { FieldCode::NOrBlanks, 11, u"123"_s },
        { FieldCode::NOrBlanks, 11, u"123456789012"_s },
        { FieldCode::NOrBlanks, 11, u"1234567890Χ"_s, What::NotNumber },
        { FieldCode::Marital, 1, u"1"_s },
        { FieldCode::Marital, 1, u"1 "_s },
        { FieldCode::Marital, 1, u"0"_s },
        { FieldCode::Marital, 1, QVariant() },
        // Never written, so never refused.
        { FieldCode::Marital, 1, u"\t\u00AA"_s },
    };
    for (const auto& c : cases) {
        const QString value = c.value.toString();
        SCOPED_TRACE(testing::Message() << "code " << static_cast<int>(c.code) << " width " << c.width
                                        << " value '" << value.toStdString() << "'");
        // One field from place 1 makes the whole line, so the bytes of Build can be compared with
        // the field alone.
        const RecordField fields[] = { { 1, c.width, c.code, u"v" } };
        ForwardRecordset rs;
        rs.Open(u"SELECT ? AS v"_s, *Vars::DbConn, { c.value });
        RecordBuilder builder(fields, rs);
        const QString expected = Formatted(c.code, c.width, value);
        // For code A at width 10, "99999999,99" makes ten digits and is written; "999999999,99"
        // makes eleven and has to raise TooLong. The comparison is made after the encoding, so the
        // builder's bytes and not just its characters must agree.
        if (!c.fault && expected.size() == c.width) {
            EXPECT_EQ(builder.Build(rs), Cp1253(expected));
        } else {
            try {
                builder.Build(rs);
                ADD_FAILURE() << "no fault for '" << expected.toStdString() << "'";
            } catch (const RecordFault& fault) {
                EXPECT_EQ(fault.what, c.fault.value_or(What::TooLong));
                // The fault carries the column and the width, so that whoever catches it can name
                // the field and its places.
                EXPECT_EQ(fault.column, u"v"_s);
                EXPECT_EQ(fault.width, c.width);
            }
        }
    }
}

// The first character that no line may hold, on the quick ways and on the general one.
TEST_F(RecordBuilderTest, CharactersThatNoLineHolds)
{
    const struct
    {
        const char* what;
        FieldCode code;
        QVariant value; // bytes are stored as they are, valid text or not
        What fault;
        // Stays 0 for the faults that blame no single character, such as NotText and NotNumber.
        // The NUL case expects 0 as well, and there only the kind of fault tells.
        char32_t character = 0;
    } cases[] = {
        { "NUL", FieldCode::T, u"ΚΩΣΤΑ\u0000ΚΗΣ"_s, What::Control, 0x00 },
        { "TAB", FieldCode::T, u"A\tB"_s, What::Control, 0x09 },
        { "DEL", FieldCode::T, u"AB\u007F"_s, What::Control, 0x7F },
        { "C1 control in a composed text", FieldCode::T, u"ΑΒ\u0085"_s, What::Control, 0x85 },
        { "C1 control in a text to compose", FieldCode::T, u"Α\u0301\u0085"_s, What::Control, 0x85 },
        { "C1 control that the encoder maps", FieldCode::T, u"\u0081"_s, What::Control, 0x81 },
        { "carriage return", FieldCode::T, u"A\rB"_s, What::LineBreak, 0x0D },
        { "line feed after Greek", FieldCode::T, u"ΑΒ\n"_s, What::LineBreak, 0x0A },
        { "feminine ordinal, mapped by the encoder only", FieldCode::T, u"\u00AA"_s, What::NotInCodePage,
            0xAA },
        { "Cyrillic", FieldCode::T, u"ЖОРЖ"_s, What::NotInCodePage, 0x416 },
        { "outside the basic plane", FieldCode::T, u"Α🙂"_s, What::NotInCodePage, 0x1F642 },
        { "no byte after composing", FieldCode::T, u"x\u0301"_s, What::NotInCodePage, 0x301 },
        { "incomplete tail", FieldCode::T, QByteArray::fromHex("cea0cea1ce"), What::NotText },
        { "Latin-1 byte", FieldCode::T, QByteArray::fromHex("41fc"), What::NotText },
        { "control before invalid bytes", FieldCode::T, QByteArray::fromHex("0941fc"), What::Control, 0x09 },
        { "TAB in a number", FieldCode::N, u"12\t"_s, What::Control, 0x09 },
        { "feminine ordinal in a number", FieldCode::N, u"1\u00AA"_s, What::NotInCodePage, 0xAA },
        { "amount of invalid bytes", FieldCode::A, QByteArray::fromHex("31322cce"), What::NotText },
        { "C1 control after a date", FieldCode::D, u"05/03/2002\u0085"_s, What::Control, 0x85 },
        { "Greek question mark in a number", FieldCode::N, u"12\u037E"_s, What::NotNumber },
    };
    // Characters are judged before the form of the value: "12" with a TAB is a Control fault and
    // not NotNumber. The Greek question mark passes that first step, as it composes to a
    // semicolon, and fails as a number. Where a TAB stands before invalid bytes, the TAB is
    // reported.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The longest text of code T here has nine characters, so a width of ten keeps TooLong out
        // of the results.
        const RecordField fields[] = { { 1, 10, c.code, u"v" } };
        ForwardRecordset rs;
        // The cast makes text of bound bytes without checking them, which is how invalid UTF-8
        // gets into a text column.
        rs.Open(u"SELECT CAST(? AS TEXT) AS v"_s, *Vars::DbConn, { c.value });
        RecordBuilder builder(fields, rs);
        try {
            builder.Build(rs);
            ADD_FAILURE() << "no fault";
        } catch (const RecordFault& fault) {
            EXPECT_EQ(fault.what, c.fault);
            EXPECT_EQ(static_cast<uint>(fault.character), static_cast<uint>(c.character));
        }
    }
}

// The amounts and dates that the writer takes are those that the windows' checks accept.
TEST_F(RecordBuilderTest, AmountsAndDatesAreThoseTheChecksAccept)
{
    MsgRecorder rec;
    // True when Build goes through and false on a RecordFault. For the first two lists below the
    // answer is compared with that of the windows' check for the same value, so they hold no
    // expected results, only values on which both must agree.
    const auto accepted = [](FieldCode code, const QString& value) {
        // Eight places are what a date's digits fill exactly; twenty are more than any amount
        // below needs.
        const RecordField fields[] = { { 1, code == FieldCode::D ? 8 : 20, code, u"v" } };
        ForwardRecordset rs;
        rs.Open(u"SELECT ? AS v"_s, *Vars::DbConn, { value });
        RecordBuilder builder(fields, rs);
        try {
            builder.Build(rs);
            return true;
        } catch (const RecordFault& fault) {
            EXPECT_NE(fault.what, What::TooLong);
            return false;
        }
    };
    // The last value is an Arabic-Indic digit, which Unicode counts as a digit though it is not
    // one of 0 to 9.
    for (const char16_t* v : { u"0", u"12", u"12,", u",5", u"12,34", u"00,00", u" 12,5 ", u"12,345", u"-5",
             u"+5", u"5-", u"5+", u"1e3", u"1E3", u"1d3", u"1D3", u"1.234", u"1,2,3", u"1 2", u"abc", u"$5",
             u"12,5,", u"/5", u"5*", u",", u"٣" }) {
        const QString value = QString::fromUtf16(v);
        EXPECT_EQ(accepted(FieldCode::A, value), Vars::CheckAmount(value, u"x"_s, 18)) << value.toStdString();
    }
    // In the form of the date boxes; the writer takes no other form.
    for (const char16_t* v : { u"05/03/2002", u"29/02/2004", u"29/02/2003", u"31/04/2002", u"15/13/2002",
             u"00/01/2002", u"01/00/2002", u"32/01/2002", u"31/12/9999", u"01/01/0100", u"31/12/0099",
             u"1_/0_/2002", u"__/__/____", u" 05/03/2002 " }) {
        const QString value = QString::fromUtf16(v);
        EXPECT_EQ(accepted(FieldCode::D, value), Vars::CheckDate(value, u"x"_s)) << value.toStdString();
    }
    for (const char16_t* v : { u"05.03.2002", u"05-03-2002", u"05/03/02", u"5/3/2002" })
        EXPECT_FALSE(accepted(FieldCode::D, QString::fromUtf16(v)));
}

// The fields of a line stand in their places, one builder for many rows.
TEST_F(RecordBuilderTest, OneBuilderForManyRows)
{
    // The places join without a gap: 1, then 2 to 5, then 6 to 8, so each line has eight
    // characters.
    const RecordField fields[] = {
        { 1, 1, FieldCode::Fixed, u"3" },
        { 2, 4, FieldCode::T, u"t" },
        { 6, 3, FieldCode::N, u"n" },
    };
    ForwardRecordset rs;
    // The second row has an empty number and a short text, the third fills its fields to the last
    // place. A builder that kept something of the row before would show it in the blanks or zeros.
    rs.Open(u"SELECT 'ΑΒ' AS t, '7' AS n UNION ALL SELECT 'x', '' UNION ALL SELECT 'ΓΔΕΖ', '123'"_s,
        *Vars::DbConn);
    // Made once, before the loop, from the layout and the recordset; each Build then reads the row
    // on which the recordset stands, so MoveNext has to follow the Build.
    RecordBuilder builder(fields, rs);
    std::vector<QByteArray> lines;
    for (; !rs.EOF(); rs.MoveNext())
        lines.push_back(builder.Build(rs));
    EXPECT_EQ(lines,
        (std::vector<QByteArray> { Cp1253(u"3ΑΒ  007"_s), Cp1253(u"3x   000"_s), Cp1253(u"3ΓΔΕΖ123"_s) }));
}

} // namespace
