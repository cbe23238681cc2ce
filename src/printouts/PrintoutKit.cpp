/*
 * Supplies what the printout layouts share: reading the declaration's head record, formatting its
 * values and writing employee rows as labelled lines. Head values pass through StoredHead::Field
 * and row values through RowBlock, and both refuse text that cannot be printed with a message
 * naming the field. WidestLine gathers the greatest line width from both sides, with the field,
 * value and owner to name if that line proves too wide. A head must be opened before its fields
 * are read, and ConsiderHead belongs after the layout has read them, because the longest value is
 * noted during reading.
 */
#include "printouts/PrintoutKit.h"

#include "FieldNames.h"
#include "platform/text/GreekLocale.h"
#include "platform/text/StoredText.h"
#include "start/Vars.h"
#include "start/VarsFormats.h"

namespace Printouts {

void StoredHead::Open(const char16_t* table, Roads::Kind kind)
{
    m_kind = kind;
    // Forgotten on each open, so that a later message cannot name a value of the head read before.
    m_longestColumn.clear();
    m_longestValue.clear();
    // Vars::DeclId and Vars::DbConn are shared state and must be set before this call; the
    // connection pointer is dereferenced without a test.
    m_head.Open(QStringLiteral("SELECT * FROM ") + QString::fromUtf16(table) + QStringLiteral(" WHERE id = ")
            + QString::number(Vars::DeclId),
        *Vars::DbConn);
    if (m_head.EOF())
        throw Failure(FailureSource::Program, 0, QStringLiteral(u"Η δήλωση δεν βρέθηκε στη βάση δεδομένων"));
}

void StoredHead::Close()
{
    // The test lets a head that is not open be closed without effect.
    if (m_head.State() == ObjectState::Open)
        m_head.Close();
}

QVariant StoredHead::Field(const QString& column) const
{
    const int index = m_head.ColumnIndex(column);
    const QVariant value = m_head.Field(index);
    // Numbers and other values that are not text need no check and do not count towards the
    // longest value.
    if (value.typeId() != QMetaType::QString)
        return value;
    QString text;
    // The text returned is decoded here from the column's bytes and not taken from value, so bytes
    // that Decode refuses end in an error naming the field.
    if (!StoredText::Decode(m_head.Utf8(index), text))
        throw FieldNames::ValueFailure(
            FieldNames::OfHead(m_kind, column), FieldNames::HeadOwner(), FieldNames::NotValidText());
    const qsizetype control = StoredText::FirstControl(text);
    if (control >= 0)
        throw FieldNames::ValueFailure(FieldNames::OfHead(m_kind, column), FieldNames::HeadOwner(),
            FieldNames::HoldsControl(text.at(control).unicode()));
    // Strictly longer, so of two texts of equal length the one read first is kept. The length is
    // taken before any trimming by the caller.
    if (text.size() > m_longestValue.size()) {
        m_longestColumn = column;
        m_longestValue = text;
    }
    return text;
}

QString StoredHead::LongestField() const
{
    return FieldNames::OfHead(m_kind, m_longestColumn);
}

// Measures in UTF-16 units and ignores blanks at line ends. For "ab  \r\ncde" the first line
// counts 2, the next starts at index 6 and counts 3, and the answer is 3.
int WidestLineOf(QStringView text)
{
    int widest = 0;
    qsizetype start = 0; // of the current line
    qsizetype shown = 0; // its length without its trailing blanks
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        // Only the pair ends a line; a lone carriage return or line feed counts as a shown
        // character.
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
            widest = std::max(widest, static_cast<int>(shown));
            start = i + 2;
            shown = 0;
            ++i;
        } else if (c != u' ') {
            shown = i + 1 - start;
        }
    }
    // The last line has no line end after it, so it is counted here; an empty text gives 0.
    return std::max(widest, static_cast<int>(shown));
}

void WidestLine::ConsiderHead(QStringView text, const StoredHead& head)
{
    const int widest = WidestLineOf(text);
    if (widest <= width)
        return;
    width = widest;
    // The finished text does not tell which field made the line wide, so the longest head value
    // read so far is named.
    field = head.LongestField();
    value = head.LongestValue();
    owner = FieldNames::HeadOwner();
}

Failure WidestLine::Refusal() const
{
    // The three texts are filled in by a single call, so a percent sign and digit inside the
    // stored value are not taken for a placeholder.
    return Failure(FailureSource::Program, 0,
        QStringLiteral(
            u"Η τιμή '%1' του πεδίου '%2'%3 είναι πολύ μεγάλη για να τυπωθεί σε αναγνώσιμο μέγεθος "
            u"γραμμάτων.")
            .arg(FieldNames::Quoted(value), field, owner));
}

