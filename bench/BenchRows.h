#pragma once

// One encrypted database for a benchmark run: declaration 1 with kRows ordinary rows, and a
// smaller declaration 2 that the statements must pass over.

#include "BenchValues.h"
#include "platform/db/Connection.h"
#include "start/DbSchema.h"

#include <QRandomGenerator>
#include <QStringList>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <sqlcipher/sqlite3.h>

namespace bench {

using namespace Qt::StringLiterals;

constexpr int kRows = 30000;

struct Database
{
    QTemporaryDir dir;
    const QString password = u"Bn8kQ3xZ"_s;
    Connection conn;

    QString connectionString() const
    {
        return u"Data Source=%1/XelDb.mdb;Password=%2;"_s.arg(dir.path(), password);
    }

    Database()
    {
        const QString failure = CreateEmptyDatabase(dir.path(), password);
        if (!failure.isEmpty()) {
            std::fprintf(stderr, "cannot create the database: %s\n", failure.toUtf8().constData());
            std::exit(1);
        }
        conn.Open(connectionString());

        QRandomGenerator gen(20020131);
        conn.BeginTrans();
        InsertBenchRows(conn, gen, 1, kRows, false);
        InsertBenchRows(conn, gen, 2, kRows / 10, false);
        conn.CommitTrans();
    }
};

/// Steps a statement to its end, reading every column as text, as a bare SQLCipher loop.
inline int rawStatementLoop(sqlite3* db, const char* sql)
{
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK)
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
    benchmark::DoNotOptimize(bytes);
    return rows;
}

} // namespace bench
