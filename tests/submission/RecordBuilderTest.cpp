// The record builder writes every field as the shared formats make it: its quick ways for
// plain values give the same bytes as PadNumber, PadText and DateDigits.

#include "submission/RecordBuilder.h"
#include "submission/SubmissionTestSupport.h"

using namespace Qt::StringLiterals;

namespace {

using RecordBuilderTest = SubmissionFixture;

// The expected text of a field, from the shared formats themselves.
QString Formatted(FieldCode code, int width, const QString& value)
{
    const short w = static_cast<short>(width);
    switch (code) {
    case FieldCode::N:
        return Vars::PadNumber(value, w, true);
    case FieldCode::A:
        return Vars::PadNumber(value, w, false);
    case FieldCode::T:
        return Vars::PadText(value.normalized(QString::NormalizationForm_C), w, true);
    case FieldCode::D:
        return Vars::DateDigits(value);
    case FieldCode::NOrBlanks:
        return Vars::TrimBlanks(value).isEmpty() ? Blanks(width) : Vars::PadNumber(value, w, true);
    case FieldCode::Marital:
        return value == u"1"_s ? u"2"_s : u"1"_s;
    case FieldCode::Fixed:
        break;
    }
    return QString();
}

TEST_F(RecordBuilderTest, FieldsAreTheSharedFormats)
{
    const struct
    {
        FieldCode code;
        int width;
        QVariant value;
    } cases[] = {
        { FieldCode::N, 9, QVariant() },
        { FieldCode::N, 9, u""_s },
        { FieldCode::N, 9, u"   "_s },
        { FieldCode::N, 4, u" 12 "_s },
        { FieldCode::N, 4, u"0012"_s },
        { FieldCode::N, 6, u"1.234,5"_s },
        { FieldCode::N, 9, u"1234567890"_s },
        { FieldCode::N, 9, u"123456789"_s },
        { FieldCode::N, 4, u"1 2"_s },
        { FieldCode::N, 4, u"ΑΒ"_s },
        { FieldCode::A, 10, QVariant() },
        { FieldCode::A, 10, u""_s },
        { FieldCode::A, 10, u"0"_s },
        { FieldCode::A, 10, u"0,5"_s },
        { FieldCode::A, 10, u"12,3"_s },
        { FieldCode::A, 12, u" 850,5 "_s },
        { FieldCode::A, 10, u",5"_s },
        { FieldCode::A, 10, u"5,"_s },
        { FieldCode::A, 10, u","_s },
        { FieldCode::A, 10, u"007,50"_s },
        { FieldCode::A, 10, u"000"_s },
        { FieldCode::A, 10, u"1234,567"_s },
        { FieldCode::A, 10, u"1234,565"_s },
        { FieldCode::A, 10, u"-5"_s },
        { FieldCode::A, 10, u"-0,001"_s },
        { FieldCode::A, 10, u"1.234,5"_s },
        { FieldCode::A, 10, u"abc"_s },
        { FieldCode::A, 10, u"99999999,99"_s },
        { FieldCode::A, 10, u"999999999,99"_s },
        { FieldCode::A, 5, u"12,5"_s },
        { FieldCode::A, 11, u"1 000"_s },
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
        { FieldCode::D, 8, u" 5/3/2002 "_s },
        { FieldCode::D, 8, u"05/03/20022"_s },
        { FieldCode::D, 8, u"1a/03/2002"_s },
        { FieldCode::D, 8, u"05-03-2002"_s },
        { FieldCode::NOrBlanks, 11, QVariant() },
        { FieldCode::NOrBlanks, 11, u"  "_s },
        { FieldCode::NOrBlanks, 11, u"123"_s },
        { FieldCode::NOrBlanks, 11, u"123456789012"_s },
        { FieldCode::Marital, 1, u"1"_s },
        { FieldCode::Marital, 1, u"1 "_s },
        { FieldCode::Marital, 1, u"0"_s },
        { FieldCode::Marital, 1, QVariant() },
    };
    for (const auto& c : cases) {
        const QString value = c.value.toString();
        SCOPED_TRACE(testing::Message() << "code " << static_cast<int>(c.code) << " width " << c.width
                                        << " value '" << value.toStdString() << "'");
        const RecordField fields[] = { { 1, c.width, c.code, u"v" } };
        ForwardRecordset rs;
        rs.Open(u"SELECT ? AS v"_s, *Vars::DbConn, { c.value });
        RecordBuilder builder(fields, rs);
        const QString expected = Formatted(c.code, c.width, value);
        if (expected.size() == c.width) {
            EXPECT_EQ(builder.Build(rs), Cp1253(expected));
        } else {
            try {
                builder.Build(rs);
                ADD_FAILURE() << "no fault for '" << expected.toStdString() << "'";
            } catch (const RecordFault& fault) {
                EXPECT_EQ(fault.what, RecordFault::What::TooLong);
                EXPECT_EQ(fault.column, u"v"_s);
                EXPECT_EQ(fault.width, c.width);
            }
        }
    }
}

// The fields of a line stand in their places, one builder for many rows.
TEST_F(RecordBuilderTest, OneBuilderForManyRows)
{
    const RecordField fields[] = {
        { 1, 1, FieldCode::Fixed, u"3" },
        { 2, 4, FieldCode::T, u"t" },
        { 6, 3, FieldCode::N, u"n" },
    };
    ForwardRecordset rs;
    rs.Open(u"SELECT 'ΑΒ' AS t, '7' AS n UNION ALL SELECT 'x', '' UNION ALL SELECT 'ΓΔΕΖ', '123'"_s,
        *Vars::DbConn);
    RecordBuilder builder(fields, rs);
    std::vector<QByteArray> lines;
    for (; !rs.EOF(); rs.MoveNext())
        lines.push_back(builder.Build(rs));
    EXPECT_EQ(lines,
        (std::vector<QByteArray> { Cp1253(u"3ΑΒ  007"_s), Cp1253(u"3x   000"_s), Cp1253(u"3ΓΔΕΖ123"_s) }));
}

} // namespace
