#pragma once

#include <QString>

/// The program's folder: the folder of the executable, without a trailing separator.
QString AppPath();
/// Sets the program's folder (the program at start-up, the tests for their own folder).
void SetAppPath(const QString& folder);
