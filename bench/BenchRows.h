#pragma once

// One encrypted database for a benchmark run: declaration 1 with kRows ordinary rows, and a
// smaller declaration 2 that the statements must pass over.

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

inline QString digits(QRandomGenerator& gen, int count)
{
    QString s;
    for (int i = 0; i < count; ++i)
        s += QChar(u'0' + gen.bounded(10));
    return s;
}

inline QString amount(QRandomGenerator& gen, int maxWhole)
{
    return u"%1,%2"_s.arg(gen.bounded(maxWhole)).arg(gen.bounded(100), 2, 10, QChar(u'0'));
}

inline QString date(QRandomGenerator& gen, int fromYear, int years)
{
    return u"%1/%2/%3"_s.arg(1 + gen.bounded(28), 2, 10, QChar(u'0'))
        .arg(1 + gen.bounded(12), 2, 10, QChar(u'0'))
        .arg(fromYear + gen.bounded(years));
}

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
