#include "platform/ui/AppPath.h"
#include "platform/ui/QtSeams.h"
#include "Roads.h"

#include <QApplication>
#include <QFont>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("xel"));
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans Condensed"), 8));
    SetAppPath(QCoreApplication::applicationDirPath());
    InstallQtSeams();
    if (!Roads::ShowStartForm())
        return 0;
    return app.exec();
}
