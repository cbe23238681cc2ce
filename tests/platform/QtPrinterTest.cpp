// The Qt back end of the printer: its face, no default destination, and real printouts through a
// CUPS queue of the test's own that writes a PDF, read back with pdftotext and pdffonts.
#include "platform/print/QtPrinter.h"
#include "header/HeaderForm.h"
#include "platform/ui/QtSeams.h"
#include "printouts/PrintoutTestSupport.h"

#include <QAbstractButton>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRawFont>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <cups/cups.h>
#include <set>
#include <sys/resource.h>
#include <unistd.h>

namespace {

const QString kHeading = QStringLiteral(u"ΠΡΟΣΟΧΗ!! Παρουσιάστηκε πρόβλημα στην εκτύπωση!");

QString failureBox(int number, const QString& description)
{
    return kHeading + QStringLiteral(u"\r\nΚωδικός λάθους: ") + QString::number(number)
        + QStringLiteral(u"\r\nΠεριγραφή λάθους: ") + description;
}

// A family is used only when the font system resolves its name to itself, of fixed pitch and
// with Greek letters: "Courier New Greek" is not installed here (fontconfig answers a
// proportional substitute) and "Courier New" is an alias of Liberation Mono.
TEST(QtPrinter, FacesOfFixedPitchWithGreek)
{
    struct Case
    {
        const char* family;
        bool usable;
    };
    const Case cases[] = {
        { "Liberation Mono", true },
        { "DejaVu Sans Mono", true },
        { "DejaVu Sans", false },
        { "Courier New Greek", false },
        { "Courier New", false },
    };
    for (const Case& c : cases)
        EXPECT_EQ(QtPrinter::UsableFace(QString::fromLatin1(c.family)), c.usable) << c.family;

    EXPECT_EQ(QtPrinter::DrawingFace(QStringLiteral("Courier New Greek")), QStringLiteral("Liberation Mono"));
    EXPECT_EQ(QtPrinter::DrawingFace(QStringLiteral("DejaVu Sans Mono")), QStringLiteral("DejaVu Sans Mono"));

    // The order of the stand-ins, whatever fonts this machine has.
    struct Order
    {
        std::set<QString> usable;
        QString face;
    };
    const Order orders[] = {
        { { QStringLiteral("Courier New Greek"), QStringLiteral("Liberation Mono") },
            QStringLiteral("Courier New Greek") },
        { { QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono") },
            QStringLiteral("Liberation Mono") },
        { { QStringLiteral("DejaVu Sans Mono") }, QStringLiteral("DejaVu Sans Mono") },
        { {}, QString() },
    };
    for (const Order& o : orders) {
        EXPECT_EQ(QtPrinter::DrawingFace(QStringLiteral("Courier New Greek"),
                      [&](const QString& family) { return o.usable.count(family) > 0; }),
            o.face);
    }
}

// Without a reachable CUPS server, or when the default destination names no queue, there is no
// default printer: the printer's failure of number 0.
TEST(QtPrinter, NoDefaultPrinter)
{
    struct Case
    {
        const char* what;
        const char* server;
        const char* destination;
    };
    const Case cases[] = {
        { "no server", "/nonexistent/xel-cups.sock", nullptr },
        { "no such queue", nullptr, "XEL_NO_SUCH_QUEUE" },
    };
    const QByteArray lpdest = qgetenv("LPDEST");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        cupsSetServer(c.server);
        if (c.destination)
            qputenv("LPDEST", c.destination);
        try {
            QtPrinter printer;
            ADD_FAILURE() << "a printer was opened";
        } catch (const Failure& f) {
            EXPECT_EQ(f.source, FailureSource::Printer);
            EXPECT_EQ(f.number, 0);
            EXPECT_EQ(f.description, NoPrinterText());
        }
        cupsSetServer(nullptr);
        if (lpdest.isEmpty())
            qunsetenv("LPDEST");
        else
            qputenv("LPDEST", lpdest);
    }
}

// Runs a command and answers its standard output.
QString run(const QString& program, const QStringList& arguments, int* exitCode = nullptr)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(30000);
    if (exitCode)
        *exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return QString::fromUtf8(process.readAllStandardOutput());
}

