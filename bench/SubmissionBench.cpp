// Writing the submission files of a 100,000-row ordinary declaration, against a plain SQLCipher
// loop that reads the same rows with the same statement, writes each row's columns joined as
// one line to files of the same size in the same folder and syncs them as the writer's commit
// does. The writer should take at most 1.5 times the loop, and its peak memory should not grow
// with the number of rows.

#include "BenchApplication.h"
#include "BenchValues.h"
#include "platform/db/Connection.h"
#include "platform/ui/ModalDialog.h"
#include "platform/ui/MsgBox.h"
#include "start/DbSchema.h"
#include "start/Vars.h"
#include "submission/Submission.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <sqlcipher/sqlite3.h>
#include <string>
#include <unistd.h>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr int kLargeRows = 100'000;
constexpr int kSmallRows = 25'000;
constexpr qint64 kSizeLimit = 1'400'000;

QString rowsSql(int id)
{
    return u"SELECT * FROM XEL_EMPLOYEES WHERE id = %1 ORDER BY insured_id,surname,sal_month,wage_code,row_num"_s
        .arg(id);
}

// One encrypted database, one person per row: declaration 1 with 100,000 rows stored in the
// order of their registry numbers, declaration 2 with 25,000 such rows, declaration 3 with
// 100,000 rows stored in no order of theirs; and a folder for the files.
struct BenchDb
{
    QTemporaryDir dir;
    QString out;

    BenchDb()
    {
        // The widgets of the folder dialog need an application object.
        bench::EnsureApplication();
        const QString password = u"Sb5mT8qW"_s;
        const QString failure = CreateEmptyDatabase(dir.path(), password);
        if (!failure.isEmpty()) {
            std::fprintf(stderr, "cannot create the database: %s\n", failure.toUtf8().constData());
            std::exit(1);
        }
        out = dir.path() + u"/out"_s;
        QDir().mkpath(out);
        Vars::DbConn = std::make_unique<Connection>();
        Connection& conn = *Vars::DbConn;
        conn.Open(u"Data Source=%1/XelDb.mdb;Password=%2;"_s.arg(dir.path(), password));

        for (int id : { 1, 2, 3 }) {
            conn.Execute(
                u"INSERT INTO XEL_EMPLOYERS (id, declaration_type, declaration_descr, orgbra_branch_code, "
                u"orgbra_branch_descr, employer_name, emp_employer_id, taxation_number, address_street, "
                u"num, zip_code, city, from_month, from_year, to_month, to_year, total_days, "
                u"total_salaries, total_contributions, emp_first_name, emp_father_name, createfldate, "
                u"stop_date) VALUES (?, '01', 'ΚΑΝΟΝΙΚΗ', '012', 'ΑΘΗΝΑΣ', 'ΠΑΠΑΔΟΠΟΥΛΟΣ Α.Ε.', "
                u"'0123456789', '123456789', 'ΠΑΤΗΣΙΩΝ', '12', '10434', 'ΑΘΗΝΑ', '01', '2002', '03', "
                u"'2002', '75', '850,5', '1234,56', 'ΓΙΩΡΓΟΣ', 'ΝΙΚΟΣ', '15/04/2002', '')"_s,
                { id });
        }
        QRandomGenerator gen(20020131);
        conn.BeginTrans();
        InsertBenchRows(conn, gen, 1, kLargeRows, true);
        InsertBenchRows(conn, gen, 2, kSmallRows, true);
        InsertBenchRows(conn, gen, 3, kLargeRows, false);
        conn.CommitTrans();

        SetModalHandler([this](QDialog*) { Vars::DialogResult = out; });
    }
};

BenchDb& benchDb()
{
    static BenchDb db;
    return db;
}

long statusKb(const char* key)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string prefix = std::string(key) + ":";
    while (std::getline(status, line)) {
        if (line.rfind(prefix, 0) == 0)
            return std::strtol(line.c_str() + prefix.size(), nullptr, 10);
    }
    return -1;
}

// Resets the peak resident size of the process to its current size.
void resetPeak()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

qint64 folderBytes(const QString& folder, const QString& prefix)
{
    qint64 total = 0;
    for (const QFileInfo& f : QDir(folder).entryInfoList({ prefix + u"*"_s }, QDir::Files))
        total += f.size();
    return total;
}

void writer(int id)
{
    Vars::DeclId = static_cast<short>(id);
    QString shown;
    SetMsgBoxHandler([&](const QString& text, MsgStyle, const QString&) {
        shown = text;
        return MsgAnswer::Ok;
    });
    Submission::CreateFiles(Roads::Kind::Ordinary);
    SetMsgBoxHandler({});
    if (!shown.startsWith(u"Το αρχείο δημιουργήθηκε"_s)) {
        std::fprintf(stderr, "the writer failed: %s\n", shown.toUtf8().constData());
        std::abort();
    }
}

void fail(const char* what)
{
    std::perror(what);
    std::abort();
}

