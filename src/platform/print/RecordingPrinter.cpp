/*
 * Turns printer calls into entries of a shared log, and can fail on demand in Print or at EndDoc.
 * The constructor starts the first sheet, Print extends the last one and NewPage adds another, so
 * Print relies on the list not being empty.
 */
#include "platform/print/RecordingPrinter.h"

RecordingPrinter::RecordingPrinter(
    std::shared_ptr<PrinterLog> log, int failAtPrint, std::optional<Failure> failure)
    : m_log(std::move(log))
    , m_failAtPrint(failAtPrint)
    , m_failure(std::move(failure))
{
    ++m_log->documents;
    m_log->sheets.append(QString());
}

void RecordingPrinter::SetFontSize(int points)
{
    m_log->operations.append(QStringLiteral("FontSize %1").arg(points));
}

void RecordingPrinter::SetFontName(const QString& name)
{
    m_log->operations.append(QStringLiteral("FontName ") + name);
}

void RecordingPrinter::Print(const QString& text)
{
    ++m_prints;
    // Counting starts at 1, so 0 never fails; the failing call throws before it logs or adds text.
    if (m_prints == m_failAtPrint)
        throw m_failure.value_or(Failure(FailureSource::Printer, 0, PrinterRefusedText()));
    m_log->operations.append(QStringLiteral("Print"));
    QString& sheet = m_log->sheets.last();
    // The flag decides, not an empty sheet: printing "" and then "A" gives CR LF and A.
    if (m_sheetUsed)
        sheet += QStringLiteral("\r\n");
    sheet += text;
    m_sheetUsed = true;
}

void RecordingPrinter::NewPage()
{
    m_log->operations.append(QStringLiteral("NewPage"));
    m_log->sheets.append(QString());
    m_sheetUsed = false;
}

void RecordingPrinter::EndDoc()
{
    m_log->operations.append(QStringLiteral("EndDoc"));
    if (m_log->readableColumns > 0) {
        for (const QString& sheet : std::as_const(m_log->sheets)) {
            for (QStringView line : QStringView(sheet).split(u"\r\n")) {
                // Trailing blanks do not count: with a limit of 5, "abcde  " passes, while
                // "abcdef" throws and leaves ended unset.
                while (line.endsWith(QLatin1Char(' ')))
                    line.chop(1);
                if (line.size() > m_log->readableColumns)
                    throw UnreadableDocument();
            }
        }
    }
    m_log->ended = true;
}

void RecordingPrinter::KillDoc()
{
    m_log->operations.append(QStringLiteral("KillDoc"));
    m_log->killed = true;
}