// A word of a printed PDF with its box, in points from the top left corner of its page.
struct Word
{
    double xMin, yMin, xMax, yMax;
    QString text;
};

// Liberation Mono's design metrics, in em.
struct FaceMetrics
{
    double advance;
    double ascent;
    double descent;
    double leading;
};

FaceMetrics liberationMono()
{
    QRawFont raw = QRawFont::fromFont(QFont(QStringLiteral("Liberation Mono")));
    raw.setPixelSize(1000);
    const QList<quint32> glyphs = raw.glyphIndexesForString(QStringLiteral("M"));
    const QList<QPointF> advances = raw.advancesForGlyphIndexes(glyphs);
    return { advances.at(0).x() / 1000.0, raw.ascent() / 1000.0, raw.descent() / 1000.0,
        raw.leading() / 1000.0 };
}

/// A CUPS queue of the test's own ("Generic PDF", writing one PDF file), the default
/// destination of this process while the test runs; and a temporary folder of its own, so
/// that the printer's temporary files can be counted.
class RealPrinter : public PrintoutFixture
{
protected:
    void SetUp() override
    {
        PrintoutFixture::SetUp();
        SetPrinterFactory({});
        const QString shared = qEnvironmentVariable("XEL_TEST_PDF");
        const QString failure = qEnvironmentVariable("XEL_CUPS_FAILURE");
        if (shared.isEmpty()) {
            FAIL() << "no CUPS printer: "
                   << (failure.isEmpty()
                              ? std::string("run the tests through scripts/test, which starts a CUPS "
                                            "daemon with a PDF queue as the default printer")
                              : failure.toStdString());
        }
        static int queues = 0;
        queue = QStringLiteral("XEL_T%1_%2").arg(::getpid()).arg(++queues);
        pdf = QFileInfo(shared).absolutePath() + QLatin1Char('/') + queue + QStringLiteral(".pdf");
        run(QStringLiteral("lpadmin"),
            { QStringLiteral("-p"), queue, QStringLiteral("-E"), QStringLiteral("-v"),
                QStringLiteral("file://") + pdf, QStringLiteral("-P"),
                QStringLiteral("/usr/share/ppd/cupsfilters/Generic-PDF_Printer-PDF.ppd") });
        int exitCode = 0;
        run(QStringLiteral("lpstat"), { QStringLiteral("-p"), queue }, &exitCode);
        ASSERT_EQ(exitCode, 0) << "lpadmin could not add " << queue.toStdString();
        lpdest = qgetenv("LPDEST");
        qputenv("LPDEST", queue.toUtf8());
        tmpdir = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(temporary.path()));
    }
    void TearDown() override
    {
        if (!queue.isEmpty()) {
            run(QStringLiteral("lpadmin"), { QStringLiteral("-x"), queue });
            QFile::remove(pdf);
        }
        if (lpdest.isEmpty())
            qunsetenv("LPDEST");
        else
            qputenv("LPDEST", lpdest);
        if (tmpdir.isEmpty())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", tmpdir);
        PrintoutFixture::TearDown();
    }

    /// Every job the queue ever received.
    int JobsEver() const
    {
        return static_cast<int>(run(QStringLiteral("lpstat"),
            { QStringLiteral("-W"), QStringLiteral("all"), QStringLiteral("-o"), queue })
                                    .count(QLatin1Char('\n')));
    }

    /// The files the printer left in the temporary folder.
    QStringList TemporaryFiles() const { return QDir(temporary.path()).entryList(QDir::Files); }

    /// Waits until the queue is empty and the PDF is complete.
    bool WaitForPdf()
    {
        for (int i = 0; i < 300; ++i) {
            const bool queued
                = !run(QStringLiteral("lpstat"), { QStringLiteral("-o"), queue }).trimmed().isEmpty();
            int exitCode = -1;
            if (!queued && QFileInfo(pdf).size() > 0) {
                run(QStringLiteral("pdfinfo"), { pdf }, &exitCode);
                if (exitCode == 0)
                    return true;
            }
            QTest::qWait(100);
        }
        ADD_FAILURE() << "the printer wrote no PDF at " << pdf.toStdString();
        return false;
    }

    QString PrintedText()
    {
        if (!WaitForPdf())
            return QString();
        return run(QStringLiteral("pdftotext"), { QStringLiteral("-layout"), pdf, QStringLiteral("-") });
    }

    /// The words of the printed PDF with their boxes, and its page size.
    std::vector<Word> PrintedWords(QSizeF& page)
    {
        const QString html
            = run(QStringLiteral("pdftotext"), { QStringLiteral("-bbox"), pdf, QStringLiteral("-") });
        const QRegularExpression pageSize(QStringLiteral("<page width=\"([0-9.]+)\" height=\"([0-9.]+)\""));
        const auto size = pageSize.match(html);
        page = QSizeF(size.captured(1).toDouble(), size.captured(2).toDouble());
        const QRegularExpression word(QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" "
                                                     "xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>"));
        std::vector<Word> words;
        for (auto it = word.globalMatch(html); it.hasNext();) {
            const auto m = it.next();
            QString text = m.captured(5);
            text.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
            text.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
            text.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
            text.replace(QStringLiteral("&apos;"), QStringLiteral("'"));
            text.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
            words.push_back({ m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                m.captured(4).toDouble(), text });
        }
        return words;
    }

    /// The default media of the queue: its size and printable margins, in points.
    void QueueMedia(QSizeF& size, QMarginsF& margins) const
    {
        cups_dest_t* dests = nullptr;
        const int count = cupsGetDests2(CUPS_HTTP_DEFAULT, &dests);
        cups_dest_t* dest = cupsGetDest(queue.toUtf8().constData(), nullptr, count, dests);
        ASSERT_NE(dest, nullptr);
        cups_dinfo_t* info = cupsCopyDestInfo(CUPS_HTTP_DEFAULT, dest);
        cups_size_t media {};
        ASSERT_NE(cupsGetDestMediaDefault(CUPS_HTTP_DEFAULT, dest, info, 0, &media), 0);
        cupsFreeDestInfo(info);
        cupsFreeDests(count, dests);
        const double points = 72.0 / 2540.0; // hundredths of a millimetre
        size = QSizeF(media.width * points, media.length * points);
        margins
            = QMarginsF(media.left * points, media.top * points, media.right * points, media.bottom * points);
    }

    /// Prints through the header window's button, first on the real printer, then on the
    /// recording printer; answers the recorded sheets.
    QStringList PrintBoth(HeaderForm* form, const char* button, bool asks)
    {
        QFile::remove(pdf);
        if (asks)
            rec.answers.push_back(MsgAnswer::Yes);
        QTest::mouseClick(form->findChild<QPushButton*>(QString::fromLatin1(button)), Qt::LeftButton);
        EXPECT_EQ(rec.boxes.size(), asks ? 1u : 0u) << rec.lastText().toStdString();
        rec.clear();
        InstallRecorder();
        if (asks)
            rec.answers.push_back(MsgAnswer::Yes);
        QTest::mouseClick(form->findChild<QPushButton*>(QString::fromLatin1(button)), Qt::LeftButton);
        rec.clear();
        SetPrinterFactory({});
        return log->sheets;
    }

    /// Clicks a print button of the window and expects the failure box; nothing reaches the
    /// queue and the printer leaves no file behind.
    void ExpectRefused(HeaderForm* form, const char* button, bool asks, const QString& description)
    {
        const int jobsBefore = JobsEver();
        QFile::remove(pdf);
        rec.clear();
        if (asks)
            rec.answers.push_back(MsgAnswer::Yes);
        QTest::mouseClick(form->findChild<QPushButton*>(QString::fromLatin1(button)), Qt::LeftButton);
        ASSERT_EQ(rec.boxes.size(), asks ? 2u : 1u);
        EXPECT_EQ(rec.boxes.back().text.toStdString(), failureBox(0, description).toStdString());
        EXPECT_EQ(rec.boxes.back().style, MsgStyle::OkOnly);
        QTest::qWait(300);
        EXPECT_EQ(JobsEver(), jobsBefore);
        EXPECT_FALSE(QFile::exists(pdf));
        EXPECT_TRUE(TemporaryFiles().isEmpty()) << TemporaryFiles().join(QLatin1Char(' ')).toStdString();
        rec.clear();
    }

    static void Click(HeaderForm* form, const char* button)
    {
        auto* b = form->findChild<QPushButton*>(QString::fromLatin1(button));
        ASSERT_NE(b, nullptr) << button;
        QTest::mouseClick(b, Qt::LeftButton);
    }

    HeaderForm* OpenHeader(Kind kind)
    {
        Vars::DeclId = 1;
        Vars::PeriodFrom = kind == Kind::Ordinary ? QStringLiteral("012002") : QStringLiteral("052003");
        Vars::PeriodTo = QStringLiteral("032002");
        auto* form = qobject_cast<HeaderForm*>(Roads::ShowHeaderForm(kind));
        EXPECT_NE(form, nullptr);
        EXPECT_TRUE(QTest::qWaitForWindowActive(form, 2000));
        return form;
    }

    void StoreDeclarations(int ordinaryRows, int constructionRows)
    {
        for (const char* table :
            { "XEL_EMPLOYERS", "XEL_EMPLOYEES", "XEL_CON_EMPLOYERS", "XEL_CON_EMPLOYEES" })
            Exec(QStringLiteral("DELETE FROM ") + QString::fromLatin1(table));
        Insert(QStringLiteral("XEL_EMPLOYERS"), OrdinaryHead());
        for (int i = 1; i <= ordinaryRows; ++i)
            Insert(QStringLiteral("XEL_EMPLOYEES"), OrdinaryRow(1, i, QString::number(100000000 + i)));
        Insert(QStringLiteral("XEL_CON_EMPLOYERS"), ConstructionHead());
        for (int i = 1; i <= constructionRows; ++i)
            Insert(
                QStringLiteral("XEL_CON_EMPLOYEES"), ConstructionRow(1, i, QString::number(200000000 + i)));
    }

    QString queue;
    QString pdf;
    QByteArray lpdest;
    QByteArray tmpdir;
    QTemporaryDir temporary;
};

