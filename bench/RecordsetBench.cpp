// Opening the rows of a large declaration through the record set, against the bare SQLCipher
// statement loop over the same statement. The record set should cost at most twice the loop.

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

QString digits(QRandomGenerator& gen, int count)
{
    QString s;
    for (int i = 0; i < count; ++i)
        s += QChar(u'0' + gen.bounded(10));
    return s;
}

QString amount(QRandomGenerator& gen, int maxWhole)
{
    return u"%1,%2"_s.arg(gen.bounded(maxWhole)).arg(gen.bounded(100), 2, 10, QChar(u'0'));
}

QString date(QRandomGenerator& gen, int fromYear, int years)
{
    return u"%1/%2/%3"_s.arg(1 + gen.bounded(28), 2, 10, QChar(u'0'))
        .arg(1 + gen.bounded(12), 2, 10, QChar(u'0'))
        .arg(fromYear + gen.bounded(years));
}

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

        const QStringList surnames = { u"ΠΑΠΑΔΟΠΟΥΛΟΣ"_s, u"ΓΕΩΡΓΙΟΥ"_s, u"ΝΙΚΟΛΑΟΥ"_s, u"ΚΩΝΣΤΑΝΤΙΝΙΔΗΣ"_s,
            u"ΙΩΑΝΝΟΥ"_s, u"ΒΑΣΙΛΕΙΟΥ"_s, u"ΑΘΑΝΑΣΙΟΥ"_s, u"ΔΗΜΗΤΡΙΟΥ"_s, u"ΟΙΚΟΝΟΜΟΥ"_s, u"ΜΑΚΡΗΣ"_s };
        const QStringList names
            = { u"ΓΕΩΡΓΙΟΣ"_s, u"ΜΑΡΙΑ"_s, u"ΙΩΑΝΝΗΣ"_s, u"ΕΛΕΝΗ"_s, u"ΚΩΝΣΤΑΝΤΙΝΟΣ"_s, u"ΑΙΚΑΤΕΡΙΝΗ"_s };
        QString insert = u"INSERT INTO XEL_EMPLOYEES VALUES (?"_s;
        for (int i = 1; i < 33; ++i)
            insert += u", ?"_s;
        insert += u")"_s;

        QRandomGenerator gen(20020131);
        conn.BeginTrans();
        const auto add = [&](int id, int rowNum) {
            const QString month = u"%1"_s.arg(1 + gen.bounded(3), 2, 10, QChar(u'0'));
            conn.Execute(insert,
                { id, rowNum, digits(gen, 4), digits(gen, 4), digits(gen, 9), digits(gen, 11),
                    surnames.at(gen.bounded(surnames.size())), names.at(gen.bounded(names.size())),
                    names.at(gen.bounded(names.size())), names.at(gen.bounded(names.size())),
                    date(gen, 1940, 60), digits(gen, 9), u"1"_s, u"0"_s, QString::number(gen.bounded(5)),
                    digits(gen, 4), u""_s, digits(gen, 3), month, u"2002"_s, date(gen, 2002, 1),
                    date(gen, 2002, 1), u"%1"_s.arg(1 + gen.bounded(20), 2, 10, QChar(u'0')),
                    QString::number(1 + gen.bounded(26)), amount(gen, 100), amount(gen, 3000),
                    amount(gen, 500), amount(gen, 900), amount(gen, 1400), u"0"_s, u"0"_s, u"0"_s,
                    amount(gen, 1400) });
        };
        for (int r = 1; r <= kRows; ++r)
            add(1, r);
        for (int r = 1; r <= kRows / 10; ++r)
            add(2, r);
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
