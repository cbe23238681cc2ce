#pragma once

#include "platform/Failure.h"

#include <QString>
#include <functional>
#include <memory>

/// The system's printer: one document at a time, drawn in one fixed-pitch font at one size
/// chosen from the document itself. Every operation that fails throws a Failure; nothing
/// reaches the printer's queue before EndDoc has drawn the whole document.
class Printer
{
public:
    virtual ~Printer() = default;

    /// The largest size of the document's type; smaller when the document would not fit.
    virtual void SetFontSize(int points) = 0;
    virtual void SetFontName(const QString& name) = 0;
    /// Prints one text from the current line on; its lines are separated by CR LF and the
    /// call ends the last one.
    virtual void Print(const QString& text) = 0;
    virtual void NewPage() = 0;
    /// Ends the document and hands it to the printer; answers once the printer has accepted
    /// it. Throws UnreadableDocument when the document fits its sheets only below the
    /// smallest readable size.
    virtual void EndDoc() = 0;
    /// Drops the document; nothing of it is printed. Never throws.
    virtual void KillDoc() = 0;
};

/// A document that would have to be printed below the smallest readable size to fit its
/// sheets; EndDoc throws it and prints nothing. The printouts name the value behind it.
struct UnreadableDocument : Failure
{
    UnreadableDocument()
        : Failure(FailureSource::Printer, 0,
            QStringLiteral("the document does not fit its sheets at a readable size"))
    {
    }
};

/// Opens a new document on the default printer; throws a Failure of the printer when there
/// is none.
using PrinterFactory = std::function<std::unique_ptr<Printer>()>;

/// The printer of the next document: the system's default printer unless a test has
/// installed another factory.
std::unique_ptr<Printer> OpenPrinter();

/// Installs the factory that OpenPrinter uses; an empty one brings back the default printer.
void SetPrinterFactory(PrinterFactory factory);