// The lines a page text needs on its sheet: up to the last that shows anything.
int linesShown(const QString& sheet)
{
    const QStringList lines = PageLines(sheet);
    int shown = 0;
    for (int i = 0; i < lines.size(); ++i)
        if (!lines.at(i).trimmed().isEmpty())
            shown = i + 1;
    return shown;
}

int widestShown(const QStringList& sheets)
{
    int widest = 0;
    for (const QString& sheet : sheets)
        for (QString line : PageLines(sheet)) {
            while (line.endsWith(QLatin1Char(' ')))
                line.chop(1);
            widest = std::max(widest, static_cast<int>(line.size()));
        }
    return widest;
}

// All four printouts through CUPS: the PDF holds the page texts that the recording printer got
// (white space collapsed), in Liberation Mono, every word on the character grid of one size
// within the printable area of the queue's default media. That size is 10 points when the
// document fits at it (a summary sheet), else the largest size in tenths of a point at which
// its longest page and its widest line fit.
TEST_F(RealPrinter, FourPrintoutsInOneFaceAtTheSizeThatFits)
{
    Insert(QStringLiteral("XEL_EMPLOYERS"),
        With(OrdinaryHead(),
            { { QStringLiteral("declaration_type"), QStringLiteral("02") },
                { QStringLiteral("declaration_descr"), QStringLiteral(u"ΕΚΤΑΚΤΗ") },
                { QStringLiteral("stop_date"), QStringLiteral("15/03/2002") } }));
    for (int i = 1; i <= 3; ++i)
        Insert(QStringLiteral("XEL_EMPLOYEES"), OrdinaryRow(1, i, QString::number(100000000 + i)));
    Insert(QStringLiteral("XEL_CON_EMPLOYERS"), ConstructionHead());
    for (int i = 1; i <= 3; ++i)
        Insert(QStringLiteral("XEL_CON_EMPLOYEES"), ConstructionRow(1, i, QString::number(200000000 + i)));

    QSizeF media;
    QMarginsF margins;
    QueueMedia(media, margins);
    const QSizeF area(
        media.width() - margins.left() - margins.right(), media.height() - margins.top() - margins.bottom());
    const FaceMetrics face = liberationMono();

    struct Road
    {
        Kind kind;
        const char* button;
        bool asks;
        const char* what;
    };
    const Road roads[] = {
        { Kind::Ordinary, "PrintCmd", true, "ordinary full printout" },
        { Kind::Ordinary, "PrintSumCmd", false, "ordinary summary sheet" },
        { Kind::Construction, "PrintSumCmd", false, "construction summary sheet" },
        { Kind::Construction, "PrintCmd", true, "construction full printout" },
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.what);
        HeaderForm* form = OpenHeader(road.kind);
        ASSERT_NE(form, nullptr);
        const QStringList sheets = PrintBoth(form, road.button, road.asks);
        const QString printed = PrintedText();
        EXPECT_EQ(
            printed.simplified().toStdString(), sheets.join(QLatin1Char(' ')).simplified().toStdString());
        EXPECT_EQ(printed.count(QLatin1Char('\f')), sheets.size()) << "one sheet a page";
        const QString fonts = run(QStringLiteral("pdffonts"), { pdf });
        EXPECT_TRUE(fonts.contains(QStringLiteral("LiberationMono"))) << fonts.toStdString();

        // The size the document fits at, from the face's design metrics and the printable area.
        int lines = 0;
        for (const QString& sheet : sheets)
            lines = std::max(lines, linesShown(sheet));
        const int columns = widestShown(sheets);
        int tenths = 100;
        while (columns * face.advance * tenths / 10.0 > area.width()
            || (face.ascent + face.descent + (lines - 1) * (face.ascent + face.descent + face.leading))
                    * tenths / 10.0
                > area.height())
            --tenths;
        if (road.asks)
            EXPECT_LT(tenths, 100) << "a full printout's longest page needs less than 10 points";
        else
            EXPECT_EQ(tenths, 100);

        QSizeF page;
        const std::vector<Word> words = PrintedWords(page);
        ASSERT_FALSE(words.empty());
        EXPECT_NEAR(page.width(), media.width(), 0.5);
        EXPECT_NEAR(page.height(), media.height(), 0.5);
        const double cell = face.advance * tenths / 10.0;
        for (const Word& w : words) {
            SCOPED_TRACE(w.text.toStdString());
            ASSERT_GT(w.text.size(), 0);
            EXPECT_NEAR((w.xMax - w.xMin) / w.text.size(), cell, 0.005) << "one size: " << tenths / 10.0;
            const double column = (w.xMin - margins.left()) / cell;
            EXPECT_NEAR(column, std::round(column), 0.02) << "on the character grid";
            EXPECT_GE(w.xMin, margins.left() - 0.01);
            EXPECT_LE(w.xMax, media.width() - margins.right() + 0.01);
            EXPECT_GE(w.yMin, margins.top() - 0.01);
            EXPECT_LE(w.yMax, media.height() - margins.bottom() + 0.01);
        }
        TestFolder::CloseAllWindows();
    }
}

