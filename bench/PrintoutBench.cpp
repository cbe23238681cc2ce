// Building the page texts of the full printout of a 10,000-row declaration (5,001 pages) into a
// printer that discards each page, against reading the same rows raw in the same run. The
// printout should cost at most 1.5 times the raw read, and its memory should not grow with the
// number of rows. Once, through the default printer (the private queue of scripts/test-printer):
// the time from "end document" to the job accepted for the 1,000-row printout (501 sheets).

#include "BenchApplication.h"
#include "BenchValues.h"
#include "platform/db/Connection.h"
#include "platform/print/Printer.h"
#include "platform/print/QtPrinter.h"
#include "platform/ui/MsgBox.h"
#include "printouts/Printouts.h"
#include "start/DbSchema.h"
#include "start/Vars.h"

#include <QFile>
#include <QRandomGenerator>
#include <QStringList>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cups/cups.h>
#include <sqlcipher/sqlite3.h>

using namespace Qt::StringLiterals;

namespace {

constexpr short kLargeId = 11;
constexpr int kLargeRows = 10000;
constexpr short kSmallId = 12;
constexpr int kSmallRows = 1000;

// Counts the pages and keeps the length of the longest; keeps no page.
class DiscardingPrinter : public Printer
{
public:
    explicit DiscardingPrinter(int& pages, qsizetype& longest)
        : m_pages(pages)
        , m_longest(longest)
    {
    }
    void SetFontSize(int) override { }
    void SetFontName(const QString&) override { }
    void Print(const QString& text) override
    {
        ++m_pages;
        m_longest = std::max(m_longest, text.size());
        benchmark::DoNotOptimize(text.constData());
    }
    void NewPage() override { }
    void EndDoc() override { }
    void KillDoc() override { std::abort(); }

private:
    int& m_pages;
    qsizetype& m_longest;
};

// The default printer, timed from the end of the document to the job accepted; counts the pages
// as the discarding printer does.
class TimedPrinter : public Printer
{
public:
    TimedPrinter(int& pages, double& seconds)
        : m_pages(pages)
        , m_seconds(seconds)
    {
    }
    void SetFontSize(int points) override { m_printer.SetFontSize(points); }
    void SetFontName(const QString& name) override { m_printer.SetFontName(name); }
    void Print(const QString& text) override
    {
        ++m_pages;
        m_printer.Print(text);
    }
    void NewPage() override { m_printer.NewPage(); }
    void EndDoc() override
    {
        const auto start = std::chrono::steady_clock::now();
        m_printer.EndDoc();
        m_seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    void KillDoc() override { std::abort(); }

private:
    QtPrinter m_printer;
    int& m_pages;
    double& m_seconds;
};

struct PrintDb
{
    QTemporaryDir dir;
    int pages = 0;
    qsizetype longest = 0;

    PrintDb()
    {
        const QString password = u"Pr5nT8xQ"_s;
        const QString failure = CreateEmptyDatabase(dir.path(), password);
        if (!failure.isEmpty()) {
            std::fprintf(stderr, "cannot create the database: %s\n", failure.toUtf8().constData());
            std::exit(1);
        }
        Vars::DbConn = std::make_unique<Connection>();
        Connection& conn = *Vars::DbConn;
        conn.Open(u"Data Source=%1/XelDb.mdb;Password=%2;"_s.arg(dir.path(), password));

        QString head = u"INSERT INTO XEL_EMPLOYERS VALUES (?"_s;
        for (int i = 1; i < 35; ++i)
            head += u", ?"_s;
        head += u")"_s;
        QRandomGenerator gen(20020331);
        conn.BeginTrans();
        for (const short id : { kLargeId, kSmallId }) {
            conn.Execute(head,
                { id, u"01"_s, u"ΚΑΝΟΝΙΚΗ"_s, u"012"_s, u"ΑΘΗΝΑ ΚΕΝΤΡΟ"_s, u"ΠΑΠΑΔΟΠΟΥΛΟΣ Α.Ε."_s,
                    u"0123456789"_s, u"123456789"_s, u"ΠΑΤΗΣΙΩΝ"_s, u"12"_s, u"10434"_s, u"ΑΘΗΝΑ"_s, u"01"_s,
                    u"2002"_s, u"03"_s, u"2002"_s, u"25"_s, u"24"_s, u"23"_s, u"72"_s, u"1234,5"_s, u"1000"_s,
                    u"0,5"_s, u"2235"_s, u"300"_s, u"250,25"_s, u"12"_s, u"562,25"_s, u"01/2002"_s,
                    u"02/2002"_s, u"03/2002"_s, u"ΓΙΩΡΓΟΣ"_s, u"ΝΙΚΟΣ"_s, u""_s, u""_s });
            InsertBenchRows(conn, gen, id, id == kLargeId ? kLargeRows : kSmallRows, false);
        }
        conn.CommitTrans();

        SetMsgBoxHandler([](const QString&, MsgStyle style, const QString&) {
            if (style == MsgStyle::OkOnly)
                std::abort(); // a failure box: the printout failed
            return MsgAnswer::Yes;
        });
        Discard();
    }