void PageHead(QString& page, int blanks, int number, int pages)
{
    Empty(page, 4);
    LineOf(page, BlankView(blanks), u"Σελίδα: ", QString::number(number), u" από ", QString::number(pages));
    Empty(page);
}

void SheetHead(QString& page, const QString& title, const QString& subtitle, const QString& type,
    const QString& branch, const QString& employer)
{
    Empty(page, 4);
    Line(page, title);
    Line(page, subtitle);
    Empty(page, 2);
    Line(page, QStringLiteral(u"ΤΥΠΟΣ ΔΗΛΩΣΗΣ:             ") + type);
    Empty(page);
    // The branch label is split over two lines, with the value on the second. The labels that
    // carry values are padded to 27 characters, so type, branch and employer start in one column.
    Line(page, QStringLiteral(u"ΥΠΟΚΑΤΑΣΤΗΜΑ ΒΕΜ "));
    Line(page, QStringLiteral(u"ΥΠΟΒΟΛΗΣ:                  ") + branch);
    Empty(page);
    Line(page, QStringLiteral(u"ΕΠΩΝΥΜΙΑ ΕΡΓΟΔΟΤΗ:         ") + employer);
    Empty(page);
}

QString AsStored(const QVariant& value)
{
    // Stored blanks are kept; nothing is trimmed or padded.
    return value.isNull() ? QString() : value.toString();
}

QString Days8(const QVariant& value)
{
    // The layouts set their gaps for this width of 8 and for the 16 of Amount16; a change here has
    // to be matched there.
    return Vars::PadText(Vars::NzZero(value), 8, false);
}

QString Amount16(const QVariant& value)
{
    return Vars::FormatAmount(Vars::NzZero(value), 16, false);
}

QString EmployerText(const StoredHead& head, const QString& nameColumn)
{
    // The blanks between the parts are added even when a part is empty, so a name without the
    // other two ends in two blanks before it goes to WrapLine.
    const QString joined = Vars::NzTrim(head.Field(nameColumn)) + QLatin1Char(' ')
        + Vars::NzTrim(head.Field(QStringLiteral("emp_first_name"))) + QLatin1Char(' ')
        + Vars::NzTrim(head.Field(QStringLiteral("emp_father_name")));
    return Vars::WrapLine(joined, false);
}

QString PageOf(int page, int pages)
{
    return QString::number(page) + QStringLiteral(u" από ") + QString::number(pages);
}

QString TypeWord(const QString& code)
{
    // The code must match exactly: "2" without its zero, an empty code and any other value fall
    // through to the last word.
    if (code == QStringLiteral("02"))
        return QStringLiteral(u"ΕΚΤΑΚΤΗ");
    if (code == QStringLiteral("03"))
        return QStringLiteral(u"ΕΠΑΝΥΠΟΒΟΛΗ");
    return QStringLiteral(u"ΚΑΝΟΝΙΚΗ");
}

QString BranchCode(const QVariant& value)
{
    return Vars::PadNumber(Vars::NzTrim(value), 3, true);
}

