/*
 * Keeps the shared state of the windows resettable and opens the one database connection they use.
 * OpenDatabase builds the paths from the program's folder, checks that the file is there, and
 * publishes the connection only after its tables have been found. A missing file gives a message
 * and false; a Failure gives a message and ends the program.
 */
#include "start/Vars.h"

#include "platform/db/DbError.h"
#include "platform/ui/AppPath.h"
#include "platform/ui/EndProgram.h"
#include "platform/ui/MsgBox.h"
#include "start/DbSchema.h"

#include <QFileInfo>
#include <cstdlib>

namespace Vars {

void ResetState()
{
    // DbConn and DbOpen are reset together: with the flag left true, OpenDatabase would return at
    // once and leave callers with a null connection.
    DbConn.reset();
    DbOpen = false;
    DeclId = 0;
    PeriodFrom.clear();
    PeriodTo.clear();
    WithPrevious = false;
    PrevDeclId = 0;
    DialogResult.clear();
    SearchKind.clear();
}

bool FileExists(const QString& path)
{
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    return info.exists() && info.isFile();
}

QString DatabasePath()
{
    return AppPath() + QStringLiteral("/XelDb.mdb");
}

QString SettingPath()
{
    return AppPath() + QStringLiteral("/XelDb.conf");
}

bool OpenDatabase()
{
    if (DbOpen)
        return true;
    try {
        if (!FileExists(DatabasePath())) {
            DbOpen = false;
            MsgBox(QStringLiteral(u"ΠΡΟΣΟΧΗ!! Το αρχείο 'XelDb.mdb' δεν μπορεί να βρεθεί."));
            return false;
        }
        // The connection stays local until it has passed the table check, so a throw on the way
        // destroys it and DbConn never holds a half-opened one.
        auto conn = std::make_unique<Connection>();
        conn->setConnectionTimeout(10);
        // The password is a setting of the connection, kept beside the database; it is
        // never shown.
        const QString password = ReadDatabasePassword(SettingPath());
        conn->Open(QStringLiteral("Data Source=") + DatabasePath() + QStringLiteral(";Password=") + password
            + QStringLiteral(";"));
        // A file of the right name that holds none of the tables (an empty file among them)
        // is no declarations database.
        if (!HoldsProgramTables(*conn))
            throw Failure(FailureSource::Program, 0,
                QStringLiteral(u"Το αρχείο δεν περιέχει τους πίνακες του προγράμματος"));
        DbConn = std::move(conn);
        DbOpen = true;
        return true;
    } catch (const Failure& e) {
        DbOpen = false;
        DbConn.reset();
        MsgBox(QStringLiteral(u"Παρουσιάστηκε κρίσιμο λάθος εφαρμογής.Το πρόγραμμα θα κλείσει,παρακαλώ "
                              u"ξαναδοκιμάστε!! ")
            + QLatin1Char('\r') + QStringLiteral(u"Κωδικός λάθους: ") + QString::number(e.number)
            + QLatin1Char('\r') + ShownDescription(e));
        // EXIT_FAILURE tells whoever started the program that it did not end normally.
        EndProgram(EXIT_FAILURE);
        return false;
    }
}

} // namespace Vars
