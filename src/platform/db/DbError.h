#pragma once

#include "platform/Failure.h"

/// A run-time failure of the database layer: the engine's result code (or the record set's
/// own number) and the engine's description.
struct DbError : Failure
{
    DbError(int n, QString d)
        : Failure(FailureSource::Engine, n, std::move(d))
    {
    }
    const char* what() const noexcept override { return "database failure"; }
};
