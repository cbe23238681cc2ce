/*
 * One process-wide factory slot is read on every open, so a replacement affects only later
 * documents; while it is empty, a QtPrinter is built.
 */
#include "platform/print/Printer.h"

#include "platform/print/QtPrinter.h"

namespace {

PrinterFactory& installedFactory()
{
    static PrinterFactory factory;
    return factory;
}

} // namespace

std::unique_ptr<Printer> OpenPrinter()
{
    if (installedFactory())
        return installedFactory()();
    return std::make_unique<QtPrinter>();
}

void SetPrinterFactory(PrinterFactory factory)
{
    installedFactory() = std::move(factory);
}
