/*
 * Prints the current declaration, either in full with a text block for each employee row or as one
 * summary sheet. The kind picks a description holding the tables, texts and page functions, while
 * the code here fixes the order of steps: read the head, open the printer, compose each page as
 * one string, print it. Both entry points go through run, which lends the work a PrintRun and
 * turns a Failure into cleanup and a message. The widest line is tracked as the pages grow, since
 * the refusal of an unreadable document comes at its very end and must name the value behind it.
 */
#include "printouts/Printouts.h"

#include "platform/Failure.h"
#include "platform/print/Printer.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Pointer.h"
#include "printouts/PrintoutKit.h"
#include "start/Vars.h"

namespace Printouts {
namespace {

const FullKind& fullKind(Roads::Kind kind)
{
    return kind == Roads::Kind::Ordinary ? kOrdinaryFull : kConstructionFull;
}

const SummaryKind& summaryKind(Roads::Kind kind)
{
    return kind == Roads::Kind::Ordinary ? kOrdinarySummary : kConstructionSummary;
}

// The number goes straight to the end, so the statement must stop right after its "id = ".
QString withId(const QString& statement)
{
    return statement + QString::number(Vars::DeclId);
}

// What a printout holds while it runs; the failure path releases it.
struct PrintRun
{
    StoredHead head;
    ForwardRecordset rows;
    // Null until SetUpPrinter has run; the failure path tests it to know whether there is a
    // document to drop.
    std::unique_ptr<Printer> printer;
    WidestLine widest;

