#pragma once

#include "platform/Failure.h"
#include "platform/print/Printer.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

/// What a recording printer saw: every operation in its order and the texts of each sheet.
struct PrinterLog
{
    /// "FontSize 10", "FontName Courier New Greek", "Print", "NewPage", "EndDoc", "KillDoc".
    QStringList operations;
    /// The texts printed on each sheet, joined by CR LF when a sheet got several.
    QStringList sheets;
    /// The widest line that the printer reads; EndDoc refuses a document with a wider one as
    /// unreadable (0: every line is read).
    int readableColumns = 0;
    bool ended = false;
    bool killed = false;
    int documents = 0;
};

/// A printer for the tests: keeps what it is given in a log that outlives it, and can be told
/// to fail at the n-th print call of its document.
class RecordingPrinter : public Printer
{
public:
    explicit RecordingPrinter(
        std::shared_ptr<PrinterLog> log, int failAtPrint = 0, std::optional<Failure> failure = std::nullopt);

    void SetFontSize(int points) override;
    void SetFontName(const QString& name) override;
    void Print(const QString& text) override;
    void NewPage() override;
    void EndDoc() override;
    void KillDoc() override;

private:
    std::shared_ptr<PrinterLog> m_log;
    int m_failAtPrint;
    std::optional<Failure> m_failure;
    int m_prints = 0;
    bool m_sheetUsed = false;
};
