#pragma once

#include "platform/db/DbError.h"

/// The numbers and descriptions of ADO for the misuses of a record set, shared by both kinds
/// of record set.
namespace RecordsetErrors {

constexpr int kNoCurrentRecord = 3021;
constexpr int kUnknownColumn = 3265;
constexpr int kObjectClosed = 3704;
constexpr int kObjectOpen = 3705;

[[noreturn]] inline void ThrowNoCurrentRecord()
{
    throw DbError(kNoCurrentRecord,
        QStringLiteral("Either BOF or EOF is True, or the current record has been "
                       "deleted. Requested operation requires a current record."));
}

[[noreturn]] inline void ThrowObjectClosed()
{
    throw DbError(kObjectClosed, QStringLiteral("Operation is not allowed when the object is closed."));
}

[[noreturn]] inline void ThrowObjectOpen()
{
    throw DbError(kObjectOpen, QStringLiteral("Operation is not allowed when the object is open."));
}

[[noreturn]] inline void ThrowUnknownColumn(const QString& column)
{
    throw DbError(kUnknownColumn, QStringLiteral("the record set has no column named %1").arg(column));
}

} // namespace RecordsetErrors