    /// Opens the document on the default printer: size 10, then the name.
    void SetUpPrinter()
    {
        printer = OpenPrinter();
        printer->SetFontSize(10);
        printer->SetFontName(QStringLiteral("Courier New Greek"));
    }
    /// Ends the document; one too wide to be read is refused by naming its widest line.
    void EndDocument()
    {
        // UnreadableDocument becomes a Failure here, the type that run catches and shows.
        try {
            printer->EndDoc();
        } catch (const UnreadableDocument&) {
            throw widest.Refusal();
        }
    }
};

// Runs a printout under the busy pointer; any failure closes what is open, restores the
// pointer, shows the failure box and drops the document.
template <class Body> void run(Body body)
{
    // Declared outside the try block so that the handler can still reach whatever the body had
    // opened.
    PrintRun printout;
    try {
        SetBusyPointer();
        body(printout);
        SetNormalPointer();
    } catch (const Failure& failure) {
        printout.head.Close();
        if (printout.rows.State() == ObjectState::Open)
            printout.rows.Close();
        // The pointer returns to normal before the box opens, so the user does not answer it under
        // a busy pointer.
        SetNormalPointer();
        MsgBox(FailureLines(QStringLiteral(u"ΠΡΟΣΟΧΗ!! Παρουσιάστηκε πρόβλημα στην εκτύπωση!"), failure));
        if (printout.printer)
            printout.printer->KillDoc();
    }
}

void closingPage(QString& page, const FullKind& kind, const KeptHead& kept, int pages)
{
    kind.closingHead(page, kept, pages);
    Empty(page, kind.emptiesBeforeStop);
    Line(page, QString::fromUtf16(kind.stopTitle));
    Line(page, QStringLiteral(u"Έκτακτη)"));
    Empty(page);
    Line(page,
        QStringLiteral(u"Δηλώνω υπεύθυνα και με γνώση των συνεπειών του Ν.1599/86 ότι από ") + kept.stopDate
            + QLatin1Char(','));
    Line(
        page, QStringLiteral(u"δεν απασχολείται προσωπικό στην επιχείρηση μας και ότι σε περίπτωση εκ νέου"));
    Line(page, QStringLiteral(u"απασχόλησης αυτή θα γνωστοποιηθεί στο ΒΕΜ με υποβολή Ξελικής"));
    Line(page, QStringLiteral(u"Δήλωσης."));
    Empty(page, 2);
    Line(page, QStringLiteral(u"ΗΜΕΡΟΜΗΝΙΑ                                        ΗΜΕΡΟΜΗΝΙΑ"));
    Line(page, QStringLiteral(u"ΥΠΟΒΟΛΗΣ ΞΕΛ:   /   /                             ΠΑΡΑΛΑΒΗΣ ΞΕΛ:   /   /"));
    Empty(page);
    Line(page, QStringLiteral(u"      Ο ΔΗΛΩΝ                                           Ο ΠΑΡΑΛΑΒΩΝ"));
    Empty(page, 6);
    page += QStringLiteral(u"(Σφραγίδα-Υπογραφή)                               (Σφραγίδα-Υπογραφή)");
}

void printFull(PrintRun& run, const FullKind& kind)
{
    // The page count: page 1 holds one row and every later page two.
    run.rows.Open(withId(QStringLiteral("SELECT count(*) as Cnt FROM ")
                      + QString::fromUtf16(kind.employeesTable) + QStringLiteral(" WHERE id = ")),
        *Vars::DbConn);
    const qint64 rowCount = Vars::NzZero(run.rows.Field(QStringLiteral("cnt"))).toLongLong();
    run.rows.Close();
    // Integer division gives the page count: 0 or 1 row makes 1 page, 2 or 3 rows make 2, and 4
    // rows make 3.
    int pages = static_cast<int>(rowCount / 2 + 1);

    run.head.Open(kind.employersTable, kind.kind);
    const StoredHead& head = run.head;
    KeptHead kept;
    kind.keep(head, kept);
    kept.typeCode = Vars::NzTrim(head.Field(QString::fromUtf16(kind.typeColumn)));
    // Code "02" brings a closing page with the stop date. It is counted before page 1 is composed,
    // because page 1 already receives the total.
    const bool closing = kept.typeCode == QStringLiteral("02");
    if (closing) {
        kept.stopDate = Vars::NzTrim(head.Field(QStringLiteral("stop_date")));
        ++pages;
    }

    // The printer opens only after the kept values are read, so a head that cannot be read starts
    // no document.
    run.SetUpPrinter();
    Printer& printer = *run.printer;

    QString page;
    page.reserve(4096);
    kind.headerBlock(page, head, kept, pages);
    // Measured before any row joins the page: ConsiderHead blames the head's longest value, while
    // AppendTo measures the row lines with their own owner.
    run.widest.ConsiderHead(page, head);
    // The later pages use the kept values alone. The head's longest value survives the closing,
    // which the later ConsiderHead calls through this reference need.
    run.head.Close();

    run.rows.Open(QStringLiteral("SELECT * FROM ") + QString::fromUtf16(kind.employeesTable)
            + QStringLiteral(" WHERE id = ") + QString::number(Vars::DeclId) + QStringLiteral(" ORDER BY ")
            + QString::fromUtf16(kind.order) + QStringLiteral(",row_num"),
        *Vars::DbConn);
    ForwardRecordset& rows = run.rows;
    // The columns are resolved once on the open rows, and the same block then serves each row.
    const RowBlock block(kind.rowBlock, rows, kind.kind);
    // Without rows, page 1 still prints with its header alone.
    if (!rows.EOF()) {
        block.AppendTo(page, rows, run.widest);
        page += QStringView(kind.endOfFirstRow);
        rows.MoveNext();
    }
    printer.Print(page);

    QString body;
    body.reserve(4096);
    int p = 1;
    // Rows 2 and 3 go on page 2, rows 4 and 5 on page 3, and so on; an even row count leaves one
    // row on the last of these pages.
    while (!rows.EOF()) {
        // Emptied with truncate so that the reserved buffer can serve the next page.
        body.truncate(0);
        for (int onPage = 0; onPage < 2 && !rows.EOF(); ++onPage) {
            block.AppendTo(body, rows, run.widest);
            body += QStringView(kind.endOfLaterRow);
            rows.MoveNext();
        }
        ++p;
        page.truncate(0);
        kind.continuation(page, kept, p, pages);
        // The page head is measured alone here, before the row text is added to it.
        run.widest.ConsiderHead(page, head);
        page += body;
        printer.NewPage();
        printer.Print(page);
    }

    if (closing) {
        page.clear();
        closingPage(page, kind, kept, pages);
        run.widest.ConsiderHead(page, head);
        printer.NewPage();
        printer.Print(page);
    }
    rows.Close();
    run.EndDocument();
}

void statementBlock(QString& page)
{
    Line(page,
        QStringLiteral(u"Δηλώνω υπεύθυνα, ότι τα αναγραφόμενα συγκεντρωτικά στοιχεία του παρόντος εντύπου,"));
    Line(page, QStringLiteral(u"περιέχονται στο υποβαλλόμενο ηλεκτρονικό μέσο."));
    Empty(page);
    Line(page, QStringLiteral(u"Ο ΔΗΛΩΝ ΕΡΓΟΔΟΤΗΣ") + Blanks(53) + QStringLiteral(u"Ο ΠΑΡΑΛΑΒΩΝ"));
    Empty(page, 5);
    page += QStringLiteral(u"Ημερομηνία Υποβολής");
}

void printSummary(PrintRun& run, const SummaryKind& kind)
{
    // The head stays open through the whole sheet, since the page function reads its fields
    // directly; on a failure run closes it.
    run.head.Open(kind.employersTable, kind.kind);
    KeptHead kept;
    kind.keep(run.head, kept);
    run.SetUpPrinter();
    QString page;
    kind.page(page, run.head, kept);
    statementBlock(page);
    run.widest.ConsiderHead(page, run.head);
    run.printer->Print(page);
    run.EndDocument();
    run.head.Close();
}

} // namespace

// Asks first, and any answer but Yes ends here before a table or the printer is touched.
void PrintFull(Roads::Kind kind)
{
    if (MsgBox(
            QStringLiteral(u"θέλετε να γίνει εκτύπωση των στοιχείων όλων των εργαζομένων;"), MsgStyle::YesNo)
        != MsgAnswer::Yes)
        return;
    const FullKind& description = fullKind(kind);
    run([&](PrintRun& printout) { printFull(printout, description); });
}

void PrintSummary(Roads::Kind kind)
{
    const SummaryKind& description = summaryKind(kind);
    run([&](PrintRun& printout) { printSummary(printout, description); });
}

} // namespace Printouts
