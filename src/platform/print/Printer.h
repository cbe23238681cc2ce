#pragma once

#include <QString>
#include <functional>
#include <memory>

/// The extent of the largest page that a document can hold: its longest page in lines and
/// its widest line in characters. A back end that draws pages picks one scale for the whole
/// document from it, before the first page.
struct PageExtent
{
    int lines = 0;
    int columns = 0;
};

/// The system's printer: one document at a time, drawn in one fixed-pitch font. Every
/// operation that fails throws a Failure of the printer.
class Printer
{
public:
    virtual ~Printer() = default;

    virtual void SetFontSize(int points) = 0;
    virtual void SetFontName(const QString& name) = 0;
    /// Prints one text from the current line on; its lines are separated by CR LF and the
    /// call ends the last one.
    virtual void Print(const QString& text) = 0;
    virtual void NewPage() = 0;
    /// Ends the document and hands it to the printer.
    virtual void EndDoc() = 0;
    /// Drops the document; nothing of it is printed. Never throws.
    virtual void KillDoc() = 0;
};

/// Opens a new document on the default printer; throws a Failure of the printer when there
/// is none.
using PrinterFactory = std::function<std::unique_ptr<Printer>(const PageExtent& extent)>;

/// The printer of the next document: the system's default printer unless a test has
/// installed another factory.
std::unique_ptr<Printer> OpenPrinter(const PageExtent& extent);

/// Installs the factory that OpenPrinter uses; an empty one brings back the default printer.
void SetPrinterFactory(PrinterFactory factory);
