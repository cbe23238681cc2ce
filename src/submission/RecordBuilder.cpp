#include "submission/RecordBuilder.h"

#include "platform/Failure.h"
#include "start/VarsFormats.h"

namespace {

QString valueOf(const ForwardRecordset& rows, int column)
{
    // A decomposed accent would count as a character of its own and be no byte of the code
    // page: every value is composed first.
    return rows.Text(column).normalized(QString::NormalizationForm_C);
}

bool hasLineBreak(const QString& value)
{
    return value.contains(QLatin1Char('\r')) || value.contains(QLatin1Char('\n'));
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
    , m_encoder(Windows1253Encoder())
{
    m_columns.reserve(fields.size());
    for (const RecordField& f : fields)
        m_columns.push_back(f.code == FieldCode::Fixed ? -1 : rows.ColumnIndex(f.source.toString()));
    m_line.reserve(RecordLength(fields));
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

QByteArray RecordBuilder::Build(const ForwardRecordset& rows)
{
    m_line.clear();
    for (size_t i = 0; i < m_fields.size(); ++i) {
        const RecordField& f = m_fields[i];
        const QString value = m_columns[i] < 0 ? QString() : valueOf(rows, m_columns[i]);
        if (hasLineBreak(value))
            throw RecordFault { RecordFault::What::LineBreak, f.source.toString(), f.width, {} };
        const QString text = FieldText(f, value);
        if (text.size() != f.width)
            throw RecordFault { RecordFault::What::TooLong, f.source.toString(), f.width, {} };
        m_line += text;
    }
    QByteArray bytes = m_encoder.encode(m_line);
    if (m_encoder.hasError())
        locateUnencodable(rows);
    return bytes;
}

void RecordBuilder::locateUnencodable(const ForwardRecordset& rows) const
{
    for (size_t i = 0; i < m_fields.size(); ++i) {
        const RecordField& f = m_fields[i];
        const QString text = FieldText(f, m_columns[i] < 0 ? QString() : valueOf(rows, m_columns[i]));
        // One character at a time (a surrogate pair as one), each through a fresh encoder.
        for (qsizetype at = 0; at < text.size();) {
            const qsizetype length = text.at(at).isHighSurrogate() && at + 1 < text.size() ? 2 : 1;
            const QString character = text.mid(at, length);
            QStringEncoder probe = Windows1253Encoder();
            // The encoding runs when its result is taken.
            const QByteArray bytes = probe.encode(character);
            if (probe.hasError())
                throw RecordFault { RecordFault::What::NotInCodePage, f.source.toString(), f.width,
                    character };
            at += length;
        }
    }
    // The line failed while no field does on its own: name the first field all the same.
    throw RecordFault { RecordFault::What::NotInCodePage, m_fields.front().source.toString(),
        m_fields.front().width, {} };
}
