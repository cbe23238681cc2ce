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
    ASSERT_TRUE(UseCupsServer("/nonexistent/xel-cups.sock"));
    try {
        QtPrinter printer({ 72, 124 });
        FAIL() << "a printer was opened";
    } catch (const Failure& f) {
        EXPECT_EQ(f.source, FailureSource::Printer);
        EXPECT_EQ(f.number, 0);
        EXPECT_EQ(f.description, NoPrinterText());
    }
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
}

} // namespace
