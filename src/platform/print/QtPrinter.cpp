#include "platform/print/QtPrinter.h"

#include "platform/Failure.h"

#include <QDataStream>
#include <QDir>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QIODevice>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <cups/cups.h>
#include <unistd.h>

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

[[noreturn]] void throwSystem(int number)
{
    throw Failure(FailureSource::System, number, QString::fromLocal8Bit(std::strerror(number)));
}

// The extent of one page text: its lines up to the last that is not blank, and its widest
// line without its trailing blanks. Blank lines and blanks at the ends take no ink, so they
// need no room on the sheet.
QtPrinter::Extent extentOf(QStringView text)
{
    QtPrinter::Extent extent;
    int line = 0;
    qsizetype start = 0;
    while (start <= text.size()) {
        qsizetype end = text.indexOf(kLineEnd, start);
        if (end < 0)
            end = text.size();
        qsizetype last = end;
        while (last > start && text[last - 1] == QLatin1Char(' '))
            --last;
        ++line;
        if (last > start) {
            extent.lines = line;
            extent.columns = std::max(extent.columns, static_cast<int>(last - start));
        }
        start = end + kLineEnd.size();
    }
    return extent;
}

// The file of the finished document: written straight to its descriptor, so that a failed
// write (a full disk) is known with its errno.
class DescriptorDevice : public QIODevice
{
public:
    explicit DescriptorDevice(int fd)
        : m_fd(fd)
    {
        open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }
    /// The errno of the first failed write, or 0.
    int failure() const { return m_failure; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override
    {
        if (m_failure != 0)
            return -1;
        qint64 done = 0;
        while (done < size) {
            const ssize_t n = ::write(m_fd, data + done, static_cast<size_t>(size - done));
            if (n < 0) {
                if (errno == EINTR)
                    continue;
                m_failure = errno;
                return -1;
            }
            done += n;
        }
        return size;
    }

private:
    int m_fd;
    int m_failure = 0;
};

QFont faceAt(const QString& face, int tenths)
{
    QFont font(face);
    font.setPointSizeF(tenths / 10.0);
    return font;
}

// Whether every page of the document fits the printable area at a size: the widest line on
// the character grid, the longest page from the top of its first line to the foot of its last.
bool fitsAt(const QString& face, int tenths, const QtPrinter::Extent& extent, const QSizeF& area,
    QPaintDevice* device)
{
    const QFontMetricsF metrics(faceAt(face, tenths), device);
    const qreal width = metrics.horizontalAdvance(QLatin1Char('M')) * extent.columns;
    const qreal height = extent.lines == 0
        ? 0
        : metrics.ascent() + metrics.descent() + metrics.lineSpacing() * (extent.lines - 1);
    return width <= area.width() && height <= area.height();
}

// The size of the whole document in tenths of a point: the asked size when the document fits
// at it, else the largest smaller one that fits; 0 when not even the smallest readable one does.
int fittingTenths(
    const QString& face, int asked, const QtPrinter::Extent& extent, const QSizeF& area, QPaintDevice* device)
{
    if (fitsAt(face, asked, extent, area, device))
        return asked;
    int low = QtPrinter::kSmallestTenths;
    if (asked <= low || !fitsAt(face, low, extent, area, device))
        return 0;
    int high = asked - 1; // low fits, asked does not
    while (low < high) {
        const int middle = (low + high + 1) / 2;
        if (fitsAt(face, middle, extent, area, device))
            low = middle;
        else
            high = middle - 1;
    }
    return low;
}

} // namespace

QtPrinter::QtPrinter()
{
    m_destCount = cupsGetDests2(CUPS_HTTP_DEFAULT, &m_dests);
    m_dest = cupsGetDest(nullptr, nullptr, m_destCount, m_dests);
    if (!m_dest)
        throwNoPrinter();
    m_spool.setFileTemplate(QDir::tempPath() + QStringLiteral("/xel-pages-XXXXXX"));
    if (!m_spool.open())
        throwSystem(errno != 0 ? errno : EIO);
}

QtPrinter::~QtPrinter()
{
    cupsFreeDests(m_destCount, m_dests);
}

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
        throwSystem(EIO);
    const Extent sheet = extentOf(m_sheet);
    m_extent.lines = std::max(m_extent.lines, sheet.lines);
    m_extent.columns = std::max(m_extent.columns, sheet.columns);
    ++m_sheets;
    m_sheet.clear();
    m_sheetUsed = false;
}

bool QtPrinter::UsableFace(const QString& family)
{
    if (!QFontDatabase::families().contains(family, Qt::CaseInsensitive))
        return false;
    const QFontInfo info { QFont(family) };
    return info.family().compare(family, Qt::CaseInsensitive) == 0 && info.fixedPitch()
        && QFontDatabase::writingSystems(info.family()).contains(QFontDatabase::Greek);
}

