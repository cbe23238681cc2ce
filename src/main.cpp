#include "Roads.h"
#include "platform/ui/AppPath.h"
#include "platform/ui/EndProgram.h"
#include "platform/ui/QtSeams.h"

#include <QApplication>
#include <cstdlib>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("xel"));
    QApplication::setFont(ProgramFont());
    SetAppPath(QCoreApplication::applicationDirPath());
    InstallQtSeams();
    // Without a usable database the program says so and ends with a failure status.
    if (!Roads::ShowStartForm())
        return ProgramEnded() ? ProgramEndStatus() : EXIT_FAILURE;
    return app.exec();
}
