#pragma once

#include <QString>

class Connection;

/// The statements that create the six tables (schema/xeldb.sql).
extern const char* const XelSchemaSql;

/// Creates an empty password-protected declarations database and its password setting in a
/// folder: XelDb.mdb with the six tables and XelDb.conf (owner-only) holding the password.
/// Refuses to replace an existing database. Answers the empty text on success, else what
/// went wrong.
QString CreateEmptyDatabase(const QString& folder, const QString& password = QString());

/// Eight random letters and digits.
QString NewDatabasePassword();

/// Reads the password from a setting file ("password=…"). Throws a Failure when the file
/// cannot be read (with the errno of the failure) or holds no password (number 0).
QString ReadDatabasePassword(const QString& settingPath);

/// Whether an open database holds any of the program's six tables.
bool HoldsProgramTables(Connection& connection);