QString QtPrinter::DrawingFace(const QString& asked, const std::function<bool(const QString&)>& usable)
{
    for (const QString& family :
        { asked, QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono") }) {
        if (!family.isEmpty() && usable(family))
            return family;
    }
    return QString();
}

QtPrinter::Sheet QtPrinter::DefaultSheet()
{
    return { QSizeF(210, 297), QMarginsF(6.35, 12.7, 6.35, 12.7) };
}

QtPrinter::Sheet QtPrinter::destinationSheet() const
{
    cups_dinfo_t* info = cupsCopyDestInfo(CUPS_HTTP_DEFAULT, m_dest);
    cups_size_t media {};
    const bool named = info && cupsGetDestMediaDefault(CUPS_HTTP_DEFAULT, m_dest, info, 0, &media) != 0;
    cupsFreeDestInfo(info);
    // cups_size_t counts in hundredths of a millimetre.
    if (!named || media.width <= media.left + media.right || media.length <= media.top + media.bottom)
        return DefaultSheet();
    return { QSizeF(media.width / 100.0, media.length / 100.0),
        QMarginsF(media.left / 100.0, media.top / 100.0, media.right / 100.0, media.bottom / 100.0) };
}

void QtPrinter::DrawSheet(QPainter& painter, int, const QString& text)
{
    qreal baseline = m_ascent;
    for (const QStringView line : QStringView(text).split(kLineEnd)) {
        if (!line.isEmpty())
            painter.drawText(QPointF(0, baseline), line.toString());
        baseline += m_lineSpacing;
    }
}

void QtPrinter::EndDoc()
{
    requireOpen();
    flushSheet();
    m_open = false;

    const QString face = DrawingFace(m_fontName);
    if (face.isEmpty())
        throw Failure(FailureSource::Program, 0,
            QStringLiteral(u"Δεν υπάρχει γραμματοσειρά σταθερού πλάτους με ελληνικά γράμματα"));
    const Sheet sheet = destinationSheet();

    // The document is drawn whole into a file of its own before anything reaches the printer;
    // the file goes with this function, whichever way it leaves.
    QTemporaryFile pdf(QDir::tempPath() + QStringLiteral("/xel-printout-XXXXXX.pdf"));
    if (!pdf.open())
        throwSystem(errno != 0 ? errno : EIO);
    {
        DescriptorDevice device(pdf.handle());
        QPdfWriter writer(&device);
        // 720 dots to the inch: a size in tenths of a point is a whole number of dots, so the
        // font engine draws exactly the size chosen.
        writer.setResolution(720);
        writer.setCreator(QStringLiteral(u"Ξ.Ε.Λ."));
        writer.setTitle(QStringLiteral(u"Ξ.Ε.Λ."));
        const QPageLayout layout(
            QPageSize(sheet.size, QPageSize::Millimeter, QString(), QPageSize::ExactMatch),
            QPageLayout::Portrait, sheet.margins, QPageLayout::Millimeter);
        if (!writer.setPageLayout(layout))
            throwRefused();
        const QSizeF area(writer.width(), writer.height());
        const int tenths = fittingTenths(face, m_fontSize * 10, m_extent, area, &writer);
        if (tenths == 0)
            throw UnreadableDocument();
        const QFont font = faceAt(face, tenths);
        const QFontMetricsF metrics(font, &writer);
        m_ascent = metrics.ascent();
        m_lineSpacing = metrics.lineSpacing();

        QPainter painter;
        if (!painter.begin(&writer)) {
            if (device.failure() != 0)
                throwSystem(device.failure());
            throwRefused();
        }
        painter.setFont(font);
        painter.setPen(Qt::black);
        if (!m_spool.seek(0))
            throwSystem(EIO);
        QDataStream in(&m_spool);
        for (int sheetIndex = 0; sheetIndex < m_sheets; ++sheetIndex) {
            QString text;
            in >> text;
            if (in.status() != QDataStream::Ok)
                throwSystem(EIO);
            if (sheetIndex > 0 && !writer.newPage())
                throwRefused();
            DrawSheet(painter, sheetIndex, text);
        }
        const bool ended = painter.end();
        if (device.failure() != 0)
            throwSystem(device.failure());
        if (!ended)
            throwRefused();
    }
    m_spool.close();
    submit(pdf.fileName());
}

void QtPrinter::submit(const QString& pdfPath)
{
    const QByteArray path = QFile::encodeName(pdfPath);
    const int job = cupsPrintFile2(
        CUPS_HTTP_DEFAULT, m_dest->name, path.constData(), "Ξ.Ε.Λ.", m_dest->num_options, m_dest->options);
    const ipp_status_t status = cupsLastError();
    if (job != 0 && status <= IPP_STATUS_OK_CONFLICTING)
        return;
    const char* text = cupsLastErrorString();
    const ipp_status_t number = status > IPP_STATUS_OK_CONFLICTING ? status : IPP_STATUS_ERROR_INTERNAL;
    const QString original = QString::fromUtf8(text && *text ? text : ippErrorString(number));
    if (job != 0)
        cupsCancelJob2(CUPS_HTTP_DEFAULT, m_dest->name, job, 0);
    throw Failure(FailureSource::Printer, static_cast<int>(number), original);
}

void QtPrinter::KillDoc()
{
    m_open = false;
    m_spool.close();
    m_spool.remove();
}
