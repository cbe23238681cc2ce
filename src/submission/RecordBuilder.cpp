#include "submission/RecordBuilder.h"

#include "platform/Failure.h"
#include "start/VarsFormats.h"

#include <algorithm>

namespace {

enum class Scan { Ascii, Other, LineBreak };

// One pass over a value: a line break, else whether every byte is ASCII.
Scan scan(QByteArrayView bytes)
{
    Scan result = Scan::Ascii;
    for (const char c : bytes) {
        if (c == '\r' || c == '\n')
            return Scan::LineBreak;
        if (static_cast<unsigned char>(c) >= 0x80)
            result = Scan::Other;
    }
    return result;
}

// Whether composing cannot change a text: no combining mark and no character with a
// replacement of its own, judged conservatively (Latin below the combining marks, and the
// Greek block but its three singletons); anything else is composed the general way.
bool plainlyComposed(QStringView text)
{
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x300)
            continue;
        if (u >= 0x370 && u <= 0x3FF && u != 0x374 && u != 0x37E && u != 0x387)
            continue;
        return false;
    }
    return true;
}

template <class View> View trimmed(View text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin] == u' ')
        ++begin;
    while (end > begin && text[end - 1] == u' ')
        --end;
    return text.sliced(begin, end - begin);
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// ASCII characters are the same bytes in Windows-1253.
char* fill(char* out, char c, qsizetype count)
{
    return count > 0 ? std::fill_n(out, count, c) : out;
}

char* copy(char* out, QByteArrayView ascii)
{
    return std::copy(ascii.begin(), ascii.end(), out);
}

} // namespace

QStringEncoder Windows1253Encoder()
{
    QStringEncoder encoder("windows-1253");
    if (!encoder.isValid())
        throw Failure(FailureSource::System, 0, QStringLiteral("no Windows-1253 encoder is available"));
    return encoder;
}

RecordBuilder::RecordBuilder(std::span<const RecordField> fields, const ForwardRecordset& rows)
    : m_fields(fields)
    , m_first(fields.front().position)
    , m_bytes(0x10000, kNotAsked)
    , m_decoder(QStringDecoder::Utf8)
{
    m_columns.reserve(fields.size());
    for (const RecordField& f : fields)
        m_columns.push_back(f.code == FieldCode::Fixed ? -1 : rows.ColumnIndex(f.source.toString()));
    (void)Windows1253Encoder(); // fails here when the platform has none
    m_line.resize(RecordLength(fields) - m_first + 1);
    // The fixed fields never change.
    for (const RecordField& f : fields) {
        if (f.code == FieldCode::Fixed)
            putEncoded(f, f.source, m_line.data() + (f.position - m_first));
    }
}

QString RecordBuilder::FieldText(const RecordField& field, const QString& value)
{
    switch (field.code) {
    case FieldCode::Fixed:
        return field.source.toString();
    case FieldCode::N:
        return Vars::PadNumber(value, static_cast<short>(field.width), true);
    case FieldCode::A:
        return Vars::PadNumber(value, static_cast<short>(field.width), false);
    case FieldCode::T:
        return Vars::PadText(value, static_cast<short>(field.width), true);
    case FieldCode::D:
        return Vars::DateDigits(value);
    case FieldCode::NOrBlanks:
        if (Vars::TrimBlanks(value).isEmpty())
            return QString(field.width, QLatin1Char(' '));
        return Vars::PadNumber(value, static_cast<short>(field.width), true);
    case FieldCode::Marital:
        // Compared as stored: married "1" is written as "2", anything else as "1".
        return value == QLatin1String("1") ? QStringLiteral("2") : QStringLiteral("1");
    }
    return QString();
}

const QByteArray& RecordBuilder::Build(const ForwardRecordset& rows)
{
    for (size_t i = 0; i < m_fields.size(); ++i) {
        if (m_columns[i] >= 0)
            putField(i, rows.Utf8(m_columns[i]));
    }
    return m_line;
}

int RecordBuilder::askEncoder(char16_t c)
{
    // The encoder's answer for the character alone: the code page has no state, so a
    // character is the same byte wherever it stands. A surrogate is half of a character
    // outside the code page's plane.
    short& known = m_bytes[c];
    known = -1;
    if (!QChar::isSurrogate(c)) {
        QStringEncoder encoder = Windows1253Encoder();
        // The encoding runs when its result is taken.
        const QByteArray bytes = encoder.encode(QStringView(&c, 1));
        if (!encoder.hasError() && bytes.size() == 1)
            known = static_cast<unsigned char>(bytes[0]);
    }
    return known;
}

