#include "platform/print/Printer.h"

#include "platform/print/QtPrinter.h"

namespace {

PrinterFactory& installedFactory()
{
    static PrinterFactory factory;
    return factory;
}

} // namespace

std::unique_ptr<Printer> OpenPrinter(const PageExtent& extent)
{
    if (installedFactory())
        return installedFactory()(extent);
    return std::make_unique<QtPrinter>(extent);
}

void SetPrinterFactory(PrinterFactory factory)
{
    installedFactory() = std::move(factory);
}
