// The Qt back end of the printer: its font, no default printer, and a real printout through a
// CUPS queue that writes a PDF, read back with pdftotext.
#include "platform/print/QtPrinter.h"
#include "header/HeaderForm.h"
#include "printouts/PrintoutTestSupport.h"

#include <QFileInfo>
#include <QFontDatabase>
#include <QFontInfo>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <dlfcn.h>

namespace {

// Points the CUPS client library of this process at a server (Qt's print plugin reads the
// printers through it).
bool UseCupsServer(const QByteArray& server)
{
    qputenv("CUPS_SERVER", server);
    void* cups = dlopen("libcups.so.2", RTLD_LAZY);
    if (!cups)
        return false;
    using SetServer = void (*)(const char*);
    auto setServer = reinterpret_cast<SetServer>(dlsym(cups, "cupsSetServer"));
    if (!setServer)
        return false;
    setServer(server.constData());
    return true;
}

// The asked font is used only when it is of fixed pitch and holds Greek; here "Courier New
// Greek" falls to a proportional font, so the back end takes a monospaced one.
TEST(QtPrinter, DrawsInAFixedPitchFontWithGreek)
{
    const QFont font = QtPrinter::DrawingFont(QStringLiteral("Courier New Greek"), 10);
    const QFontInfo info(font);
    EXPECT_TRUE(info.fixedPitch()) << info.family().toStdString();
    EXPECT_TRUE(QFontDatabase::writingSystems(info.family()).contains(QFontDatabase::Greek))
        << info.family().toStdString();
    EXPECT_EQ(font.pointSizeF(), 10.0);
    const QFontMetricsF metrics(font);
    EXPECT_EQ(metrics.horizontalAdvance(QStringLiteral(u"ΑΒΓΔΕ")),
        metrics.horizontalAdvance(QStringLiteral("iiiii")));

    const QFont mono = QtPrinter::DrawingFont(QStringLiteral("DejaVu Sans Mono"), 10);
    EXPECT_EQ(QFontInfo(mono).family(), QStringLiteral("DejaVu Sans Mono"));
}

// Without a reachable CUPS server there is no default printer: the printer's failure.
TEST(QtPrinter, NoDefaultPrinter)
{
    const QByteArray server = qgetenv("CUPS_SERVER");
    ASSERT_TRUE(UseCupsServer("/nonexistent/xel-cups.sock"));
    try {
        QtPrinter printer({ 72, 124 });
        ADD_FAILURE() << "a printer was opened";
    } catch (const Failure& f) {
        EXPECT_EQ(f.source, FailureSource::Printer);
        EXPECT_EQ(f.number, 0);
        EXPECT_EQ(f.description, NoPrinterText());
    }
    UseCupsServer(server);
    if (server.isEmpty())
        qunsetenv("CUPS_SERVER");
}

class RealPrinter : public PrintoutFixture
{
protected:
    void SetUp() override
    {
        PrintoutFixture::SetUp();
        SetPrinterFactory({});
        pdf = qEnvironmentVariable("XEL_TEST_PDF");
        const QString failure = qEnvironmentVariable("XEL_CUPS_FAILURE");
        if (pdf.isEmpty()) {
            FAIL() << "no CUPS printer: "
                   << (failure.isEmpty()
                              ? std::string("run the tests through scripts/test, which starts a CUPS "
                                            "daemon with a PDF queue as the default printer")
                              : failure.toStdString());
        }
        ASSERT_TRUE(UseCupsServer(qgetenv("CUPS_SERVER")));
    }

