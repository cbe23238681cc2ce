#pragma once

#include <QString>

/// The field checks that every data window runs. Each shows its own message through the
/// message-box layer and answers false on failure; none changes a box or moves the focus.
namespace Vars {

bool CheckAmount(const QString& value, const QString& fieldName, short maxDigits);
bool CheckInteger(const QString& value, const QString& fieldName, short digits, bool exact);
bool CheckDate(const QString& value, const QString& fieldName);
bool CheckNoDigits(const QString& value, const QString& fieldName);

} // namespace Vars
