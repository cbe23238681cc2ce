// Creates an empty declarations database (XelDb.mdb with its six tables) and its password
// setting (XelDb.conf) in the given program folder. An existing database is left alone.
#include "start/DbSchema.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: xeldb-init FOLDER\n");
        return 2;
    }
    const QString folder = QDir(args.at(1)).absolutePath();
    if (!QFileInfo(folder).isDir()) {
        std::fprintf(stderr, "xeldb-init: %s is not a folder\n", qPrintable(folder));
        return 1;
    }
    if (QFileInfo::exists(folder + QStringLiteral("/XelDb.mdb"))) {
        std::printf("xeldb-init: %s/XelDb.mdb exists already; left as it is\n", qPrintable(folder));
        return 0;
    }
    const QString failure = CreateEmptyDatabase(folder);
    if (!failure.isEmpty()) {
        std::fprintf(stderr, "xeldb-init: %s\n", qPrintable(failure));
        return 1;
    }
    std::printf("xeldb-init: created %s/XelDb.mdb and its password setting XelDb.conf\n", qPrintable(folder));
    return 0;
}
