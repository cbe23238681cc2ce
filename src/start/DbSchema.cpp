/*
 * Creates the encrypted declarations database together with the setting file that holds its
 * password, reads that password back, and tells whether an open database has the program's tables.
 * Creation goes in a fixed order: refuse an existing file, choose the password, open, set the key,
 * create the tables, and write the setting last. A failure after the refusal check removes the new
 * database file, so a later attempt can start afresh. Creation reports errors as text, while
 * reading the password throws a Failure.
 */
#include "start/DbSchema.h"

#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTextStream>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sqlcipher/sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The most of a setting file that is read.
constexpr qsizetype kMostSettingBytes = 64 * 1024;

QString errnoText(int err)
{
    return QString::fromLocal8Bit(std::strerror(err));
}

// Writes the password setting readable and writable by its owner only.
QString writeSetting(const QString& path, const QString& password)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return file.errorString();
    // The permissions are narrowed while the file is still empty, so the password is not written
    // under wider ones.
    if (!file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return file.errorString();
    file.write("password=");
    file.write(password.toUtf8());
    file.write("\n");
    file.close();
    // Writes are buffered, so a full disk may show up only when the file is closed; the error is
    // therefore read after that.
    return file.error() == QFileDevice::NoError ? QString() : file.errorString();
}

} // namespace

QString NewDatabasePassword()
{
    static const char alphabet[] = "ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz23456789";
    // One less than the array size leaves out the closing zero byte: 57 characters, so the index
    // runs from 0 to 56.
    const int n = static_cast<int>(sizeof(alphabet) - 1);
    QString pw;
    for (int i = 0; i < 8; ++i)
        pw += QLatin1Char(alphabet[QRandomGenerator::system()->bounded(n)]);
    return pw;
}

QString ReadDatabasePassword(const QString& settingPath)
{
    // Read with the system's own calls, so that a setting that is a folder or cannot be read
    // reports the errno of that very failure.
    const auto unreadable = [](int err) {
        return Failure(FailureSource::Program, err,
            QStringLiteral(u"Η ρύθμιση του κωδικού της βάσης δεδομένων (XelDb.conf) δεν "
                           u"μπορεί να διαβαστεί: ")
                + ShownDescription(FailureSource::System, err, errnoText(err)));
    };
    // Opening a folder for reading succeeds, and the error comes from the first read below.
    // O_NONBLOCK keeps the open from waiting if the path is a pipe without a writer.
    const int fd
        = ::open(QFile::encodeName(settingPath).constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        throw unreadable(errno);
    // The setting is one short line; anything beyond a few kilobytes is no setting.
    QByteArray content;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            // Kept before the close, which may overwrite errno.
            const int err = errno;
            ::close(fd);
            throw unreadable(err);
        }
        if (n == 0 || content.size() >= kMostSettingBytes)
            break;
        content.append(buffer, n);
    }
    ::close(fd);

    for (const QByteArray& raw : content.split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.startsWith(QStringLiteral("password="))) {
            const QString password = line.mid(9);
            if (!password.isEmpty())
                return password;
            // The first password line decides: if it is empty, later lines are not looked at and
            // the Failure with number 0 follows.
            break;
        }
    }
    throw Failure(FailureSource::Program, 0,
        QStringLiteral(u"Η ρύθμιση του κωδικού της βάσης δεδομένων (XelDb.conf) δεν "
                       u"περιέχει κωδικό."));
}

bool HoldsProgramTables(Connection& connection)
{
    Recordset rs;
    // A count always yields one row, even with no match, so the field can be read without testing
    // for the end.
    rs.Open(QStringLiteral("SELECT count(*) AS n FROM sqlite_master WHERE type = 'table' AND upper(name) IN "
                           "('XEL_EMPLOYERS', 'XEL_EMPLOYEES', 'XEL_CON_EMPLOYERS', 'XEL_CON_EMPLOYEES', "
                           "'XEL_TEMP_EMPLOYEES', 'XEL_CON_TEMP_EMPLOYEES')"),
        connection);
    const bool holds = rs.Field(QStringLiteral("n")).toLongLong() > 0;
    rs.Close();
    return holds;
}

QString CreateEmptyDatabase(const QString& folder, const QString& givenPassword)
{
    const QString dbPath = folder + QStringLiteral("/XelDb.mdb");
    const QString settingPath = folder + QStringLiteral("/XelDb.conf");
    if (QFileInfo::exists(dbPath))
        return QStringLiteral("%1 exists already; it is never replaced").arg(dbPath);

    const QString password = givenPassword.isEmpty() ? NewDatabasePassword() : givenPassword;

    sqlite3* db = nullptr;
    const QByteArray file = QFile::encodeName(dbPath);
    int rc = sqlite3_open_v2(file.constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    QString failure;
    if (rc == SQLITE_OK) {
        const QByteArray key = password.toUtf8();
        // SQLCipher needs the key before the first statement touches the file, so this stands
        // between the open and the creation of the tables.
        rc = sqlite3_key(db, key.constData(), static_cast<int>(key.size()));
    }
    char* message = nullptr;
    if (rc == SQLITE_OK)
        rc = sqlite3_exec(db, XelSchemaSql, nullptr, nullptr, &message);
    if (rc != SQLITE_OK) {
        // Only sqlite3_exec fills in a message; a failed open or key falls back to the general
        // text of the result code.
        failure = message ? QString::fromUtf8(message) : QString::fromUtf8(sqlite3_errstr(rc));
        sqlite3_free(message);
    }
    sqlite3_close_v2(db);
    if (!failure.isEmpty()) {
        QFile::remove(dbPath);
        return failure;
    }
    ::chmod(file.constData(), 0600);

    failure = writeSetting(settingPath, password);
    if (!failure.isEmpty()) {
        // Without the stored password a newly generated one would be lost and the database could
        // not be opened again.
        QFile::remove(dbPath);
        return failure;
    }
    return QString();
}
