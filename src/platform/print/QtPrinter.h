#pragma once

#include "platform/print/Printer.h"

#include <QFont>
#include <QTemporaryFile>

/// The default printer of the system (CUPS) through QPrinter. The pages are kept in a
/// spool file until the document ends: only a completed document reaches the printer, and
/// a dropped one leaves nothing in its queue. Every page is drawn on one sheet, at one size
/// for the whole document, chosen so that the document's extent fits the printable area
/// (the asked size when it fits).
class QtPrinter : public Printer
{
public:
    /// Throws the printer's "no printer" failure when the system has no default printer.
    explicit QtPrinter(const PageExtent& extent);
    ~QtPrinter() override;

    void SetFontSize(int points) override;
    void SetFontName(const QString& name) override;
    void Print(const QString& text) override;
    void NewPage() override;
    void EndDoc() override;
    void KillDoc() override;

    /// The font the document is drawn in: the asked one when it is of fixed pitch and holds
    /// Greek letters, else a monospaced font that does.
    static QFont DrawingFont(const QString& name, qreal points);

private:
    void flushSheet();
    void requireOpen() const;

    QString m_printerName;
    PageExtent m_extent;
    int m_fontSize = 10;
    QString m_fontName;
    QTemporaryFile m_spool;
    QString m_sheet; // the texts printed on the current sheet
    bool m_sheetUsed = false;
    int m_sheets = 0;
    bool m_open = true;
};