// The widest line a stored head can make within its boxes (the longest employer text broken
// once) still fits, at a smaller size; a printout that fails on page 3 leaves nothing in the
// queue.
TEST_F(RealPrinter, WidestLineFitsAndFailedPrintoutQueuesNothing)
{
    Insert(QStringLiteral("XEL_EMPLOYERS"),
        With(OrdinaryHead(),
            { { QStringLiteral("employer_name"), QString(80, QChar(u'Ε')) },
                { QStringLiteral("emp_first_name"), QString(30, QChar(u'Ο')) },
                { QStringLiteral("emp_father_name"), QString(30, QChar(u'Π')) } }));
    for (int i = 1; i <= 4; ++i)
        Insert(QStringLiteral("XEL_EMPLOYEES"), OrdinaryRow(1, i, QString::number(100000000 + i)));
    HeaderForm* form = OpenHeader(Kind::Ordinary);
    ASSERT_NE(form, nullptr);
    const QStringList sheets = PrintBoth(form, "PrintCmd", true);
    EXPECT_EQ(widestShown(sheets), 124);
    const QString printed = PrintedText();
    EXPECT_EQ(printed.simplified().toStdString(), sheets.join(QLatin1Char(' ')).simplified().toStdString());
    EXPECT_EQ(printed.count(QLatin1Char('\f')), 3) << "one sheet a page";

    Insert(QStringLiteral("XEL_EMPLOYEES"),
        With(OrdinaryRow(1, 5, QStringLiteral("100000005")),
            { { QStringLiteral("full_day"), QStringLiteral("x") } }));
    ExpectRefused(form, "PrintCmd", true,
        QStringLiteral(u"Η τιμή 'x' του πεδίου 'ΠΛΗΡΕΣ ΩΡΑΡΙΟ (27)' του εργαζομένου με Α.Μ. '100000005' και "
                       u"επώνυμο 'ΓΕΩΡΓΙΟΥ5' δεν είναι αριθμός."));
}