    /// Waits until the queue is empty and the PDF is complete; answers its text.
    QString PrintedText()
    {
        for (int i = 0; i < 300; ++i) {
            QProcess lpstat;
            lpstat.start(QStringLiteral("lpstat"), { QStringLiteral("-o") });
            lpstat.waitForFinished(5000);
            const bool queued = !lpstat.readAllStandardOutput().trimmed().isEmpty();
            if (!queued && QFileInfo(pdf).size() > 0) {
                QProcess text;
                text.start(
                    QStringLiteral("pdftotext"), { QStringLiteral("-layout"), pdf, QStringLiteral("-") });
                text.waitForFinished(30000);
                if (text.exitCode() == 0)
                    return QString::fromUtf8(text.readAllStandardOutput());
            }
            QTest::qWait(100);
        }
        ADD_FAILURE() << "the printer wrote no PDF at " << pdf.toStdString();
        return QString();
    }

    /// Prints through the header window's button, first on the real printer, then on the
    /// recording printer; answers the recorded sheets.
    QString PrintBoth(HeaderForm* form, const char* button, bool asks)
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
        return log->sheets.join(QLatin1Char(' '));
    }

    /// The words of the printed PDF with their boxes, and its page size.
    struct Box
    {
        double xMax, yMax, height;
    };
    std::vector<Box> PrintedBoxes(double& width, double& height)
    {
        QProcess text;
        text.start(QStringLiteral("pdftotext"), { QStringLiteral("-bbox"), pdf, QStringLiteral("-") });
        text.waitForFinished(30000);
        const QString html = QString::fromUtf8(text.readAllStandardOutput());
        const QRegularExpression pageSize(QStringLiteral("<page width=\"([0-9.]+)\" height=\"([0-9.]+)\""));
        const auto page = pageSize.match(html);
        width = page.captured(1).toDouble();
        height = page.captured(2).toDouble();
        const QRegularExpression word(QStringLiteral(
            "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">"));
        std::vector<Box> boxes;
        for (auto it = word.globalMatch(html); it.hasNext();) {
            const auto m = it.next();
            boxes.push_back({ m.captured(3).toDouble(), m.captured(4).toDouble(),
                m.captured(4).toDouble() - m.captured(2).toDouble() });
        }
        return boxes;
    }

    /// The widest line the layouts make (the longest employer text broken once) and the longest
    /// pages fit the sheet at one size; a failed printout leaves nothing in the queue.
    void WidestLineFitsAndFailedPrintoutQueuesNothing()
    {
        Insert(QStringLiteral("XEL_EMPLOYERS"),
            With(OrdinaryHead(),
                { { QStringLiteral("employer_name"), QString(80, QChar(u'Ε')) },
                    { QStringLiteral("emp_first_name"), QString(30, QChar(u'Ο')) },
                    { QStringLiteral("emp_father_name"), QString(30, QChar(u'Π')) } }));
        for (int i = 1; i <= 4; ++i)
            Insert(QStringLiteral("XEL_EMPLOYEES"), OrdinaryRow(1, i, QString::number(100000000 + i)));
        Vars::DeclId = 1;
        Vars::PeriodFrom = QStringLiteral("012002");
        Vars::PeriodTo = QStringLiteral("032002");
        auto* form = qobject_cast<HeaderForm*>(Roads::ShowHeaderForm(Kind::Ordinary));
        ASSERT_NE(form, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowActive(form, 2000));
        const QString recorded = PrintBoth(form, "PrintCmd", true);
        const QString printed = PrintedText();
        EXPECT_EQ(printed.simplified().toStdString(), recorded.simplified().toStdString());
        EXPECT_EQ(printed.count(QLatin1Char('\f')), 3) << "one sheet a page";
        EXPECT_EQ(log->extent.columns, 124);

        double width = 0;
        double height = 0;
        const std::vector<Box> boxes = PrintedBoxes(width, height);
        ASSERT_FALSE(boxes.empty());
        for (const Box& box : boxes) {
            EXPECT_LE(box.xMax, width);
            EXPECT_LE(box.yMax, height);
            EXPECT_NEAR(box.height, boxes.front().height, 0.01) << "one size for the whole document";
        }

        // Row 5 fails on page 3: nothing reaches the queue.
        auto jobsEver = [] {
            QProcess lpstat;
            lpstat.start(QStringLiteral("lpstat"),
                { QStringLiteral("-W"), QStringLiteral("all"), QStringLiteral("-o") });
            lpstat.waitForFinished(5000);
            return lpstat.readAllStandardOutput().count('\n');
        };
        const qsizetype jobsBefore = jobsEver();
        Insert(QStringLiteral("XEL_EMPLOYEES"),
            With(OrdinaryRow(1, 5, QStringLiteral("100000005")),
                { { QStringLiteral("full_day"), QStringLiteral("x") } }));
        QFile::remove(pdf);
        rec.answers.push_back(MsgAnswer::Yes);
        QTest::mouseClick(form->findChild<QPushButton*>(QStringLiteral("PrintCmd")), Qt::LeftButton);
        ASSERT_EQ(rec.boxes.size(), 2u);
        EXPECT_TRUE(
            rec.boxes[1].text.startsWith(QStringLiteral(u"ΠΡΟΣΟΧΗ!! Παρουσιάστηκε πρόβλημα στην εκτύπωση!")));
        QTest::qWait(1500);
        EXPECT_EQ(jobsEver(), jobsBefore);
        EXPECT_FALSE(QFile::exists(pdf));
    }

    QString pdf;
};

// One printout of each kind through CUPS: the PDF holds the page texts that the recording
// printer got, Greek included (white space collapsed).
TEST_F(RealPrinter, PrintsThroughCupsAndReadsBack)
{
    Insert(QStringLiteral("XEL_EMPLOYERS"),
        With(OrdinaryHead(),
            { { QStringLiteral("declaration_type"), QStringLiteral("02") },
                { QStringLiteral("declaration_descr"), QStringLiteral(u"ΕΚΤΑΚΤΗ") },
                { QStringLiteral("stop_date"), QStringLiteral("15/03/2002") } }));
    for (int i = 1; i <= 3; ++i)
        Insert(QStringLiteral("XEL_EMPLOYEES"), OrdinaryRow(1, i, QString::number(100000000 + i)));
    Insert(QStringLiteral("XEL_CON_EMPLOYERS"), ConstructionHead());
    for (int i = 1; i <= 2; ++i)
        Insert(QStringLiteral("XEL_CON_EMPLOYEES"), ConstructionRow(1, i, QString::number(200000000 + i)));

    struct Road
    {
        Kind kind;
        const char* button;
        bool asks;
        const char* what;
    };
    const Road roads[] = {
        { Kind::Ordinary, "PrintCmd", true, "ordinary full printout" },
        { Kind::Construction, "PrintSumCmd", false, "construction summary sheet" },
        { Kind::Construction, "PrintCmd", true, "construction full printout" },
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.what);
        Vars::DeclId = 1;
        Vars::PeriodFrom = road.kind == Kind::Ordinary ? QStringLiteral("012002") : QStringLiteral("052003");
        Vars::PeriodTo = QStringLiteral("032002");
        auto* form = qobject_cast<HeaderForm*>(Roads::ShowHeaderForm(road.kind));
        ASSERT_NE(form, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowActive(form, 2000));
        const QString recorded = PrintBoth(form, road.button, road.asks);
        const QString printed = PrintedText();
        EXPECT_EQ(printed.simplified().toStdString(), recorded.simplified().toStdString());
        EXPECT_TRUE(
            printed.contains(QStringLiteral(u"ΣΥΝΟΔΕΥΤΙΚΟ")) || printed.contains(QStringLiteral(u"Σελίδα:")));
        TestFolder::CloseAllWindows();
    }

    // One test, one queue: the printouts must not share the PDF with another test.
    for (const char* table : { "XEL_EMPLOYERS", "XEL_EMPLOYEES", "XEL_CON_EMPLOYERS", "XEL_CON_EMPLOYEES" })
        Exec(QStringLiteral("DELETE FROM ") + QString::fromLatin1(table));
    WidestLineFitsAndFailedPrintoutQueuesNothing();
}

} // namespace
