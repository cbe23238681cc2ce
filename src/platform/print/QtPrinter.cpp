#include "platform/print/QtPrinter.h"

#include "platform/Failure.h"

#include <QDataStream>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {

const QString kLineEnd = QStringLiteral("\r\n");

[[noreturn]] void throwNoPrinter()
{
    throw Failure(FailureSource::Printer, 0, NoPrinterText());
}

[[noreturn]] void throwRefused()
{
    throw Failure(FailureSource::Printer, 0, PrinterRefusedText());
}

bool fixedWithGreek(const QFont& font)
{
    const QFontInfo info(font);
    return info.fixedPitch() && QFontDatabase::writingSystems(info.family()).contains(QFontDatabase::Greek);
}

// The longest line of a text in characters and its count of lines.
PageExtent extentOf(const QString& text)
{
    PageExtent extent { 0, 0 };
    qsizetype start = 0;
    while (true) {
        const qsizetype end = text.indexOf(kLineEnd, start);
        const qsizetype length = (end < 0 ? text.size() : end) - start;
        extent.columns = std::max(extent.columns, static_cast<int>(length));
        ++extent.lines;
        if (end < 0)
            break;
        start = end + kLineEnd.size();
    }
    return extent;
}

} // namespace

QtPrinter::QtPrinter(const PageExtent& extent)
    : m_extent(extent)
{
    const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
    if (printer.isNull())
        throwNoPrinter();
    m_printerName = printer.printerName();
    if (!m_spool.open())
        throw Failure(FailureSource::System, errno, QString::fromLocal8Bit(std::strerror(errno)));
}

QtPrinter::~QtPrinter() = default;

void QtPrinter::requireOpen() const
{
    if (!m_open)
        throwRefused();
}

void QtPrinter::SetFontSize(int points)
{
    requireOpen();
    m_fontSize = points;
}

void QtPrinter::SetFontName(const QString& name)
{
    requireOpen();
    m_fontName = name;
}

void QtPrinter::Print(const QString& text)
{
    requireOpen();
    if (m_sheetUsed)
        m_sheet += kLineEnd;
    m_sheet += text;
    m_sheetUsed = true;
}

void QtPrinter::NewPage()
{
    requireOpen();
    flushSheet();
}

void QtPrinter::flushSheet()
{
    QDataStream out(&m_spool);
    out << m_sheet;
    if (out.status() != QDataStream::Ok)
        throw Failure(FailureSource::System, EIO, QString::fromLocal8Bit(std::strerror(EIO)));
    const PageExtent sheet = extentOf(m_sheet);
    m_extent.lines = std::max(m_extent.lines, sheet.lines);
    m_extent.columns = std::max(m_extent.columns, sheet.columns);
    ++m_sheets;
    m_sheet.clear();
    m_sheetUsed = false;
}

QFont QtPrinter::DrawingFont(const QString& name, qreal points)
{
    QFont asked(name);
    asked.setPointSizeF(points);
    if (fixedWithGreek(asked))
        return asked;
    for (const QString& family : { QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono") }) {
        QFont font(family);
        font.setPointSizeF(points);
        if (fixedWithGreek(font))
            return font;
    }
    QFont font(QStringLiteral("monospace"));
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPointSizeF(points);
    return font;
}

void QtPrinter::EndDoc()
{
    requireOpen();
    flushSheet();
    m_open = false;

    QPrinter printer(QPrinter::HighResolution);
    printer.setPrinterName(m_printerName);
    if (!printer.isValid())
        throwNoPrinter();
    QPainter painter;
    if (!painter.begin(&printer))
        throwNoPrinter();

    // One size for the whole document: the asked size, made smaller when the longest page
    // or the widest line would not fit the printable area.
    const QSizeF area = printer.pageRect(QPrinter::DevicePixel).size();
    const int lines = std::max(m_extent.lines, 1);
    const int columns = std::max(m_extent.columns, 1);
    qreal points = m_fontSize;
    QFont font = DrawingFont(m_fontName, points);
    for (int attempt = 0; attempt < 8; ++attempt) {
        const QFontMetricsF metrics(font, &printer);
        const qreal width = metrics.horizontalAdvance(QLatin1Char('M')) * columns;
        const qreal height = metrics.lineSpacing() * lines;
        const qreal scale = std::min(area.width() / width, area.height() / height);
        if (scale >= 1.0)
            break;
        points *= scale * 0.995;
        font.setPointSizeF(points);
    }
    painter.setFont(font);
    const QFontMetricsF metrics(font, &printer);

    m_spool.seek(0);
    QDataStream in(&m_spool);
    for (int sheet = 0; sheet < m_sheets; ++sheet) {
        QString text;
        in >> text;
        if (in.status() != QDataStream::Ok)
            throwRefused();
        if (sheet > 0 && !printer.newPage())
            throwRefused();
        qreal baseline = metrics.ascent();
        for (const QStringView line : QStringView(text).split(kLineEnd)) {
            painter.drawText(QPointF(0, baseline), line.toString());
            baseline += metrics.lineSpacing();
        }
    }
    if (!painter.end())
        throwRefused();
    m_spool.close();
}

void QtPrinter::KillDoc()
{
    m_open = false;
    m_spool.close();
    m_spool.remove();
}