// A queue that rejects jobs: the failure box with the print service's status and the Greek
// description before its own text; no job.
TEST_F(RealPrinter, RejectingQueue)
{
    StoreDeclarations(1, 1);
    HeaderForm* form = OpenHeader(Kind::Ordinary);
    ASSERT_NE(form, nullptr);
    int exitCode = -1;
    run(QStringLiteral("cupsreject"), { queue }, &exitCode);
    ASSERT_EQ(exitCode, 0);
    const int jobsBefore = JobsEver();
    Click(form, "PrintSumCmd");
    ASSERT_EQ(rec.boxes.size(), 1u);
    const QString prefix = failureBox(
        IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS, QStringLiteral(u"Ο εκτυπωτής δεν δέχτηκε την εκτύπωση ("));
    EXPECT_TRUE(rec.boxes[0].text.startsWith(prefix)) << rec.boxes[0].text.toStdString();
    EXPECT_TRUE(rec.boxes[0].text.endsWith(QLatin1Char(')')));
    EXPECT_GT(rec.boxes[0].text.size(), prefix.size() + 1) << "the print service's own text";
    EXPECT_EQ(IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS, 0x506);
    QTest::qWait(300);
    EXPECT_EQ(JobsEver(), jobsBefore);
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_TRUE(TemporaryFiles().isEmpty());
}

