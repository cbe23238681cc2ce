#pragma once

#include "platform/db/Connection.h"
#include "start/VarsChecks.h"
#include "start/VarsFormats.h"

#include <QString>
#include <memory>

/// The shared state through which the windows hand work to each other, and the opening of
/// the one database connection.
namespace Vars {

inline std::unique_ptr<Connection> DbConn;
inline bool DbOpen = false;
inline short DeclId = 0;
inline QString PeriodFrom;
inline QString PeriodTo;
inline bool WithPrevious = false;
inline short PrevDeclId = 0;
inline QString DialogResult;
inline QString SearchKind;

/// Puts every shared variable back to its start value (empty text, 0, false) and drops the
/// connection without closing anything else. For the tests.
void ResetState();

/// True when a regular file of exactly that name exists (a folder is not found).
bool FileExists(const QString& path);

/// The database file and its password setting in the program's folder.
QString DatabasePath();
QString SettingPath();

/// Opens DbConn once per run; reports every failure itself.
bool OpenDatabase();

} // namespace Vars