void RecordBuilder::putField(size_t index, QByteArrayView value)
{
    const RecordField& f = m_fields[index];
    char* out = m_line.data() + (f.position - m_first);
    // The commonest forms first: a number of digits alone, a date of the date box.
    if ((f.code == FieldCode::N || f.code == FieldCode::NOrBlanks) && !value.isEmpty()
        && value.size() <= f.width && std::all_of(value.begin(), value.end(), isDigit)) {
        copy(fill(out, '0', f.width - value.size()), value);
        return;
    }
    if (f.code == FieldCode::D && value.size() == 10 && value[2] == '/' && value[5] == '/'
        && isDigit(value[0]) && isDigit(value[1]) && isDigit(value[3]) && isDigit(value[4])
        && std::all_of(value.begin() + 6, value.end(), isDigit)) {
        copy(copy(copy(out, value.first(2)), value.sliced(3, 2)), value.sliced(6));
        return;
    }
    switch (scan(value)) {
    case Scan::LineBreak:
        fault(RecordFault::What::LineBreak, f);
    case Scan::Ascii:
        if (putAscii(f, value, out))
            return;
        break;
    case Scan::Other:
        if (f.code == FieldCode::T && putComposedText(f, value, out))
            return;
        break;
    }
    putGeneral(f, value, out);
}

bool RecordBuilder::putAscii(const RecordField& field, QByteArrayView value, char* out) const
{
    const QByteArrayView text = trimmed(value);
    const auto tooLong = [&](qsizetype length) {
        if (length > field.width)
            fault(RecordFault::What::TooLong, field);
    };
    switch (field.code) {
    case FieldCode::Fixed:
        return true;
    case FieldCode::Marital:
        *out = value == QByteArrayView("1") ? '2' : '1';
        return true;
    case FieldCode::T:
        tooLong(text.size());
        fill(copy(out, text), ' ', field.width - text.size());
        return true;
    case FieldCode::NOrBlanks:
    case FieldCode::N:
    case FieldCode::D: {
        // Blanks for an empty value where the field has them, else the value without the
        // separators that the format removes, filled with zeros on the left.
        if (text.isEmpty() && field.code != FieldCode::N) {
            fill(out, ' ', field.width);
            return true;
        }
        const auto kept
            = [&](char c) { return field.code == FieldCode::D ? c != '/' : (c != '.' && c != ','); };
        const qsizetype length = std::count_if(text.begin(), text.end(), kept);
        tooLong(length);
        out = fill(out, '0', field.width - length);
        for (const char c : text) {
            if (kept(c))
                *out++ = c;
        }
        return true;
    }
    case FieldCode::A: {
        // Digits, and a decimal comma with at most two digits after it: the hundredths
        // without leading zeros (at least one digit before the decimals). Any other form
        // takes the general way.
        if (text.isEmpty()) {
            fill(out, '0', field.width);
            return true;
        }
        const qsizetype comma = text.indexOf(',');
        const QByteArrayView whole = comma < 0 ? text : text.first(comma);
        const QByteArrayView decimals = comma < 0 ? QByteArrayView() : text.sliced(comma + 1);
        if (decimals.size() > 2 || (whole.isEmpty() && decimals.isEmpty()))
            return false;
        if (!std::all_of(whole.begin(), whole.end(), isDigit)
            || !std::all_of(decimals.begin(), decimals.end(), isDigit))
            return false;
        qsizetype first = 0;
        while (first + 1 < whole.size() && whole[first] == '0')
            ++first;
        const QByteArrayView integer = whole.isEmpty() ? QByteArrayView("0") : whole.sliced(first);
        tooLong(integer.size() + 2);
        out = fill(out, '0', field.width - integer.size() - 2);
        fill(copy(copy(out, integer), decimals), '0', 2 - decimals.size());
        return true;
    }
    }
    return false;
}

bool RecordBuilder::putComposedText(const RecordField& field, QByteArrayView value, char* out)
{
    // The text as PadText makes it: trimmed, blanks after it up to the width.
    m_scratch.resize(static_cast<size_t>(value.size()));
    QChar* begin = reinterpret_cast<QChar*>(m_scratch.data());
    m_decoder.resetState();
    const QChar* end = m_decoder.appendToBuffer(begin, value);
    const QStringView text = trimmed(QStringView(begin, end));
    if (m_decoder.hasError() || !plainlyComposed(text))
        return false;
    if (text.size() > field.width)
        fault(RecordFault::What::TooLong, field);
    fill(putEncoded(field, text, out), ' ', field.width - text.size());
    return true;
}

void RecordBuilder::putGeneral(const RecordField& field, QByteArrayView value, char* out)
{
    // A decomposed accent would count as a character of its own and be no byte of the code
    // page: the value is composed first.
    const QString text = FieldText(field, QString::fromUtf8(value).normalized(QString::NormalizationForm_C));
    if (text.size() != field.width)
        fault(RecordFault::What::TooLong, field);
    putEncoded(field, text, out);
}

char* RecordBuilder::putEncoded(const RecordField& field, QStringView text, char* out)
{
    for (qsizetype at = 0; at < text.size(); ++at) {
        const int byte = byteOf(text[at].unicode());
        if (byte < 0) {
            // Named whole: a surrogate pair is one character.
            const qsizetype length = text[at].isHighSurrogate() && at + 1 < text.size() ? 2 : 1;
            fault(RecordFault::What::NotInCodePage, field, text.sliced(at, length).toString());
        }
        *out++ = static_cast<char>(byte);
    }
    return out;
}

void RecordBuilder::fault(RecordFault::What what, const RecordField& field, const QString& character) const
{
    throw RecordFault { what, field.source.toString(), field.width, character };
}