namespace {

// The number that a text reads as under the Greek settings (group points, decimal comma,
// exponent E or D, a sign before or after); the text has passed the numeric test.
double greekValue(const QString& text)
{
    QString c = GreekLocale::TrimSpaces(text).toString();
    // The group points have to go before the comma becomes a point, or the decimal point would be
    // removed with them. "1.234,5-" becomes "1234,5-", then "1234.5-", then "-1234.5".
    c.remove(QLatin1Char('.'));
    c.replace(QLatin1Char(','), QLatin1Char('.'));
    c.replace(QLatin1Char('D'), QLatin1Char('E'));
    c.replace(QLatin1Char('d'), QLatin1Char('E'));
    if (c.endsWith(QLatin1Char('-')) || c.endsWith(QLatin1Char('+'))) {
        const QChar sign = c.back();
        c.chop(1);
        c.prepend(sign);
    }
    return c.toDouble();
}

QString married(const QVariant& value)
{
    // Compared as text, so a value that NzZero does not give as exactly "1" prints as unmarried.
    return Vars::NzZero(value) == QStringLiteral("1") ? QStringLiteral(u"ΕΓΓΑΜΟΣ")
                                                      : QStringLiteral(u"ΑΓΑΜΟΣ");
}

// What keeps a stored text from being printed as it is.
struct TextFault
{
    enum Kind { None, Invalid, Control } kind = None;
    char32_t character = 0; // the first control character
    static TextFault ControlAt(char32_t c) { return { Control, c }; }
};

// Appends the text of a column of the current row with the blanks at both ends removed; a
// null column appends nothing. Decodes the engine's UTF-8 straight into the text, strictly,
// and answers what makes the text unprintable.
TextFault appendTrimmed(const ForwardRecordset& rows, int index, QString& text)
{
    const QByteArrayView bytes = rows.Utf8(index);
    const char* data = bytes.data();
    if (!data)
        return {};
    qsizetype begin = 0;
    qsizetype end = bytes.size();
    while (begin < end && data[begin] == ' ')
        ++begin;
    while (end > begin && data[end - 1] == ' ')
        --end;
    // One pass gathers two facts: whether any byte is outside ASCII, and whether any could be a
    // control character.
    unsigned bits = 0;
    bool control = false;
    for (qsizetype i = begin; i < end; ++i) {
        const auto c = static_cast<unsigned char>(data[i]);
        bits |= c;
        control |= (c < 0x20) | (c == 0x7f);
    }
    if ((bits & 0x80) == 0) {
        // The flag only marks candidates; StoredText::IsControl decides, and a text whose marked
        // bytes it accepts is still appended.
        if (control) {
            for (qsizetype i = begin; i < end; ++i) {
                const auto c = static_cast<unsigned char>(data[i]);
                if (StoredText::IsControl(c))
                    return TextFault::ControlAt(c);
            }
        }
        text += QLatin1StringView(data + begin, end - begin);
        return {};
    }
    // ASCII and the two-byte forms (Greek) here, anything else by the strict decoder.
    const qsizetype start = text.size();
    // Room for one QChar per byte, which the loop cannot exceed. A fault returned from the loop
    // leaves the text at this size with places not yet filled, so the caller must not go on using
    // it; appendChecked throws.
    text.resize(start + (end - begin));
    QChar* out = text.data() + start;
    qsizetype i = begin;
    while (i < end) {
        const auto c = static_cast<unsigned char>(data[i]);
        if (c < 0x80) {
            if (StoredText::IsControl(c))
                return TextFault::ControlAt(c);
            *out++ = QChar(static_cast<char16_t>(c));
            ++i;
        } else if ((c & 0xe0) == 0xc0 && c >= 0xc2 && i + 1 < end
            && (static_cast<unsigned char>(data[i + 1]) & 0xc0) == 0x80) {
            const auto decoded
                = static_cast<char16_t>(((c & 0x1f) << 6) | (static_cast<unsigned char>(data[i + 1]) & 0x3f));
            // Two-byte forms can hold control characters too: C2 85 decodes to (2 << 6) | 5 =
            // 0x85.
            if (StoredText::IsControl(decoded))
                return TextFault::ControlAt(decoded);
            *out++ = QChar(decoded);
            i += 2;
        } else {
            break;
        }
    }
    // Cuts the text to what was written. The loop moves by whole characters, so the strict decoder
    // starts at a character boundary, for example at a three-byte euro sign.
    text.truncate(out - text.constData());
    if (i < end) {
        QString rest;
        if (!StoredText::Decode(QByteArrayView(data + i, end - i), rest))
            return { TextFault::Invalid, 0 };
        // Only the rest needs this search, as the loop has checked each character before it.
        const qsizetype at = StoredText::FirstControl(rest);
        if (at >= 0)
            return TextFault::ControlAt(rest.at(at).unicode());
        text += rest;
    }
    return {};
}

} // namespace

// Looks up the column positions once, so that appending a row needs no search by name. The rows
// given later must therefore have the same columns in the same order, and the array behind lines
// must outlive the block, which keeps only a view of it.
RowBlock::RowBlock(std::span<const RowLine> lines, const ForwardRecordset& rows, Roads::Kind kind)
    : m_lines(lines)
    , m_kind(kind)
    , m_insuredId(rows.ColumnIndex(QStringLiteral("insured_id")))
    , m_surname(rows.ColumnIndex(QStringLiteral("surname")))
{
    for (const RowLine& line : lines) {
        // Each line after the first starts with the line end of the line before it.
        m_labels.push_back(
            (m_labels.empty() ? QString() : QStringLiteral("\r\n")) + QString::fromUtf16(line.label));
        // Labels and both position lists run parallel to m_lines; -1 marks a column that the line
        // does not have.
        m_first.push_back(line.column ? rows.ColumnIndex(QString::fromUtf16(line.column)) : -1);
        m_second.push_back(line.column2 ? rows.ColumnIndex(QString::fromUtf16(line.column2)) : -1);
    }
}

