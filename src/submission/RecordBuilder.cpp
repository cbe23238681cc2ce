#include "submission/RecordBuilder.h"

#include "platform/Failure.h"
#include "platform/text/StoredText.h"
#include "start/VarsFormats.h"

#include <QDate>
#include <algorithm>

namespace {

// Code points that the library's Windows-1253 encoder maps to a byte although the code page's
// published table leaves that byte undefined, so that no reader of the file knows the
// character. The encoder's other such points (U+0081, U+0088, U+008A, U+008C to U+0090, U+0098,
// U+009A, U+009C to U+009F) are control characters, refused before the encoder is asked.
constexpr char16_t kUndefinedInCodePage[] = { u'\u00AA' };

// One pass over a value's bytes: its first ASCII control character, else whether every byte
// is ASCII. A byte below 0x80 is always a character of its own in UTF-8; the other control
// characters are found once the value is decoded.
struct Scanned
{
    enum { Ascii, Other, Control } kind;
    char control;
};

Scanned scan(QByteArrayView bytes)
{
    Scanned result { Scanned::Ascii, 0 };
    for (const char c : bytes) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7F)
            return { Scanned::Control, c };
        if (u >= 0x80)
            result.kind = Scanned::Other;
    }
    return result;
}

RecordFault::What controlFault(char32_t c)
{
    return c == u'\r' || c == u'\n' ? RecordFault::What::LineBreak : RecordFault::What::Control;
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

bool isAscii(QStringView text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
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

int digitsValue(QByteArrayView digits)
{
    int value = 0;
    for (const char c : digits)
        value = value * 10 + (c - '0');
    return value;
}

// Whether a value is a date as the date boxes store it, dd/mm/yyyy, and a real calendar date
// from the year 100 on: what the date check of the windows accepts in that form.
bool isBoxDate(QByteArrayView v)
{
    if (v.size() != 10 || v[2] != '/' || v[5] != '/' || !isDigit(v[0]) || !isDigit(v[1]) || !isDigit(v[3])
        || !isDigit(v[4]) || !std::all_of(v.begin() + 6, v.end(), isDigit))
        return false;
    const int year = digitsValue(v.sliced(6));
    return year >= 100 && QDate::isValid(year, digitsValue(v.sliced(3, 2)), digitsValue(v.first(2)));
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
    , m_decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless)
{
    m_columns.reserve(fields.size());
    for (const RecordField& f : fields)
        m_columns.push_back(f.code == FieldCode::Fixed ? -1 : rows.ColumnIndex(f.source.toString()));
    (void)Windows1253Encoder(); // fails here when the platform has none
    m_line.resize(RecordLength(fields) - m_first + 1);
    // The fixed fields never change.
    for (const RecordField& f : fields) {
        if (f.code == FieldCode::Fixed)
            putEncoded(f.source, m_line.data() + (f.position - m_first));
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
    if (!QChar::isSurrogate(c)
        && std::find(std::begin(kUndefinedInCodePage), std::end(kUndefinedInCodePage), c)
            == std::end(kUndefinedInCodePage)) {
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
    if (f.code == FieldCode::Marital) {
        // Compared as stored; the value itself is never written.
        *out = value == QByteArrayView("1") ? '2' : '1';
        return;
    }
    // The commonest forms first: a number of digits alone, a date of the date box.
    if ((f.code == FieldCode::N || f.code == FieldCode::NOrBlanks) && !value.isEmpty()
        && value.size() <= f.width && std::all_of(value.begin(), value.end(), isDigit)) {
        copy(fill(out, '0', f.width - value.size()), value);
        return;
    }
    if (f.code == FieldCode::D && isBoxDate(value)) {
        copy(copy(copy(out, value.first(2)), value.sliced(3, 2)), value.sliced(6));
        return;
    }
    const Scanned scanned = scan(value);
    switch (scanned.kind) {
    case Scanned::Control:
        fault(controlFault(static_cast<unsigned char>(scanned.control)), f,
            static_cast<unsigned char>(scanned.control));
    case Scanned::Ascii:
        putAscii(f, value, out);
        return;
    case Scanned::Other:
        if (f.code == FieldCode::T && putComposedText(f, value, out))
            return;
        break;
    }
    putGeneral(f, value, out);
}

void RecordBuilder::putAscii(const RecordField& field, QByteArrayView value, char* out) const
{
    const QByteArrayView text = trimmed(value);
    const auto fits = [&](qsizetype length) {
        if (length > field.width)
            fault(RecordFault::What::TooLong, field);
    };
    switch (field.code) {
    case FieldCode::Fixed:
    case FieldCode::Marital:
        return;
    case FieldCode::T:
        fits(text.size());
        fill(copy(out, text), ' ', field.width - text.size());
        return;
    case FieldCode::D:
        // Blanks for no date, else the day, month and year digits of a real date.
        if (text.isEmpty()) {
            fill(out, ' ', field.width);
            return;
        }
        if (!isBoxDate(text))
            fault(RecordFault::What::NotDate, field);
        copy(copy(copy(out, text.first(2)), text.sliced(3, 2)), text.sliced(6));
        return;
    case FieldCode::NOrBlanks:
    case FieldCode::N: {
        // Blanks for an empty value where the field has them, else the digits without the
        // points and commas that the format removes, filled with zeros on the left.
        if (text.isEmpty() && field.code == FieldCode::NOrBlanks) {
            fill(out, ' ', field.width);
            return;
        }
        const auto kept = [](char c) { return c != '.' && c != ','; };
        qsizetype length = 0;
        for (const char c : text) {
            if (!kept(c))
                continue;
            if (!isDigit(c))
                fault(RecordFault::What::NotNumber, field);
            ++length;
        }
        fits(length);
        out = fill(out, '0', field.width - length);
        for (const char c : text) {
            if (kept(c))
                *out++ = c;
        }
        return;
    }
    case FieldCode::A: {
        // Digits, and a decimal comma with at most two digits after it: the hundredths
        // without leading zeros (at least one digit before the decimals). Any other form is
        // no amount.
        if (text.isEmpty()) {
            fill(out, '0', field.width);
            return;
        }
        const qsizetype comma = text.indexOf(',');
        const QByteArrayView whole = comma < 0 ? text : text.first(comma);
        const QByteArrayView decimals = comma < 0 ? QByteArrayView() : text.sliced(comma + 1);
        if (decimals.size() > 2 || (whole.isEmpty() && decimals.isEmpty())
            || !std::all_of(whole.begin(), whole.end(), isDigit)
            || !std::all_of(decimals.begin(), decimals.end(), isDigit))
            fault(RecordFault::What::NotNumber, field);
        qsizetype first = 0;
        while (first + 1 < whole.size() && whole[first] == '0')
            ++first;
        const QByteArrayView integer = whole.isEmpty() ? QByteArrayView("0") : whole.sliced(first);
        fits(integer.size() + 2);
        out = fill(out, '0', field.width - integer.size() - 2);
        fill(copy(copy(out, integer), decimals), '0', 2 - decimals.size());
        return;
    }
    }
}

bool RecordBuilder::putComposedText(const RecordField& field, QByteArrayView value, char* out)
{
    // The text as PadText makes it: trimmed, blanks after it up to the width.
    m_scratch.resize(static_cast<size_t>(value.size()));
    QChar* begin = reinterpret_cast<QChar*>(m_scratch.data());
    m_decoder.resetState();
    const QChar* end = m_decoder.appendToBuffer(begin, value);
    if (m_decoder.hasError())
        fault(RecordFault::What::NotText, field);
    const QStringView text = trimmed(QStringView(begin, end));
    if (!plainlyComposed(text))
        return false;
    checkCharacters(field, text);
    if (text.size() > field.width)
        fault(RecordFault::What::TooLong, field);
    fill(putEncoded(text, out), ' ', field.width - text.size());
    return true;
}

void RecordBuilder::putGeneral(const RecordField& field, QByteArrayView value, char* out)
{
    QString decoded;
    if (!StoredText::Decode(value, decoded))
        fault(RecordFault::What::NotText, field);
    // A decomposed accent would count as a character of its own and be no byte of the code
    // page: the value is composed first.
    const QString text = decoded.normalized(QString::NormalizationForm_C);
    checkCharacters(field, text);
    if (field.code != FieldCode::T) {
        // Composing may leave plain ASCII (U+037E is ";"); any other character is no digit.
        if (!isAscii(text))
            fault(field.code == FieldCode::D ? RecordFault::What::NotDate : RecordFault::What::NotNumber,
                field);
        putAscii(field, text.toLatin1(), out);
        return;
    }
    const QString padded = FieldText(field, text);
    if (padded.size() != field.width)
        fault(RecordFault::What::TooLong, field);
    putEncoded(padded, out);
}

void RecordBuilder::checkCharacters(const RecordField& field, QStringView text)
{
    for (qsizetype at = 0; at < text.size(); ++at) {
        const char16_t c = text[at].unicode();
        if (StoredText::IsControl(c))
            fault(controlFault(c), field, c);
        if (byteOf(c) < 0) {
            // Named whole: a surrogate pair is one character.
            const bool pair
                = QChar::isHighSurrogate(c) && at + 1 < text.size() && text[at + 1].isLowSurrogate();
            fault(RecordFault::What::NotInCodePage, field,
                pair ? QChar::surrogateToUcs4(c, text[at + 1].unicode()) : char32_t(c));
        }
    }
}

char* RecordBuilder::putEncoded(QStringView text, char* out)
{
    for (const QChar c : text)
        *out++ = static_cast<char>(byteOf(c.unicode()));
    return out;
}

void RecordBuilder::fault(RecordFault::What what, const RecordField& field, char32_t character) const
{
    throw RecordFault { what, field.source.toString(), field.width, character };
}
