// Opening the rows of a large declaration through the record set, against the bare SQLCipher
// statement loop over the same statement. The record set should cost at most twice the loop.

#include "BenchRows.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <sqlcipher/sqlite3.h>

using namespace Qt::StringLiterals;

namespace {

using bench::kRows;
const char kRowsSql[]
    = "SELECT * FROM XEL_EMPLOYEES WHERE id = 1 ORDER BY insured_id, surname, sal_month, wage_code";

bench::Database& benchDb()
{
    static bench::Database db;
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
    if (bench::rawStatementLoop(db, kRowsSql) != kRows)
        std::abort();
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
