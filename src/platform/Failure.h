#pragma once

#include <QString>
#include <exception>

/// Where a run-time failure comes from; the numbers of the sources collide (13 is the
/// engine's "full" and the system's EACCES), so a failure is described by its source.
enum class FailureSource {
    Engine, ///< the database engine: its result codes
    System, ///< the operating system: errno
    Printer, ///< the printer: the print service's status, or 0 told apart by the original text
    Program, ///< the program's own checks: described in Greek already
};

/// A run-time failure that a failure box reports: its number and its original description.
struct Failure : std::exception
{
    FailureSource source = FailureSource::Engine;
    int number = 0;
    QString description;

    Failure(FailureSource src, int n, QString d)
        : source(src)
        , number(n)
        , description(std::move(d))
    {
    }
    const char* what() const noexcept override { return "run-time failure"; }
};

/// The original texts of the printer's two failures.
QString NoPrinterText();
QString PrinterRefusedText();

/// The description a failure box shows: the Greek description of a known failure followed by
/// the original text in parentheses, or the original text alone.
QString ShownDescription(FailureSource source, int number, const QString& original);
inline QString ShownDescription(const Failure& f)
{
    return ShownDescription(f.source, f.number, f.description);
}

/// The usual failure box text: a heading, then "Κωδικός λάθους: " with the number and
/// "Περιγραφή λάθους: " with the shown description, each on its own line (CR LF).
QString FailureLines(const QString& heading, const Failure& f);