    void Discard()
    {
        SetPrinterFactory([this]() { return std::make_unique<DiscardingPrinter>(pages, longest); });
    }
};

PrintDb& printDb()
{
    static PrintDb db;
    return db;
}

void printAll(short id, int rows)
{
    PrintDb& db = printDb();
    db.pages = 0;
    Vars::DeclId = id;
    Printouts::PrintFull(Roads::Kind::Ordinary);
    if (db.pages != rows / 2 + 1)
        std::abort();
}

// The same rows in the same order, every column read as text, nothing built.
void readRaw(short id, int rows)
{
    const QByteArray sql = "SELECT * FROM XEL_EMPLOYEES WHERE id = " + QByteArray::number(id)
        + " ORDER BY insured_id,surname,sal_month,wage_code,row_num";
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(Vars::DbConn->handle(), sql.constData(), -1, &stmt, nullptr) != SQLITE_OK)
        std::abort();
    const int columns = sqlite3_column_count(stmt);
    long long bytes = 0;
    int read = 0;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        for (int c = 0; c < columns; ++c) {
            benchmark::DoNotOptimize(sqlite3_column_text(stmt, c));
            bytes += sqlite3_column_bytes(stmt, c);
        }
        ++read;
    }
    sqlite3_finalize(stmt);
    if (read != rows)
        std::abort();
    benchmark::DoNotOptimize(bytes);
}

// A line of the process status in kB: "VmHWM" (the peak since the last reset) or "VmRSS".
long long statusKb(const QByteArray& key)
{
    QFile status(u"/proc/self/status"_s);
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(key + ':'))
            return line.mid(key.size() + 1).trimmed().split(' ').first().toLongLong();
    return -1;
}
// Resets the peak (Linux: clear_refs 5).
void resetResidentPeak()
{
    QFile refs(u"/proc/self/clear_refs"_s);
    if (refs.open(QIODevice::WriteOnly))
        refs.write("5");
}

void BM_FullPrintoutPages(benchmark::State& state)
{
    const short id = state.range(0) == kLargeRows ? kLargeId : kSmallId;
    const int rows = static_cast<int>(state.range(0));
    printDb();
    for (auto _ : state)
        printAll(id, rows);
    state.counters["pages"] = rows / 2 + 1;
}
BENCHMARK(BM_FullPrintoutPages)->Arg(kSmallRows)->Arg(kLargeRows)->Unit(benchmark::kMillisecond);

void BM_RawRead(benchmark::State& state)
{
    const short id = state.range(0) == kLargeRows ? kLargeId : kSmallId;
    const int rows = static_cast<int>(state.range(0));
    printDb();
    for (auto _ : state)
        readRaw(id, rows);
}
BENCHMARK(BM_RawRead)->Arg(kSmallRows)->Arg(kLargeRows)->Unit(benchmark::kMillisecond);

// Both in turn within each iteration, so that the ratio compares like with like; and the growth
// of the resident memory while the printout runs, for 1,000 and 10,000 rows.
void BM_PrintoutToRawRatio(benchmark::State& state)
{
    const short id = state.range(0) == kLargeRows ? kLargeId : kSmallId;
    const int rows = static_cast<int>(state.range(0));
    printDb();
    printAll(id, rows);
    std::chrono::duration<double> printout {}, raw {};
    long long growth = 0;
    for (auto _ : state) {
        resetResidentPeak();
        const long long before = statusKb("VmRSS");
        const auto t0 = std::chrono::steady_clock::now();
        printAll(id, rows);
        const auto t1 = std::chrono::steady_clock::now();
        growth = std::max(growth, statusKb("VmHWM") - before);
        readRaw(id, rows);
        const auto t2 = std::chrono::steady_clock::now();
        printout += t1 - t0;
        raw += t2 - t1;
    }
    state.counters["ratio"] = printout.count() / raw.count();
    state.counters["peak_growth_kB"] = static_cast<double>(growth);
    state.counters["longest_page_chars"] = static_cast<double>(printDb().longest);
}
BENCHMARK(BM_PrintoutToRawRatio)->Arg(kSmallRows)->Arg(kLargeRows)->Unit(benchmark::kMillisecond);

// The size in kB of the newest job the print service holds, as it reports it.
double newestJobKb()
{
    cups_job_t* jobs = nullptr;
    const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, nullptr, 0, CUPS_WHICHJOBS_ALL);
    int newest = -1;
    for (int i = 0; i < count; ++i)
        if (newest < 0 || jobs[i].id > jobs[newest].id)
            newest = i;
    const double kb = newest < 0 ? 0 : jobs[newest].size;
    cupsFreeJobs(count, jobs);
    return kb;
}

// Once, through the default printer: the 1,000-row printout drawn into its PDF and handed to
// the print service, from "end document" to the job accepted.
void BM_EndDocToAccepted(benchmark::State& state)
{
    bench::EnsureApplication();
    PrintDb& db = printDb();
    try {
        QtPrinter probe;
        probe.KillDoc();
    } catch (const Failure&) {
        state.SkipWithError("no default printer: start one with scripts/test-printer");
        return;
    }
    double seconds = 0;
    SetPrinterFactory([&]() { return std::make_unique<TimedPrinter>(db.pages, seconds); });
    for (auto _ : state) {
        printAll(kSmallId, kSmallRows);
        state.SetIterationTime(seconds);
    }
    db.Discard();
    state.counters["sheets"] = kSmallRows / 2 + 1;
    state.counters["job_kB"] = newestJobKb();
}
BENCHMARK(BM_EndDocToAccepted)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