// A back end that fails while it draws one sheet of the finished document.
class FailingDrawer : public QtPrinter
{
public:
    explicit FailingDrawer(int failingSheet)
        : m_failingSheet(failingSheet)
    {
    }

protected:
    void DrawSheet(QPainter& painter, int sheet, const QString& text) override
    {
        if (sheet == m_failingSheet)
            throw Failure(FailureSource::System, EIO, QStringLiteral("Input/output error"));
        QtPrinter::DrawSheet(painter, sheet, text);
    }

private:
    int m_failingSheet;
};

// A failure while page 2 is drawn, and a temporary folder that takes no more (the file size
// limit stands for a full disk): the failure box, no job, no file left behind.
TEST_F(RealPrinter, FailureWhileTheDocumentIsDrawn)
{
    StoreDeclarations(4, 0);
    HeaderForm* form = OpenHeader(Kind::Ordinary);
    ASSERT_NE(form, nullptr);
    int jobsBefore = JobsEver();
    SetPrinterFactory([] { return std::make_unique<FailingDrawer>(1); });
    rec.answers.push_back(MsgAnswer::Yes);
    Click(form, "PrintCmd");
    ASSERT_EQ(rec.boxes.size(), 2u);
    EXPECT_EQ(rec.boxes[1].text,
        failureBox(EIO, QStringLiteral(u"Σφάλμα ανάγνωσης ή εγγραφής στο δίσκο (Input/output error)")));
    QTest::qWait(300);
    EXPECT_EQ(JobsEver(), jobsBefore);
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_TRUE(TemporaryFiles().isEmpty()) << TemporaryFiles().join(QLatin1Char(' ')).toStdString();

    // The file of the document may grow to 2 kB once its first sheet is drawn.
    class FullDisk : public QtPrinter
    {
    protected:
        void DrawSheet(QPainter& painter, int sheet, const QString& text) override
        {
            if (sheet == 0) {
                const rlimit limit { 2048, RLIM_INFINITY };
                setrlimit(RLIMIT_FSIZE, &limit);
            }
            QtPrinter::DrawSheet(painter, sheet, text);
        }
    };
    rlimit before {};
    getrlimit(RLIMIT_FSIZE, &before);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rec.clear();
    jobsBefore = JobsEver();
    SetPrinterFactory([] { return std::make_unique<FullDisk>(); });
    rec.answers.push_back(MsgAnswer::Yes);
    Click(form, "PrintCmd");
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, oldHandler);
    ASSERT_EQ(rec.boxes.size(), 2u);
    EXPECT_EQ(rec.boxes[1].text, failureBox(EFBIG, QString::fromLocal8Bit(std::strerror(EFBIG))));
    QTest::qWait(300);
    EXPECT_EQ(JobsEver(), jobsBefore);
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_TRUE(TemporaryFiles().isEmpty()) << TemporaryFiles().join(QLatin1Char(' ')).toStdString();
}