// The plain loop: the same statement, each row's columns joined as one line, files of the same
// size limit in the same folder, written under temporary names, synced and renamed.
void plainLoop(sqlite3* db, const QString& folder, int id)
{
    const QByteArray sql = rowsSql(id).toUtf8();
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql.constData(), -1, &stmt, nullptr) != SQLITE_OK)
        std::abort();
    const int columns = sqlite3_column_count(stmt);
    struct File
    {
        std::string temp;
        std::string final;
        int fd;
    };
    std::vector<File> files;
    std::string buffer;
    qint64 inFile = kSizeLimit;
    const auto flush = [&] {
        const char* p = buffer.data();
        size_t left = buffer.size();
        while (left > 0) {
            const ssize_t n = ::write(files.back().fd, p, left);
            if (n <= 0)
                fail("write");
            p += n;
            left -= static_cast<size_t>(n);
        }
        buffer.clear();
    };
    std::string line;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        line.clear();
        for (int c = 0; c < columns; ++c) {
            const char* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, c));
            line.append(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(stmt, c)));
        }
        line += "\r\n";
        if (inFile + static_cast<qint64>(line.size()) > kSizeLimit) {
            if (!files.empty())
                flush();
            char name[32];
            std::snprintf(name, sizeof name, "PLAIN%02d", static_cast<int>(files.size()) + 1);
            const std::string final = (folder + u"/"_s).toStdString() + name;
            const std::string temp = final + ".tmp";
            const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
            if (fd < 0)
                fail("open");
            files.push_back({ temp, final, fd });
            inFile = 0;
        }
        buffer += line;
        inFile += static_cast<qint64>(line.size());
        if (buffer.size() >= 64 * 1024)
            flush();
    }
    sqlite3_finalize(stmt);
    if (!files.empty())
        flush();
    for (File& f : files) {
        if (::fsync(f.fd) != 0 || ::close(f.fd) != 0)
            fail("fsync");
    }
    for (File& f : files) {
        if (::rename(f.temp.c_str(), f.final.c_str()) != 0)
            fail("rename");
    }
    const int dir = ::open(folder.toStdString().c_str(), O_RDONLY | O_DIRECTORY);
    ::fsync(dir);
    ::close(dir);
}

void BM_SubmissionWriter(benchmark::State& state)
{
    BenchDb& db = benchDb();
    const int id = static_cast<int>(state.range(0));
    long peakGrowthKb = 0;
    long peakKb = 0;
    for (auto _ : state) {
        const long before = statusKb("VmRSS");
        resetPeak();
        writer(id);
        peakKb = std::max(peakKb, statusKb("VmHWM"));
        peakGrowthKb = std::max(peakGrowthKb, statusKb("VmHWM") - before);
    }
    const qint64 bytes = folderBytes(db.out, u"CSL"_s);
    state.SetBytesProcessed(bytes * state.iterations());
    state.counters["rows"] = id == 2 ? kSmallRows : kLargeRows;
    state.counters["files"] = static_cast<double>(QDir(db.out).entryList({ u"CSL*"_s }, QDir::Files).size());
    state.counters["peak_rss_growth_MB"] = static_cast<double>(peakGrowthKb) / 1024.0;
    state.counters["peak_rss_MB"] = static_cast<double>(peakKb) / 1024.0;
}
BENCHMARK(BM_SubmissionWriter)->Arg(2)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_PlainLoop(benchmark::State& state)
{
    BenchDb& db = benchDb();
    for (auto _ : state)
        plainLoop(Vars::DbConn->handle(), db.out, static_cast<int>(state.range(0)));
    state.SetBytesProcessed(folderBytes(db.out, u"PLAIN"_s) * state.iterations());
}
BENCHMARK(BM_PlainLoop)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond)->Iterations(5);

// Both in turn within each iteration, which of them goes first alternating (the one that
// follows finds the disk's journal as the other left it), so that the ratio compares like
// with like.
void BM_SubmissionToPlainRatio(benchmark::State& state)
{
    BenchDb& db = benchDb();
    const int id = static_cast<int>(state.range(0));
    std::chrono::duration<double> writing {}, plain {};
    const auto timed = [](auto&& run) {
        const auto t0 = std::chrono::steady_clock::now();
        run();
        return std::chrono::steady_clock::now() - t0;
    };
    bool writerFirst = true;
    for (auto _ : state) {
        const auto runWriter = [&] { writing += timed([&] { writer(id); }); };
        const auto runPlain = [&] { plain += timed([&] { plainLoop(Vars::DbConn->handle(), db.out, id); }); };
        if (writerFirst) {
            runWriter();
            runPlain();
        } else {
            runPlain();
            runWriter();
        }
        writerFirst = !writerFirst;
    }
    state.counters["ratio"] = writing.count() / plain.count();
    state.counters["writer_MB_per_s"] = static_cast<double>(folderBytes(db.out, u"CSL"_s))
        * static_cast<double>(state.iterations()) / writing.count() / 1e6;
}

BENCHMARK(BM_SubmissionToPlainRatio)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond)->Iterations(6);

} // namespace
