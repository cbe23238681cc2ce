#pragma once

#include <QApplication>

namespace bench {

/// The one application object of the benchmarks, made by the first that needs widgets or fonts
/// (on the offscreen platform unless another is asked for).
inline void EnsureApplication()
{
    static int argc = 1;
    static char name[] = "xel_bench";
    static char* argv[] = { name, nullptr };
    if (QCoreApplication::instance())
        return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    new QApplication(argc, argv);
}

} // namespace bench