// Documents that cannot be read are refused through the real header windows of both kinds: a
// surname far longer than its box, a name holding a line break, a surname that is not UTF-8.
// The box names the field by its caption and the row, and stays smaller than the screen;
// nothing is queued. A surname one character longer than its box still prints: its line grows.
TEST_F(RealPrinter, UnreadableDocumentsRefused)
{
    const QString far(100000, QChar(u'Α'));
    const QString quotedFar = QString(20, QChar(u'Α')) + QStringLiteral(u"…");
    struct Case
    {
        Kind kind;
        const char* what;
        const char* table;
        const char* column;
        QString sql; // the stored value as an SQL expression
        QVariant value;
        QString description;
    };
    const QString ordinaryRow = QStringLiteral(u" του εργαζομένου με Α.Μ. '100000001' και επώνυμο ");
    const QString constructionRow = QStringLiteral(u" του εργαζομένου με Α.Μ. '200000001' και επώνυμο ");
    const Case cases[] = {
        { Kind::Ordinary, "ordinary far surname", "XEL_EMPLOYEES", "surname", QStringLiteral("?"), far,
            QStringLiteral(u"Η τιμή '") + quotedFar + QStringLiteral(u"' του πεδίου 'ΕΠΩΝΥΜΟ (21)'")
                + ordinaryRow + QLatin1Char('\'') + quotedFar
                + QStringLiteral(u"' είναι πολύ μεγάλη για να τυπωθεί σε αναγνώσιμο μέγεθος γραμμάτων.") },
        { Kind::Ordinary, "ordinary name with CR LF", "XEL_EMPLOYEES", "name", QStringLiteral("?"),
            QStringLiteral(u"ΜΑΡΙΑ\r\nΕΛΕΝΗ"),
            QStringLiteral(u"Η τιμή του πεδίου 'ΟΝΟΜΑ (22)'") + ordinaryRow
                + QStringLiteral(u"'ΓΕΩΡΓΙΟΥ1' περιέχει αλλαγή γραμμής.") },
        { Kind::Ordinary, "ordinary surname not UTF-8", "XEL_EMPLOYEES", "surname",
            QStringLiteral("CAST(X'CE91FF' AS TEXT)"), QVariant(),
            QStringLiteral(u"Η τιμή του πεδίου 'ΕΠΩΝΥΜΟ (21)'") + ordinaryRow
                + QStringLiteral(u"'Α\uFFFD' δεν είναι έγκυρο κείμενο.") },
        { Kind::Construction, "construction far surname", "XEL_CON_EMPLOYEES", "surname", QStringLiteral("?"),
            far,
            QStringLiteral(u"Η τιμή '") + quotedFar + QStringLiteral(u"' του πεδίου 'ΕΠΩΝΥΜΟ (24)'")
                + constructionRow + QLatin1Char('\'') + quotedFar
                + QStringLiteral(u"' είναι πολύ μεγάλη για να τυπωθεί σε αναγνώσιμο μέγεθος γραμμάτων.") },
        { Kind::Construction, "construction name with CR LF", "XEL_CON_EMPLOYEES", "name",
            QStringLiteral("?"), QStringLiteral(u"ΠΕΤΡΟΣ\r\nΠΑΥΛΟΣ"),
            QStringLiteral(u"Η τιμή του πεδίου 'ΟΝΟΜΑ (25)'") + constructionRow
                + QStringLiteral(u"'ΝΙΚΟΛΑΟΥ1' περιέχει αλλαγή γραμμής.") },
        { Kind::Construction, "construction surname not UTF-8", "XEL_CON_EMPLOYEES", "surname",
            QStringLiteral("CAST(X'CE91FF' AS TEXT)"), QVariant(),
            QStringLiteral(u"Η τιμή του πεδίου 'ΕΠΩΝΥΜΟ (24)'") + constructionRow
                + QStringLiteral(u"'Α\uFFFD' δεν είναι έγκυρο κείμενο.") },
    };
    auto store = [&](const Case& c) {
        StoreDeclarations(3, 3);
        TestFolder::Exec(QStringLiteral("UPDATE %1 SET %2 = %3 WHERE row_num = 1")
                             .arg(QString::fromLatin1(c.table), QString::fromLatin1(c.column), c.sql),
            c.value.isNull() ? QVariantList() : QVariantList { c.value });
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        store(c);
        HeaderForm* form = OpenHeader(c.kind);
        ASSERT_NE(form, nullptr);
        ExpectRefused(form, "PrintCmd", true, c.description);
        TestFolder::CloseAllWindows();
    }

    // A surname one character longer than its box prints whole.
    for (const Kind kind : { Kind::Ordinary, Kind::Construction }) {
        StoreDeclarations(1, 1);
        const QString surname = QString(50, QChar(u'Σ')) + QChar(u'Ω');
        TestFolder::Exec(QStringLiteral("UPDATE %1 SET surname = ?")
                             .arg(kind == Kind::Ordinary ? QStringLiteral("XEL_EMPLOYEES")
                                                         : QStringLiteral("XEL_CON_EMPLOYEES")),
            { surname });
        HeaderForm* form = OpenHeader(kind);
        ASSERT_NE(form, nullptr);
        const QStringList sheets = PrintBoth(form, "PrintCmd", true);
        EXPECT_TRUE(sheets.join(QString()).contains(QStringLiteral(u"ΕΠΩΝΥΜΟ:") + B(16) + surname));
        EXPECT_TRUE(PrintedText().contains(surname));
        TestFolder::CloseAllWindows();
    }

    // As the clerk sees the boxes: the Qt message box, smaller than the screen.
    InstallQtSeams();
    const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        store(c);
        HeaderForm* form = OpenHeader(c.kind);
        ASSERT_NE(form, nullptr);
        std::vector<std::pair<QString, QSize>> seen;
        QTimer answer;
        QObject::connect(&answer, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            seen.emplace_back(box->text(), box->frameGeometry().size());
            // The question is answered Yes, the failure box closed with OK.
            for (QAbstractButton* b : box->buttons()) {
                if (b->text() == QStringLiteral(u"Ναι") || b->text() == QStringLiteral("OK")) {
                    b->click();
                    return;
                }
            }
        });
        answer.start(20);
        QTest::mouseClick(form->findChild<QPushButton*>(QStringLiteral("PrintCmd")), Qt::LeftButton);
        answer.stop();
        ASSERT_EQ(seen.size(), 2u);
        QString expected = failureBox(0, c.description);
        expected.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        EXPECT_EQ(seen[1].first, expected);
        EXPECT_LE(seen[1].second.width(), screen.width());
        EXPECT_LE(seen[1].second.height(), screen.height());
        TestFolder::CloseAllWindows();
    }
    SetMsgBoxHandler({});
    SetPointerHandler({});
}

} // namespace
