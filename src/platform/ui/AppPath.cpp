/*
 * Holds one process-wide folder, with the executable's folder as the fallback while it is empty.
 */
#include "platform/ui/AppPath.h"

#include <QCoreApplication>

namespace {
QString& folder()
{
    static QString f;
    return f;
}
} // namespace

QString AppPath()
{
    if (folder().isEmpty() && QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    return folder();
}

void SetAppPath(const QString& f)
{
    QString path = f;
    // The root "/" stays whole; "/a//" becomes "/a".
    while (path.size() > 1 && path.endsWith(u'/'))
        path.chop(1);
    folder() = path;
}
