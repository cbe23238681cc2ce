#pragma once

#include <QString>
#include <exception>

/// A run-time failure of the database layer: the number and the description that the
/// failure boxes show.
struct DbError : std::exception {
    int number = 0;
    QString description;

    DbError(int n, QString d)
        : number(n)
        , description(std::move(d))
    {
    }
    const char* what() const noexcept override { return "database failure"; }
};
