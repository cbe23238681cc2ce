#pragma once

// Random values of the stored forms, for the benchmarks' declarations.

#include "platform/db/Connection.h"

#include <QChar>
#include <QRandomGenerator>
#include <QString>
#include <QStringList>

/// A string of decimal digits.
inline QString BenchDigits(QRandomGenerator& gen, int count)
{
    QString s;
    for (int i = 0; i < count; ++i)
        s += QChar(u'0' + gen.bounded(10));
    return s;
}

/// An amount text with two decimals, below maxWhole.
inline QString BenchAmount(QRandomGenerator& gen, int maxWhole)
{
    return QStringLiteral("%1,%2").arg(gen.bounded(maxWhole)).arg(gen.bounded(100), 2, 10, QChar(u'0'));
}

/// A date text dd/mm/yyyy in the years from fromYear on.
inline QString BenchDate(QRandomGenerator& gen, int fromYear, int years)
{
    return QStringLiteral("%1/%2/%3")
        .arg(1 + gen.bounded(28), 2, 10, QChar(u'0'))
        .arg(1 + gen.bounded(12), 2, 10, QChar(u'0'))
        .arg(fromYear + gen.bounded(years));
}

/// Stores rows 1 to count of declaration id in the ordinary rows table, every column filled in
/// its stored form; the registry number is the row number (one person per row) or random.
/// Call within a transaction.
inline void InsertBenchRows(Connection& conn, QRandomGenerator& gen, int id, int count, bool personPerRow)
{
    const QStringList surnames = { QStringLiteral(u"ΠΑΠΑΔΟΠΟΥΛΟΣ"), QStringLiteral(u"ΓΕΩΡΓΙΟΥ"),
        QStringLiteral(u"ΝΙΚΟΛΑΟΥ"), QStringLiteral(u"ΚΩΝΣΤΑΝΤΙΝΙΔΗΣ"), QStringLiteral(u"ΙΩΑΝΝΟΥ"),
        QStringLiteral(u"ΒΑΣΙΛΕΙΟΥ"), QStringLiteral(u"ΑΘΑΝΑΣΙΟΥ"), QStringLiteral(u"ΔΗΜΗΤΡΙΟΥ"),
        QStringLiteral(u"ΟΙΚΟΝΟΜΟΥ"), QStringLiteral(u"ΜΑΚΡΗΣ") };
    const QStringList names
        = { QStringLiteral(u"ΓΕΩΡΓΙΟΣ"), QStringLiteral(u"ΜΑΡΙΑ"), QStringLiteral(u"ΙΩΑΝΝΗΣ"),
              QStringLiteral(u"ΕΛΕΝΗ"), QStringLiteral(u"ΚΩΝΣΤΑΝΤΙΝΟΣ"), QStringLiteral(u"ΑΙΚΑΤΕΡΙΝΗ") };
    QString insert = QStringLiteral("INSERT INTO XEL_EMPLOYEES VALUES (?");
    for (int i = 1; i < 33; ++i)
        insert += QStringLiteral(", ?");
    insert += QLatin1Char(')');
    for (int rowNum = 1; rowNum <= count; ++rowNum) {
        const QString month = QStringLiteral("%1").arg(1 + gen.bounded(3), 2, 10, QChar(u'0'));
        const QString insuredId
            = personPerRow ? QStringLiteral("%1").arg(rowNum, 9, 10, QChar(u'0')) : BenchDigits(gen, 9);
        conn.Execute(insert,
            { id, rowNum, BenchDigits(gen, 4), BenchDigits(gen, 4), insuredId, BenchDigits(gen, 11),
                surnames.at(gen.bounded(surnames.size())), names.at(gen.bounded(names.size())),
                names.at(gen.bounded(names.size())), names.at(gen.bounded(names.size())),
                BenchDate(gen, 1940, 60), BenchDigits(gen, 9), QStringLiteral("1"), QStringLiteral("0"),
                QString::number(gen.bounded(5)), BenchDigits(gen, 4), QStringLiteral(""), BenchDigits(gen, 3),
                month, QStringLiteral("2002"), BenchDate(gen, 2002, 1), BenchDate(gen, 2002, 1),
                QStringLiteral("%1").arg(1 + gen.bounded(20), 2, 10, QChar(u'0')),
                QString::number(1 + gen.bounded(26)), BenchAmount(gen, 100), BenchAmount(gen, 3000),
                BenchAmount(gen, 500), BenchAmount(gen, 900), BenchAmount(gen, 1400), QStringLiteral("0"),
                QStringLiteral("0"), QStringLiteral("0"), BenchAmount(gen, 1400) });
    }
}
