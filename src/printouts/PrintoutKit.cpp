#include "printouts/PrintoutKit.h"

#include "platform/Failure.h"
#include "platform/text/GreekLocale.h"
#include "start/VarsFormats.h"

namespace Printouts {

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
    Line(page, QStringLiteral(u"ΥΠΟΚΑΤΑΣΤΗΜΑ ΒΕΜ "));
    Line(page, QStringLiteral(u"ΥΠΟΒΟΛΗΣ:                  ") + branch);
    Empty(page);
    Line(page, QStringLiteral(u"ΕΠΩΝΥΜΙΑ ΕΡΓΟΔΟΤΗ:         ") + employer);
    Empty(page);
}

QString AsStored(const QVariant& value)
{
    return value.isNull() ? QString() : value.toString();
}

QString Days8(const QVariant& value)
{
    return Vars::PadText(Vars::NzZero(value), 8, false);
}

QString Amount16(const QVariant& value)
{
    return Vars::FormatAmount(Vars::NzZero(value), 16, false);
}

QString EmployerText(const Recordset& head, const QString& nameColumn)
{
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

// The word of a yes/no column from its trimmed text (null read as "0").
QString yesNo(const QString& text, const char16_t* label)
{
    // The stored codes first: the system stores "1" or "0".
    if (text == QLatin1StringView("1"))
        return QStringLiteral(u"ΝΑΙ");
    if (text.isEmpty() || text == QLatin1StringView("0"))
        return QStringLiteral(u"ΟΧΙ");
    if (!GreekLocale::IsNumeric(text)) {
        const QString field = QString::fromUtf16(label).trimmed().chopped(1);
        throw Failure(FailureSource::System, 0,
            QStringLiteral(u"Η τιμή '%1' του πεδίου '%2' δεν είναι αριθμός").arg(text, field));
    }
    return greekValue(text) == 1.0 ? QStringLiteral(u"ΝΑΙ") : QStringLiteral(u"ΟΧΙ");
}

QString married(const QVariant& value)
{
    return Vars::NzZero(value) == QStringLiteral("1") ? QStringLiteral(u"ΕΓΓΑΜΟΣ")
                                                      : QStringLiteral(u"ΑΓΑΜΟΣ");
}

// Appends the text of a column of the current row with the blanks at both ends removed; a
// null column appends nothing. Decodes the engine's UTF-8 straight into the page.
void appendTrimmed(const ForwardRecordset& rows, int index, QString& text)
{
    const QByteArrayView bytes = rows.Utf8(index);
    const char* data = bytes.data();
    if (!data)
        return;
    qsizetype begin = 0;
    qsizetype end = bytes.size();
    while (begin < end && data[begin] == ' ')
        ++begin;
    while (end > begin && data[end - 1] == ' ')
        --end;
    bool ascii = true;
    for (qsizetype i = begin; i < end; ++i)
        ascii = ascii && static_cast<unsigned char>(data[i]) < 0x80;
    if (ascii) {
        text += QLatin1StringView(data + begin, end - begin);
        return;
    }
    // Decoded straight into the text: ASCII and the two-byte forms (Greek) here, anything
    // else by the library's decoder.
    const qsizetype start = text.size();
    text.resize(start + (end - begin));
    QChar* out = text.data() + start;
    qsizetype i = begin;
    while (i < end) {
        const auto c = static_cast<unsigned char>(data[i]);
        if (c < 0x80) {
            *out++ = QChar(static_cast<char16_t>(c));
            ++i;
        } else if ((c & 0xe0) == 0xc0 && c >= 0xc2 && i + 1 < end
            && (static_cast<unsigned char>(data[i + 1]) & 0xc0) == 0x80) {
            *out++ = QChar(
                static_cast<char16_t>(((c & 0x1f) << 6) | (static_cast<unsigned char>(data[i + 1]) & 0x3f)));
            i += 2;
        } else {
            break;
        }
    }
    text.truncate(out - text.constData());
    if (i < end)
        text += QString::fromUtf8(data + i, end - i);
}

} // namespace

RowBlock::RowBlock(std::span<const RowLine> lines, const ForwardRecordset& rows)
    : m_lines(lines)
{
    for (const RowLine& line : lines) {
        // Each line after the first starts with the line end of the line before it.
        m_labels.push_back(
            (m_labels.empty() ? QString() : QStringLiteral("\r\n")) + QString::fromUtf16(line.label));
        m_first.push_back(line.column ? rows.ColumnIndex(QString::fromUtf16(line.column)) : -1);
        m_second.push_back(line.column2 ? rows.ColumnIndex(QString::fromUtf16(line.column2)) : -1);
    }
}

void RowBlock::AppendTo(QString& page, const ForwardRecordset& rows) const
{
    for (size_t i = 0; i < m_lines.size(); ++i) {
        const RowLine& line = m_lines[i];
        page += m_labels[i];
        switch (line.cell) {
        case Cell::None:
            break;
        case Cell::Trimmed:
            appendTrimmed(rows, m_first[i], page);
            break;
        case Cell::Amount:
            m_scratch.truncate(0);
            appendTrimmed(rows, m_first[i], m_scratch);
            Vars::AppendAmount(page, m_scratch);
            break;
        case Cell::YesNo:
            m_scratch.truncate(0);
            if (rows.IsNull(m_first[i]))
                m_scratch = QStringLiteral("0");
            else
                appendTrimmed(rows, m_first[i], m_scratch);
            page += yesNo(m_scratch, line.label);
            break;
        case Cell::Married:
            page += married(rows.Field(m_first[i]));
            break;
        case Cell::Pair:
            appendTrimmed(rows, m_first[i], page);
            page += QStringView(line.joiner);
            appendTrimmed(rows, m_second[i], page);
            break;
        }
    }
}

} // namespace Printouts
