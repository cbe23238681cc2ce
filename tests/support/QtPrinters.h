#pragma once

#include <QString>
#include <QVariant>
#include <ostream>

// Readable QString and QVariant values in GoogleTest's failure output.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}
inline void PrintTo(const QVariant& v, std::ostream* os)
{
    if (v.isNull())
        *os << "NULL";
    else
        *os << v.toString().toStdString();
}
