/*
 * Stores declarations in the database, runs the real full printout against a recording printer,
 * and compares the recorded sheets with pages built by the Expected functions or with literal
 * texts. A round stores a head and its rows, calls PrintAll, and then reads log for sheets and
 * printer operations and rec for message boxes. Tests that print more than once call
 * InstallRecorder before each further printout, so the sheets they count belong to that printout
 * alone. They also empty a table before storing a new head or new rows in it. The fixture's
 * document builders repeat the paging rules: one row on page 1, two on each later page, and a
 * closing page for type "02".
 */
#include "printouts/ExpectedPages.h"
#include "printouts/PrintoutTestSupport.h"

using namespace Expected;

namespace {

// Stores heads and rows, starts the printout and builds the documents expected from it. The store
// functions return the rows in the order stored, and the document builders take that order as the
// printed one.
class FullPrintout : public PrintoutFixture
{
protected:
    /// Prints the full printout of declaration 1, answering Yes to the question.
    void PrintAll(Kind kind)
    {
        // The declaration is chosen through this global, and the stored rows are created for
        // declaration 1 to match.
        Vars::DeclId = 1;
        // The answer is queued before the call because the question comes up while PrintFull runs.
        // One answer is added for each printout.
        rec.answers.push_back(MsgAnswer::Yes);
        Printouts::PrintFull(kind);
    }

    // Inserts one head and the given number of rows. Row numbers and registry numbers rise
    // together, from 1 and 100000001, so the printout's sorting leaves the rows in the order of
    // the returned vector.
    std::vector<QVariantMap> StoreOrdinary(const QVariantMap& head, int rows)
    {
        Insert(QStringLiteral("XEL_EMPLOYERS"), head);
        std::vector<QVariantMap> stored;
        for (int i = 1; i <= rows; ++i) {
            stored.push_back(OrdinaryRow(1, i, QStringLiteral("%1").arg(100000000 + i)));
            Insert(QStringLiteral("XEL_EMPLOYEES"), stored.back());
        }
        return stored;
    }

    // The construction counterpart, with its own two tables and registry numbers from 200000001,
    // so both kinds can be stored in one test without clearing.
    std::vector<QVariantMap> StoreConstruction(const QVariantMap& head, int rows)
    {
        Insert(QStringLiteral("XEL_CON_EMPLOYERS"), head);
        std::vector<QVariantMap> stored;
        for (int i = 1; i <= rows; ++i) {
            stored.push_back(ConstructionRow(1, i, QStringLiteral("%1").arg(200000000 + i)));
            Insert(QStringLiteral("XEL_CON_EMPLOYEES"), stored.back());
        }
        return stored;
    }

    /// The whole expected ordinary document for the stored head and rows.
    static std::vector<QStringList> OrdinaryDocument(
        const QVariantMap& head, const std::vector<QVariantMap>& rows)
    {
        const bool closing = T(head, "declaration_type") == QStringLiteral("02");
        // Five rows fill pages of 1, 2 and 2, and 5 / 2 + 1 gives 3; four rows leave the last page
        // half full and also give 3. The closing page is counted in the total that every page
        // shows.
        const int pages = static_cast<int>(rows.size()) / 2 + 1 + (closing ? 1 : 0);
        std::vector<QStringList> doc;
        QStringList first = OrdinaryPage1(head, pages);
        // Without rows an empty line takes the place of the block; with a row the page ends
        // directly after the block.
        if (rows.empty())
            first << QString();
        else
            first << OrdinaryBlock(rows[0]);
        doc.push_back(first);
        // Starts at the second row and takes two at a time, since row 0 is already on page 1.
        for (size_t i = 1; i < rows.size(); i += 2) {
            // The page being built is not in doc yet, hence the 1 added to its size.
            QStringList page = OrdinaryContinuation(head, static_cast<int>(doc.size()) + 1, pages);
            page << OrdinaryBlock(rows[i]);
            Empties(page, 2);
            // With an even number of rows the last pair is incomplete, and the page then carries a
            // single block.
            if (i + 1 < rows.size()) {
                page << OrdinaryBlock(rows[i + 1]);
                Empties(page, 2);
            }
            // One more empty line ends the page, after the two that follow each block.
            page << QString();
            doc.push_back(page);
        }
        if (closing)
            doc.push_back(OrdinaryClosing(head, pages));
        return doc;
    }

