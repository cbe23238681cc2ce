// Opening the rows of a large declaration through the record set, against the bare SQLCipher
// statement loop over the same statement. The record set should cost at most twice the loop.

#include "BenchValues.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "start/DbSchema.h"

#include <QRandomGenerator>
#include <QStringList>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sqlcipher/sqlite3.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int kRows = 30000;
const char kRowsSql[]
    = "SELECT * FROM XEL_EMPLOYEES WHERE id = 1 ORDER BY insured_id, surname, sal_month, wage_code";

// One encrypted database for the whole run: declaration 1 with kRows rows, and a smaller
// declaration 2 that the statement must pass over.
struct BenchDb
{
    QTemporaryDir dir;
    Connection conn;

    BenchDb()
    {
        const QString password = u"Bn8kQ3xZ"_s;
        const QString failure = CreateEmptyDatabase(dir.path(), password);
        if (!failure.isEmpty()) {
            std::fprintf(stderr, "cannot create the database: %s\n", failure.toUtf8().constData());
            std::exit(1);
        }
        conn.Open(u"Data Source=%1/XelDb.mdb;Password=%2;"_s.arg(dir.path(), password));

        QRandomGenerator gen(20020131);
        conn.BeginTrans();
        InsertBenchRows(conn, gen, 1, kRows, false);
        InsertBenchRows(conn, gen, 2, kRows / 10, false);
        conn.CommitTrans();
    }
};

BenchDb& benchDb()
{
    static BenchDb db;
    return db;
}

void openThroughRecordset(Connection& conn)
{
    Recordset rs;
    rs.Open(QString::fromLatin1(kRowsSql), conn);
    if (rs.RecordCount() != kRows)
        std::abort();
    benchmark::DoNotOptimize(rs.RecordCount());
    rs.Close();
}

void rawStatementLoop(sqlite3* db)
{
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, kRowsSql, -1, &stmt, nullptr) != SQLITE_OK)
        std::abort();
    const int columns = sqlite3_column_count(stmt);
    long long bytes = 0;
    int rows = 0;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        for (int c = 0; c < columns; ++c) {
            benchmark::DoNotOptimize(sqlite3_column_text(stmt, c));
            bytes += sqlite3_column_bytes(stmt, c);
        }
        ++rows;
    }
    sqlite3_finalize(stmt);
    if (rows != kRows)
        std::abort();
    benchmark::DoNotOptimize(bytes);
}

void BM_RecordsetOpen(benchmark::State& state)
{
    Connection& conn = benchDb().conn;
    for (auto _ : state)
        openThroughRecordset(conn);
    state.counters["rows"] = kRows;
}
BENCHMARK(BM_RecordsetOpen)->Unit(benchmark::kMillisecond);

void BM_RawStatementLoop(benchmark::State& state)
{
    sqlite3* db = benchDb().conn.handle();
    for (auto _ : state)
        rawStatementLoop(db);
    state.counters["rows"] = kRows;
}
BENCHMARK(BM_RawStatementLoop)->Unit(benchmark::kMillisecond);

// Both in turn within each iteration, so that the ratio compares like with like.
void BM_RecordsetToRawRatio(benchmark::State& state)
{
    Connection& conn = benchDb().conn;
    std::chrono::duration<double> layer {}, raw {};
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        openThroughRecordset(conn);
        const auto t1 = std::chrono::steady_clock::now();
        rawStatementLoop(conn.handle());
        const auto t2 = std::chrono::steady_clock::now();
        layer += t1 - t0;
        raw += t2 - t1;
    }
    state.counters["ratio"] = layer.count() / raw.count();
}
BENCHMARK(BM_RecordsetToRawRatio)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
