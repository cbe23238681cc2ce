#include "start/DbSchema.h"

#include "platform/db/DbError.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTextStream>
#include <cerrno>
#include <cstring>
#include <sqlcipher/sqlite3.h>
#include <sys/stat.h>

namespace {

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
    if (!file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return file.errorString();
    file.write("password=");
    file.write(password.toUtf8());
    file.write("\n");
    file.close();
    return file.error() == QFileDevice::NoError ? QString() : file.errorString();
}

} // namespace

QString NewDatabasePassword()
{
    static const char alphabet[] = "ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz23456789";
    const int n = static_cast<int>(sizeof(alphabet) - 1);
    QString pw;
    for (int i = 0; i < 8; ++i)
        pw += QLatin1Char(alphabet[QRandomGenerator::system()->bounded(n)]);
    return pw;
}

QString ReadDatabasePassword(const QString& settingPath)
{
    QFile file(settingPath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        const int err = errno ? errno : ENOENT;
        throw Failure(FailureSource::Program, err,
            QStringLiteral(u"Η ρύθμιση του κωδικού της βάσης δεδομένων (XelDb.conf) δεν "
                           u"μπορεί να διαβαστεί: ")
                + ShownDescription(FailureSource::System, err, errnoText(err)));
    }
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.startsWith(QStringLiteral("password=")))
            return line.mid(9);
    }
    throw Failure(FailureSource::Program, ENOENT,
        QStringLiteral(u"Η ρύθμιση του κωδικού της βάσης δεδομένων (XelDb.conf) δεν "
                       u"περιέχει κωδικό."));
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
        rc = sqlite3_key(db, key.constData(), static_cast<int>(key.size()));
    }
    char* message = nullptr;
    if (rc == SQLITE_OK)
        rc = sqlite3_exec(db, XelSchemaSql, nullptr, nullptr, &message);
    if (rc != SQLITE_OK) {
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
        QFile::remove(dbPath);
        return failure;
    }
    return QString();
}