QString RowBlock::owner(const ForwardRecordset& rows) const
{
    // Reads the current row, so it must be called before the rows move on from the one being
    // reported.
    return FieldNames::RowOwner(rows.Text(m_insuredId), rows.Text(m_surname));
}

void RowBlock::refuseNumber(const ForwardRecordset& rows, const char16_t* column, const QString& value) const
{
    throw Failure(FailureSource::Program, 0,
        QStringLiteral(u"Η τιμή '%1' του πεδίου '%2'%3 δεν είναι αριθμός.")
            .arg(FieldNames::Quoted(value), FieldNames::OfRow(m_kind, QStringView(column)), owner(rows)));
}

// index does the reading and column names the field in the message, so both must stand for the
// same column.
void RowBlock::appendChecked(
    const ForwardRecordset& rows, int index, const char16_t* column, QString& text) const
{
    const TextFault fault = appendTrimmed(rows, index, text);
    if (fault.kind == TextFault::None)
        return;
    const QString why = fault.kind == TextFault::Invalid ? FieldNames::NotValidText()
                                                         : FieldNames::HoldsControl(fault.character);
    throw FieldNames::ValueFailure(FieldNames::OfRow(m_kind, QStringView(column)), owner(rows), why);
}

void RowBlock::AppendTo(QString& page, const ForwardRecordset& rows, WidestLine& widest) const
{
    for (size_t i = 0; i < m_lines.size(); ++i) {
        const RowLine& line = m_lines[i];
        // From the second line on, the label begins with a line end of two characters. On a page
        // of 100 characters the line thus starts at 102, and the line end stays out of the width.
        const qsizetype lineStart = page.size() + (i == 0 ? 0 : 2);
        page += m_labels[i];
        const qsizetype valueStart = page.size();
        qsizetype firstEnd = -1;
        qsizetype secondStart = -1;
        switch (line.cell) {
        case Cell::None:
            // Goes on to the next line of the block, so a line with a label alone is not measured.
            continue;
        case Cell::Trimmed:
            appendChecked(rows, m_first[i], line.column, page);
            break;
        case Cell::Amount:
            // Emptied without giving up its memory, so one buffer serves row after row. It is
            // changed in a const method, so a block must not be used by two threads at once.
            m_scratch.truncate(0);
            appendChecked(rows, m_first[i], line.column, m_scratch);
            Vars::AppendAmount(page, m_scratch);
            break;
        case Cell::YesNo: {
            // The stored codes first: the system stores "1" or "0"; null reads as "0".
            m_scratch.truncate(0);
            appendChecked(rows, m_first[i], line.column, m_scratch);
            bool yes = m_scratch == QLatin1StringView("1");
            // Null, blank and "0" are settled as no without the numeric test. Other texts must be
            // numbers: "1,0" reads as 1.0 and prints yes, while 2 prints no.
            if (!yes && !m_scratch.isEmpty() && m_scratch != QLatin1StringView("0")) {
                if (!GreekLocale::IsNumeric(m_scratch))
                    refuseNumber(rows, line.column, m_scratch);
                yes = greekValue(m_scratch) == 1.0;
            }
            page += yes ? QStringView(u"ΝΑΙ") : QStringView(u"ΟΧΙ");
            break;
        }
        case Cell::Married:
            page += married(rows.Field(m_first[i]));
            break;
        case Cell::Pair:
            appendChecked(rows, m_first[i], line.column, page);
            // These two marks bracket the joiner. They stay -1 for the other cells, which is how
            // the code below tells a pair from a single value.
            firstEnd = page.size();
            page += QStringView(line.joiner);
            secondStart = page.size();
            appendChecked(rows, m_second[i], line.column2, page);
            break;
        }
        const qsizetype width = page.size() - lineStart;
        // An equal width keeps the line found first. The names and the owner are built only past
        // this test, so rows that set no new width are spared that work.
        if (width <= widest.width)
            continue;
        // The line is owned by its longer value.
        const bool second = secondStart >= 0 && page.size() - secondStart > firstEnd - valueStart;
        widest.width = static_cast<int>(width);
        widest.field = FieldNames::OfRow(m_kind, QStringView(second ? line.column2 : line.column));
        // For "12 / 3456" the second value is longer, 4 against 2, and is the one named; on a tie
        // it is the first. A single value has no firstEnd and runs to the end of the page.
        widest.value = second ? page.mid(secondStart)
                              : page.mid(valueStart, (firstEnd >= 0 ? firstEnd : page.size()) - valueStart);
        widest.owner = owner(rows);
    }
}

} // namespace Printouts
