#pragma once

#include "platform/print/Printer.h"

#include <QMarginsF>
#include <QSizeF>
#include <QTemporaryFile>
#include <functional>

class QPainter;
struct cups_dest_s;

/// The default destination of the system's printing (CUPS). The page texts wait in a spool
/// file until the document ends; then the whole document is drawn into a PDF file of its own
/// at one size, and only the finished file is handed to CUPS, whose answer is checked. A
/// dropped or failed document reaches no queue.
class QtPrinter : public Printer
{
public:
    /// Throws the printer's "no printer" failure when the system has no default destination.
    QtPrinter();
    ~QtPrinter() override;
    QtPrinter(const QtPrinter&) = delete;
    QtPrinter& operator=(const QtPrinter&) = delete;

    void SetFontSize(int points) override;
    void SetFontName(const QString& name) override;
    void Print(const QString& text) override;
    void NewPage() override;
    void EndDoc() override;
    void KillDoc() override;

    /// The extent of a document: its longest page and its widest line, counted to the last
    /// line and the last character that show anything.
    struct Extent
    {
        int lines = 0;
        int columns = 0;
    };

    /// A sheet in millimetres: its size and the margins around its printable area.
    struct Sheet
    {
        QSizeF size;
        QMarginsF margins;
    };
    /// The sheet of a destination that names no default media: A4 with the margins that the
    /// usual drivers give it (6.35 mm at the sides, 12.7 mm at the top and the bottom).
    static Sheet DefaultSheet();

    /// The smallest readable size, in tenths of a point.
    static constexpr int kSmallestTenths = 60;

    /// Whether a family can draw the printouts: the font system resolves the name to that
    /// family itself (not to a substitute), of fixed pitch, with Greek letters.
    static bool UsableFace(const QString& family);
    /// The face the document is drawn in: the asked family when it is usable, else Liberation
    /// Mono, else DejaVu Sans Mono; the empty text when none is usable.
    static QString DrawingFace(
        const QString& asked, const std::function<bool(const QString&)>& usable = &QtPrinter::UsableFace);

protected:
    /// Draws one page text on the current sheet, its lines from the top of the printable area.
    virtual void DrawSheet(QPainter& painter, int sheet, const QString& text);

private:
    void flushSheet();
    void requireOpen() const;
    Sheet destinationSheet() const;
    void submit(const QString& pdfPath);

    cups_dest_s* m_dests = nullptr;
    int m_destCount = 0;
    cups_dest_s* m_dest = nullptr;
    int m_fontSize = 10;
    QString m_fontName;
    QTemporaryFile m_spool;
    QString m_sheet; // the texts printed on the current sheet
    bool m_sheetUsed = false;
    int m_sheets = 0;
    Extent m_extent;
    bool m_open = true;
    qreal m_ascent = 0;
    qreal m_lineSpacing = 0;
};
