#pragma once

#include "platform/db/DbError.h"

#include <functional>
#include <gtest/gtest.h>

/// The failure that f throws; a test failure when it throws none.
inline DbError DbErrorOf(const std::function<void()>& f)
{
    try {
        f();
    } catch (const DbError& e) {
        return e;
    }
    ADD_FAILURE() << "no DbError was thrown";
    return DbError(0, QString());
}