    // Pages like the ordinary document but with other spacing: one empty line after each block
    // instead of two.
    static std::vector<QStringList> ConstructionDocument(
        const QVariantMap& head, const std::vector<QVariantMap>& rows)
    {
        const bool closing = T(head, "declare_type") == QStringLiteral("02");
        const int pages = static_cast<int>(rows.size()) / 2 + 1 + (closing ? 1 : 0);
        std::vector<QStringList> doc;
        QStringList first = ConstructionPage1(head, pages);
        if (!rows.empty())
            first << ConstructionBlock(rows[0]);
        // Added with or without a row, whereas the ordinary first page has this line only when
        // there are no rows.
        first << QString();
        doc.push_back(first);
        for (size_t i = 1; i < rows.size(); i += 2) {
            QStringList page = ConstructionContinuation(head, static_cast<int>(doc.size()) + 1, pages);
            page << ConstructionBlock(rows[i]);
            page << QString();
            if (i + 1 < rows.size()) {
                page << ConstructionBlock(rows[i + 1]);
                page << QString();
            }
            page << QString();
            doc.push_back(page);
        }
        if (closing)
            doc.push_back(ConstructionClosing(head, pages));
        return doc;
    }

    // Checks the whole recorded printout: the number of sheets, each sheet's lines, the proper end
    // of the document and the message boxes. The recorder must be fresh and rec cleared before
    // printing.
    void ExpectDocument(const std::vector<QStringList>& doc)
    {
        // Stops this helper on a difference, because the loop below would otherwise ask for sheets
        // that do not exist.
        ASSERT_EQ(log->sheets.size(), static_cast<qsizetype>(doc.size()));
        for (size_t i = 0; i < doc.size(); ++i)
            ExpectPage(log->sheets.at(static_cast<qsizetype>(i)), doc[i], "page " + std::to_string(i + 1));
        EXPECT_TRUE(log->ended);
        EXPECT_FALSE(log->killed);
        // Exactly one box, the question answered by PrintAll. A second one would mean that the
        // printout reported something, and its text is shown on failure.
        EXPECT_TRUE(rec.boxes.size() == 1) << rec.lastText().toStdString();
    }
};

// Rows 0 to 3 (and 4, 5), with and without the closing page, both kinds: every page line by line.
TEST_F(FullPrintout, OrdinaryPagesLineByLine)
{
    for (const char* type : { "01", "02" }) {
        for (int rows : { 0, 1, 2, 3, 4, 5 }) {
            SCOPED_TRACE(std::string("type ") + type + ", rows " + std::to_string(rows));
            // Each round stores a new head for the same declaration, so the previous head and rows
            // have to go first.
            Exec(QStringLiteral("DELETE FROM XEL_EMPLOYERS"));
            Exec(QStringLiteral("DELETE FROM XEL_EMPLOYEES"));
            InstallRecorder();
            // Needed besides the new recorder: ExpectDocument counts the message boxes, and those
            // of earlier rounds would add up.
            rec.clear();
            // For type "02" the stop date is stored with blanks around it, and the expected
            // closing page has it trimmed, so the printout must trim it too.
            const QVariantMap head = With(OrdinaryHead(),
                { { QStringLiteral("declaration_type"), QString::fromLatin1(type) },
                    { QStringLiteral("declaration_descr"),
                        QString::fromLatin1(type) == QStringLiteral("02") ? QStringLiteral(u"ΕΚΤΑΚΤΗ")
                                                                          : QStringLiteral(u"ΚΑΝΟΝΙΚΗ") },
                    { QStringLiteral("stop_date"),
                        QString::fromLatin1(type) == QStringLiteral("02") ? QStringLiteral(" 15/03/2002 ")
                                                                          : QString() } });
            const auto stored = StoreOrdinary(head, rows);
            PrintAll(Kind::Ordinary);
            ExpectDocument(OrdinaryDocument(
                With(head, { { QStringLiteral("stop_date"), T(head, "stop_date") } }), stored));
        }
    }
}

TEST_F(FullPrintout, ConstructionPagesLineByLine)
{
    for (const char* type : { "01", "02" }) {
        for (int rows : { 0, 1, 2, 3, 4, 5 }) {
            SCOPED_TRACE(std::string("type ") + type + ", rows " + std::to_string(rows));
            Exec(QStringLiteral("DELETE FROM XEL_CON_EMPLOYERS"));
            Exec(QStringLiteral("DELETE FROM XEL_CON_EMPLOYEES"));
            InstallRecorder();
            rec.clear();
            // No type word is stored here: the construction printout derives it from the code, as
            // ConstructionWord does for the expected page.
            const QVariantMap head = With(ConstructionHead(),
                { { QStringLiteral("declare_type"), QString::fromLatin1(type) },
                    { QStringLiteral("stop_date"),
                        QString::fromLatin1(type) == QStringLiteral("02") ? QStringLiteral("20/05/2003")
                                                                          : QString() } });
            const auto stored = StoreConstruction(head, rows);
            PrintAll(Kind::Construction);
            ExpectDocument(ConstructionDocument(head, stored));
        }
    }
}

// The page count: ⌊r / 2⌋ + 1, one more for type "02"; every page numbered p of N.
TEST_F(FullPrintout, PageCountTable)
{
    // The expected counts are written out, not computed, so they also check the formula used by
    // the document builders. Ten rows need 6 pages with the last half full; eleven fill the same
    // 6, as 1 + 5 × 2.
    struct Case
    {
        int rows;
        int pages; // types "01" and "03"
    };
    const Case cases[] = { { 0, 1 }, { 1, 1 }, { 2, 2 }, { 3, 2 }, { 4, 3 }, { 5, 3 }, { 10, 6 }, { 11, 6 } };
    for (const Kind kind : { Kind::Ordinary, Kind::Construction }) {
        for (const char* type : { "01", "02", "03" }) {
            for (const Case& c : cases) {
                SCOPED_TRACE(std::string(kind == Kind::Ordinary ? "ordinary" : "construction") + " type "
                    + type + " rows " + std::to_string(c.rows));
                // All four tables are emptied, so neither kind can meet rows left by an earlier
                // round.
                for (const char* table :
                    { "XEL_EMPLOYERS", "XEL_EMPLOYEES", "XEL_CON_EMPLOYERS", "XEL_CON_EMPLOYEES" })
                    Exec(QStringLiteral("DELETE FROM ") + QString::fromLatin1(table));
                InstallRecorder();
                if (kind == Kind::Ordinary)
                    StoreOrdinary(With(OrdinaryHead(),
                                      { { QStringLiteral("declaration_type"), QString::fromLatin1(type) } }),
                        c.rows);
                else
                    StoreConstruction(With(ConstructionHead(),
                                          { { QStringLiteral("declare_type"), QString::fromLatin1(type) } }),
                        c.rows);
                PrintAll(kind);
                // Type "03" gets no closing page and shares the counts of "01".
                const int pages = c.pages + (QString::fromLatin1(type) == QStringLiteral("02") ? 1 : 0);
                // A wrong count ends the test here, before the loop asks for a missing sheet.
                ASSERT_EQ(log->sheets.size(), pages);
                for (int p = 1; p <= pages; ++p) {
                    // Index 4 is the page line on first, continuation and closing pages alike,
                    // after the four empty lines at the top.
                    const QString pageLine = PageLines(log->sheets.at(p - 1)).at(4);
                    EXPECT_TRUE(pageLine.endsWith(QStringLiteral(u"Σελίδα: ") + PageOf(p, pages)))
                        << "page " << p << ": " << pageLine.toStdString();
                }
                // One print call a page, a new page before each later one.
                EXPECT_EQ(log->operations.count(QStringLiteral("Print")), pages);
                EXPECT_EQ(log->operations.count(QStringLiteral("NewPage")), pages - 1);
            }
        }
    }
}

// The printer is set up before the first print: size 10, then the name; the document ends.
TEST_F(FullPrintout, PrinterSetUpInItsOrder)
{
    // Two rows give 2 / 2 + 1 = 2 pages, the smallest printout that shows a page change between
    // two prints.
    StoreOrdinary(OrdinaryHead(), 2);
    PrintAll(Kind::Ordinary);
    // The whole list is compared, so an extra operation or another order fails as well.
    EXPECT_EQ(log->operations,
        QStringList({ QStringLiteral("FontSize 10"), QStringLiteral("FontName Courier New Greek"),
            QStringLiteral("Print"), QStringLiteral("NewPage"), QStringLiteral("Print"),
            QStringLiteral("EndDoc") }));
}

// The 1-month form ignores the second and third months; the columns end where the layout
// puts them.
TEST_F(FullPrintout, TotalsFormsAndTheirColumns)
{
    const QVariantMap quarter = OrdinaryHead();
    // The second month holds blanks only and the third is filled in, so the third must not bring
    // back the three-month form.
    const QVariantMap month = With(OrdinaryHead(),
        { { QStringLiteral("saldate2"), QStringLiteral("  ") },
            { QStringLiteral("saldate3"), QStringLiteral("03/2002") } });
    for (const QVariantMap& head : { quarter, month }) {
        Exec(QStringLiteral("DELETE FROM XEL_EMPLOYERS"));
        InstallRecorder();
        StoreOrdinary(head, 0);
        PrintAll(Kind::Ordinary);
        ASSERT_EQ(log->sheets.size(), 1);
        // With no rows stored, page 1 ends with one empty line in place of a block; it is added
        // here because OrdinaryPage1 leaves out what follows the head.
        ExpectPage(log->sheets.at(0), OrdinaryPage1(head, 1) << QString(), "page 1");
    }
    // Where the columns end, counted from 1.
    const QStringList lines = PageLines(log->sheets.at(0));
    EXPECT_EQ(lines.at(16).indexOf(QStringLiteral("01/2002")) + 7, 35);
    EXPECT_EQ(lines.at(16).size(), 84);
    EXPECT_EQ(lines.at(17).size(), 84);
    EXPECT_EQ(lines.at(18).size(), 84);

    // The three-month form has to be printed again, as its sheets were replaced in the second
    // round above.
    Exec(QStringLiteral("DELETE FROM XEL_EMPLOYERS"));
    InstallRecorder();
    StoreOrdinary(quarter, 0);
    PrintAll(Kind::Ordinary);
    const QStringList q = PageLines(log->sheets.at(0));
    EXPECT_EQ(q.at(16).indexOf(QStringLiteral("02/2002")) + 7, 52);
    EXPECT_EQ(q.at(16).indexOf(QStringLiteral("03/2002")) + 7, 69);
    EXPECT_EQ(q.at(16).size(), 86);
    // The day count and the amount end in the same column as the month above them, 52, though they
    // differ in length.
    EXPECT_EQ(q.at(17).indexOf(QStringLiteral("24")) + 2, 52);
    EXPECT_EQ(q.at(18).indexOf(QStringLiteral("1.000,00")) + 8, 52);
    EXPECT_EQ(q.at(19).size(), 86);
}

// Null totals print as 0 and 0,00 in their widths; a null type word and period pieces as nothing.
TEST_F(FullPrintout, NullColumnsOfTheHead)
{
    QVariantMap head = OrdinaryHead();
    // The type word, year and first name are null as well as the totals, because these must print
    // as nothing where a total prints a zero.
    for (const char* c :
        { "total_days1", "total_days", "total_salaries1", "total_salaries", "total_contributions1",
            "total_contributions", "declaration_descr", "from_year", "emp_first_name" })
        head.insert(QString::fromLatin1(c), QVariant());
    StoreOrdinary(head, 0);
    PrintAll(Kind::Ordinary);
    ASSERT_EQ(log->sheets.size(), 1);
    const QStringList lines = PageLines(log->sheets.at(0));
    EXPECT_EQ(lines.at(6), L(QStringLiteral(u"ΤΥΠΟΣ ΔΗΛΩΣΗΣ:"), 27) + QStringLiteral("01 "));
    // Both joining blanks stay around the missing first name.
    EXPECT_EQ(lines.at(9),
        L(QStringLiteral(u"ΕΠΩΝΥΜΙΑ ΕΡΓΟΔΟΤΗ:"), 27) + QStringLiteral(u"ΠΑΠΑΔΟΠΟΥΛΟΣ Α.Ε.  ΝΙΚΟΣ"));
    EXPECT_TRUE(lines.at(14).contains(QStringLiteral(u"ΑΠΟ ΜΗΝΑ/ΕΤΟΣ: 01/ ΕΩΣ")));
    // The first 35 characters are the label and the first column: 27 + 8 for days, and 19 + 16 for
    // the amount two checks below.
    EXPECT_EQ(lines.at(17).left(35), L(QStringLiteral(u"ΗΜΕΡΩΝ ΑΣΦΑΛΙΣΗΣ:"), 27) + R(QStringLiteral("0"), 8));
    EXPECT_EQ(lines.at(17).right(8), R(QStringLiteral("0"), 8));
    EXPECT_EQ(lines.at(18).left(35), L(QStringLiteral(u"ΑΠΟΔΟΧΩΝ:"), 19) + R(QStringLiteral("0,00"), 16));
    EXPECT_EQ(lines.at(19).right(16), R(QStringLiteral("0,00"), 16));

    // The same for the construction kind; its null branch code still prints as three zeros.
    QVariantMap con = ConstructionHead();
    for (const char* c : { "sum_salaries", "sum_days", "sum_contr", "vem_code" })
        con.insert(QString::fromLatin1(c), QVariant());
    Insert(QStringLiteral("XEL_CON_EMPLOYERS"), con);
    InstallRecorder();
    PrintAll(Kind::Construction);
    ASSERT_EQ(log->sheets.size(), 1);
    ExpectPage(log->sheets.at(0), ConstructionPage1(con, 1) << QString(), "construction page 1");
    EXPECT_TRUE(PageLines(log->sheets.at(0)).at(8).endsWith(QStringLiteral(u"000 ΠΕΙΡΑΙΑΣ")));
}

// Long employer texts and kinds of work break once, the continuation under the value column.
TEST_F(FullPrintout, WrappedEmployerAndKindOfWork)
{
    // The name alone has 57 characters, so the first and father's names push the line past 60.
    const QString longName = QStringLiteral(u"ΑΝΩΝΥΜΗ ΕΤΑΙΡΕΙΑ ΕΜΠΟΡΙΑΣ ΚΑΙ ΔΙΑΝΟΜΗΣ ΤΡΟΦΙΜΩΝ ΚΑΙ ΠΟΤΩΝ");
    const QVariantMap head = With(OrdinaryHead(), { { QStringLiteral("employer_name"), longName } });
    const auto rows = StoreOrdinary(head, 1);
    PrintAll(Kind::Ordinary);
    ASSERT_EQ(log->sheets.size(), 1);
    const QStringList lines = PageLines(log->sheets.at(0));
    ASSERT_GT(lines.size(), 11);
    // The employer starts at index 9. Its continuation takes index 10 and moves the usual empty
    // line to 11.
    EXPECT_EQ(lines.at(10).left(27), B(27));
    EXPECT_EQ(lines.at(11), QString());
    ExpectPage(log->sheets.at(0), OrdinaryPage1(head, 1) << OrdinaryBlock(rows[0]), "page 1");

    // The last blank within the first 60 characters is at index 54, so the first line keeps 55
    // characters and the second starts with ΠΥΛΩΤΗ.
    const QString work
        = QStringLiteral(u"ΑΝΕΓΕΡΣΗ ΠΟΛΥΩΡΟΦΗΣ ΟΙΚΟΔΟΜΗΣ ΚΑΤΟΙΚΙΩΝ ΜΕ ΥΠΟΓΕΙΟ ΚΑΙ ΠΥΛΩΤΗ ΣΤΗΝ ΚΗΦΙΣΙΑ");
    const QVariantMap con = With(ConstructionHead(),
        { { QStringLiteral("emp_name"), longName },
            { QStringLiteral("emp_father_name"), QStringLiteral(u"ΚΩΣΤΑΣ") },
            { QStringLiteral("con_descr"), work } });
    Insert(QStringLiteral("XEL_CON_EMPLOYERS"), con);
    InstallRecorder();
    PrintAll(Kind::Construction);
    ASSERT_EQ(log->sheets.size(), 1);
    const QStringList c = PageLines(log->sheets.at(0));
    // The continuations start under the value columns: 27 blanks for the employer, 17 for the work.
    EXPECT_TRUE(c.at(10).startsWith(B(27)) && c.at(10).at(27) != QLatin1Char(' ')) << c.at(10).toStdString();
    // The work line is normally at index 13. The broken employer moves it to 14, so its own
    // continuation is at 15.
    EXPECT_TRUE(c.at(15).startsWith(B(17)) && c.at(15).at(17) != QLatin1Char(' ')) << c.at(15).toStdString();
    ExpectPage(log->sheets.at(0), ConstructionPage1(con, 1) << QString(), "construction page 1");
}

// Type words, branch codes, yes/no and marital words, amounts in the Greek format.
TEST_F(FullPrintout, CodedValuesAsWords)
{
    struct TypeCase
    {
        QString code;
        QString line;
    };
    // " 02 " must be trimmed before it is looked up, an empty code leaves just the blank before
    // the word, and the unknown "04" gets the ordinary word.
    const TypeCase types[] = {
        { QStringLiteral("01"), QStringLiteral(u"01 ΚΑΝΟΝΙΚΗ") },
        { QStringLiteral("03"), QStringLiteral(u"03 ΕΠΑΝΥΠΟΒΟΛΗ") },
        { QStringLiteral(" 02 "), QStringLiteral(u"02 ΕΚΤΑΚΤΗ") },
        { QString(), QStringLiteral(u" ΚΑΝΟΝΙΚΗ") },
        { QStringLiteral("04"), QStringLiteral(u"04 ΚΑΝΟΝΙΚΗ") },
    };
    for (const TypeCase& t : types) {
        Exec(QStringLiteral("DELETE FROM XEL_CON_EMPLOYERS"));
        // The branch code is stored with blanks and must print as 007. The head of the last round
        // stays in the table and serves the marital printouts below.
        Insert(QStringLiteral("XEL_CON_EMPLOYERS"),
            With(ConstructionHead(),
                { { QStringLiteral("declare_type"), t.code },
                    { QStringLiteral("vem_code"), QStringLiteral(" 7 ") } }));
        InstallRecorder();
        PrintAll(Kind::Construction);
        // Type "02" adds a closing sheet, so the count varies between rounds; only the first sheet
        // is read.
        ASSERT_GE(log->sheets.size(), 1);
        const QStringList lines = PageLines(log->sheets.at(0));
        EXPECT_EQ(lines.at(6), L(QStringLiteral(u"ΤΥΠΟΣ ΔΗΛΩΣΗΣ:"), 27) + t.line) << t.code.toStdString();
        EXPECT_EQ(lines.at(8),
            L(QStringLiteral(u"ΥΠΟΚΑΤΑΣΤΗΜΑ ΒΕΜ ΥΠΟΒΟΛΗΣ:"), 27) + QStringLiteral(u"007 ΠΕΙΡΑΙΑΣ"));
    }

    // Marital words of the construction rows; the row's branch code is not zero-filled.
    struct Married
    {
        QVariant stored;
        QString word;
    };
    // The stored value must be exactly "1": a leading blank makes it unmarried, although the
    // yes/no columns below accept blanks.
    const Married married[] = { { QStringLiteral("1"), QStringLiteral(u"ΕΓΓΑΜΟΣ") },
        { QStringLiteral("0"), QStringLiteral(u"ΑΓΑΜΟΣ") }, { QString(), QStringLiteral(u"ΑΓΑΜΟΣ") },
        { QVariant(), QStringLiteral(u"ΑΓΑΜΟΣ") }, { QStringLiteral(" 1"), QStringLiteral(u"ΑΓΑΜΟΣ") } };
    for (const Married& m : married) {
        Exec(QStringLiteral("DELETE FROM XEL_CON_EMPLOYEES"));
        Insert(QStringLiteral("XEL_CON_EMPLOYEES"),
            With(ConstructionRow(1, 1, QStringLiteral("200000001")),
                { { QStringLiteral("married_status"), m.stored } }));
        InstallRecorder();
        PrintAll(Kind::Construction);
        const QStringList lines = PageLines(log->sheets.at(0));
        // The block starts at index 24, after the 24 head lines, and its second line holds the
        // branch code as stored in the row, while the head prints 007.
        EXPECT_EQ(lines.at(24 + 1), L(QStringLiteral(u"ΕΚΤΕΛΕΣΗΣ ΕΡΓΟΥ:"), 24) + QStringLiteral("7"));
        EXPECT_EQ(lines.at(24 + 10), L(QStringLiteral(u"ΑΓΑΜΟΣ / ΕΓΓΑΜΟΣ:"), 24) + m.word)
            << m.stored.toString().toStdString();
    }

    // Yes/no words of the ordinary rows: the stored value read as a number.
    struct YesNo
    {
        QVariant stored;
        QString word;
    };
    // Blanks and a decimal part do not matter as long as the number is one; 2 is a no.
    const YesNo answers[] = { { QStringLiteral("1"), QStringLiteral(u"ΝΑΙ") },
        { QStringLiteral("0"), QStringLiteral(u"ΟΧΙ") }, { QVariant(), QStringLiteral(u"ΟΧΙ") },
        { QString(), QStringLiteral(u"ΟΧΙ") }, { QStringLiteral(" 1 "), QStringLiteral(u"ΝΑΙ") },
        { QStringLiteral("1,0"), QStringLiteral(u"ΝΑΙ") }, { QStringLiteral("2"), QStringLiteral(u"ΟΧΙ") } };
    // The head is stored once, since only the rows change from round to round.
    Insert(QStringLiteral("XEL_EMPLOYERS"), OrdinaryHead());
    for (const YesNo& a : answers) {
        Exec(QStringLiteral("DELETE FROM XEL_EMPLOYEES"));
        Insert(QStringLiteral("XEL_EMPLOYEES"),
            With(OrdinaryRow(1, 1, QStringLiteral("100000001")),
                { { QStringLiteral("full_day"), a.stored }, { QStringLiteral("all_days"), a.stored } }));
        InstallRecorder();
        PrintAll(Kind::Ordinary);
        const QStringList lines = PageLines(log->sheets.at(0));
        // The ordinary head has 21 lines, so 21 + 9 is the tenth line of the block.
        EXPECT_EQ(lines.at(21 + 9), L(QStringLiteral(u"ΠΛΗΡΕΣ ΩΡΑΡΙΟ:"), 24) + a.word)
            << a.stored.toString().toStdString();
        EXPECT_EQ(lines.at(21 + 10), L(QStringLiteral(u"ΟΛΕΣ ΕΡΓΑΣΙΜΕΣ:"), 24) + a.word);
    }

    // Row amounts at their own length in the Greek number format.
    const QStringList lines = PageLines(log->sheets.at(0));
    EXPECT_EQ(lines.at(21 + 20), L(QStringLiteral(u"ΗΜΕΡΟΜΙΣΘΙΟ:"), 24) + QStringLiteral("49,38"));
    EXPECT_EQ(lines.at(21 + 21), L(QStringLiteral(u"ΑΠΟΔΟΧΕΣ:"), 24) + QStringLiteral("1.234,50"));
    EXPECT_EQ(lines.at(21 + 26), L(QStringLiteral(u"ΕΠΙΔΟΤ. ΕΡΓΟΔ. (%):"), 24) + QStringLiteral("50,00"));
    EXPECT_EQ(
        lines.at(21 + 27), L(QStringLiteral(u"ΕΠΙΔΟΤ. ΕΡΓΟΔ. (ΠΟΣΟ):"), 24) + QStringLiteral("12.000,00"));
}

// The labels where Latin letters hide: the ordinary registry label has a Latin K and A,
// the construction one is all Greek.
TEST_F(FullPrintout, LabelsByCodePoint)
{
    StoreOrdinary(OrdinaryHead(), 1);
    PrintAll(Kind::Ordinary);
    // The third line of the first block; the first nine characters are the label without its
    // padding.
    const QString ordinary = PageLines(log->sheets.at(0)).at(21 + 2).left(9);
    // Compared by number, because the Latin and Greek letters look alike and a wrong one would not
    // be seen in a printed text.
    const char16_t expectedOrdinary[] = { 0x0391, '.', 0x039C, '.', 0x004B, '.', 0x0041, '.', ':' };
    EXPECT_EQ(ordinary, QString::fromUtf16(expectedOrdinary, 9));

    StoreConstruction(ConstructionHead(), 1);
    InstallRecorder();
    PrintAll(Kind::Construction);
    const QString construction = PageLines(log->sheets.at(0)).at(24 + 3).left(9);
    // Here 0x039A and 0x0391 are the Greek letters in the places where the ordinary label has
    // 0x004B and 0x0041.
    const char16_t expectedConstruction[] = { 0x0391, '.', 0x039C, '.', 0x039A, '.', 0x0391, '.', ':' };
    EXPECT_EQ(construction, QString::fromUtf16(expectedConstruction, 9));
}

// Rows in the kind's order; rows that tie on every key of the order follow their row numbers,
// whatever order they were stored in; a row without a registry number comes first. The tied
// rows differ only in their first names, which the order does not read.
TEST_F(FullPrintout, RowsInTheKindsOrder)
{
    // The columns that decide the order, and the first name by which each row is recognised in the
    // printed result.
    struct Stored
    {
        int rowNum;
        const char* insured;
        const char16_t* surname;
        const char* month; // ordinary only
        const char* wage;
        const char16_t* name;
    };
    // Stored in this order: rows 6, 4 and 1 tie on every key and are stored against their row
    // numbers.
    const Stored stored[] = {
        { 3, "200", u"ΒΗΤΑ", "01", "01", u"ΑΝΝΑ" },
        { 6, "200", u"ΑΛΦΑ", "02", "01", u"ΖΩΗ" },
        { 4, "200", u"ΑΛΦΑ", "02", "01", u"ΔΕΣΠΟΙΝΑ" },
        { 1, "200", u"ΑΛΦΑ", "02", "01", u"ΒΑΣΩ" },
        { 2, "200", u"ΑΛΦΑ", "01", "02", u"ΓΙΑΝΝΑ" },
        { 5, "", u"ΩΜΕΓΑ", "01", "01", u"ΕΛΕΝΗ" },
    };
    struct Order
    {
        Kind kind;
        QStringList names;
    };
    const Order orders[] = {
        // Ordinary: by registry number, surname, pay month, pay type, then row number.
        { Kind::Ordinary,
            { QStringLiteral(u"ΕΛΕΝΗ"), QStringLiteral(u"ΓΙΑΝΝΑ"), QStringLiteral(u"ΒΑΣΩ"),
                QStringLiteral(u"ΔΕΣΠΟΙΝΑ"), QStringLiteral(u"ΖΩΗ"), QStringLiteral(u"ΑΝΝΑ") } },
        // Construction: by registry number, surname, pay type, then row number.
        { Kind::Construction,
            { QStringLiteral(u"ΕΛΕΝΗ"), QStringLiteral(u"ΒΑΣΩ"), QStringLiteral(u"ΔΕΣΠΟΙΝΑ"),
                QStringLiteral(u"ΖΩΗ"), QStringLiteral(u"ΓΙΑΝΝΑ"), QStringLiteral(u"ΑΝΝΑ") } },
    };
    for (const Order& o : orders) {
        SCOPED_TRACE(o.kind == Kind::Ordinary ? "ordinary" : "construction");
        const bool ordinary = o.kind == Kind::Ordinary;
        // The kinds use separate tables, so the second round needs no clearing.
        Insert(ordinary ? QStringLiteral("XEL_EMPLOYERS") : QStringLiteral("XEL_CON_EMPLOYERS"),
            ordinary ? OrdinaryHead() : ConstructionHead());
        // The insertion order is that of the array and gives 6, 4, 1 for the tied rows, so a
        // printout that fell back on storage order would fail.
        for (const Stored& r : stored) {
            const QString insured = QString::fromLatin1(r.insured);
            QVariantMap row
                = ordinary ? OrdinaryRow(1, r.rowNum, insured) : ConstructionRow(1, r.rowNum, insured);
            row.insert(QStringLiteral("surname"), QString::fromUtf16(r.surname));
            row.insert(QStringLiteral("wage_code"), QString::fromLatin1(r.wage));
            row.insert(QStringLiteral("name"), QString::fromUtf16(r.name));
            if (ordinary)
                row.insert(QStringLiteral("sal_month"), QString::fromLatin1(r.month));
            Insert(ordinary ? QStringLiteral("XEL_EMPLOYEES") : QStringLiteral("XEL_CON_EMPLOYEES"), row);
        }
        InstallRecorder();
        PrintAll(o.kind);
        QStringList names;
        // Sheets and lines are read in print order. The colon in the prefix keeps out the lines
        // for the father's and mother's names, and 24 is the width of the label column.
        for (const QString& sheet : log->sheets)
            for (const QString& line : PageLines(sheet))
                if (line.startsWith(QStringLiteral(u"ΟΝΟΜΑ:")))
                    names << line.mid(24);
        EXPECT_EQ(names, o.names);
    }
}

} // namespace

namespace {

// An empty stop date leaves the literal's trailing blank directly before the comma.
TEST_F(FullPrintout, ClosingPageWithoutStopDate)
{
    // The stop date is null, and no rows are stored.
    Insert(QStringLiteral("XEL_CON_EMPLOYERS"),
        With(ConstructionHead(),
            { { QStringLiteral("declare_type"), QStringLiteral("02") },
                { QStringLiteral("stop_date"), QVariant() } }));
    PrintAll(Kind::Construction);
    // No rows give one page, and type "02" adds the closing page.
    ASSERT_EQ(log->sheets.size(), 2);
    const QStringList lines = PageLines(log->sheets.at(1));
    ASSERT_EQ(lines.size(), 33);
    // The statement follows 6 head lines, 2 registry lines, 5 empty lines and the first 3 lines of
    // the tail, which puts it at index 16.
    EXPECT_EQ(
        lines.at(16), QStringLiteral(u"Δηλώνω υπεύθυνα και με γνώση των συνεπειών του Ν.1599/86 ότι από ,"));
    EXPECT_EQ(lines.at(4), B(63) + QStringLiteral(u"Σελίδα: 2 από 2"));
}

} // namespace
