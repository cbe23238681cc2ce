/*
 * Checks the text of the one-page summary for two kinds of declaration. Two builders turn a head
 * record into the expected lines, joined by a shared closing statement. The tests store that same
 * record in the database, print through the fixture and compare the recorded page with the built
 * one. A few literal checks on the last case of a table then pin columns and amount formats that
 * the builders take from shared helpers.
 */
#include "printouts/ExpectedPages.h"
#include "printouts/PrintoutTestSupport.h"

using namespace Expected;

namespace {

// Closes both kinds of sheet. The two signature captions share one line: the first is 17
// characters, so after 53 blanks the second starts at offset 70. The five empty lines below leave
// room to sign above the date caption.
QStringList StatementBlock()
{
    QStringList lines;
    lines << QStringLiteral(
        u"Δηλώνω υπεύθυνα, ότι τα αναγραφόμενα συγκεντρωτικά στοιχεία του παρόντος εντύπου,");
    lines << QStringLiteral(u"περιέχονται στο υποβαλλόμενο ηλεκτρονικό μέσο.");
    lines << QString();
    lines << QStringLiteral(u"Ο ΔΗΛΩΝ ΕΡΓΟΔΟΤΗΣ") + B(53) + QStringLiteral(u"Ο ΠΑΡΑΛΑΒΩΝ");
    Empties(lines, 5);
    lines << QStringLiteral(u"Ημερομηνία Υποβολής");
    return lines;
}

// Gives the value exactly as held in the record, with no trimming or padding; a missing key or a
// null gives an empty string, unlike the nz lambdas, which give 0.
QString stored(const QVariantMap& h, const char* c)
{
    return h.value(QString::fromLatin1(c)).toString();
}

// Line positions matter here, since the test looks at indexes 24, 25, 27 and 30 of the finished
// page. Adding or removing a line above the totals moves those indexes.
QStringList OrdinarySheet(const QVariantMap& h)
{
    // Null and missing keys become 0 so that a total still prints; an empty but non-null text
    // stays empty.
    auto nz = [&](const QString& c) {
        const QVariant v = h.value(c);
        return v.isNull() ? QStringLiteral("0") : v.toString();
    };
    QStringList lines;
    Empties(lines, 4);
    lines << B(35) + QStringLiteral(u"ΣΥΝΟΔΕΥΤΙΚΟ ΕΝΤΥΠΟ Ξ.Ε.Λ. ");
    lines << B(25) + QStringLiteral(u"ΥΠΟΒΑΛΛΟΜΕΝΗΣ ΣΕ ΗΛΕΚΤΡΟΝΙΚΗ ΜΟΡΦΗ (Δισκέτα ή CD)");
    Empties(lines, 2);
    lines << L(QStringLiteral(u"ΤΥΠΟΣ ΔΗΛΩΣΗΣ:"), 27) + stored(h, "declaration_type") + QLatin1Char(' ')
            + stored(h, "declaration_descr");
    lines << QString();
    lines << L(QStringLiteral(u"ΥΠΟΚΑΤΑΣΤΗΜΑ ΒΕΜ"), 17);
    lines << L(QStringLiteral(u"ΥΠΟΒΟΛΗΣ:"), 27) + T(h, "orgbra_branch_code") + QLatin1Char(' ')
            + T(h, "orgbra_branch_descr");
    lines << QString();
    // The first piece shares the line with the caption, so Wrapped must return at least one piece.
    // Further pieces follow as they come, with no padding added here, and push the rest of the
    // sheet down.
    const QStringList employer = Wrapped(Employer(h, "employer_name"), 27);
    lines << L(QStringLiteral(u"ΕΠΩΝΥΜΙΑ ΕΡΓΟΔΟΤΗ:"), 27) + employer.first();
    lines << employer.mid(1);
    lines << QString();
    lines << L(QStringLiteral(u"Α.Μ.Ε.:"), 9) + stored(h, "emp_employer_id");
    lines << L(QStringLiteral(u"Α.Φ.Μ.:"), 9) + stored(h, "taxation_number");
    lines << QString();
    lines << L(QStringLiteral(u"ΔΙΕΥΘΥΝΣΗ:"), 27) + T(h, "address_street") + QLatin1Char(' ') + T(h, "num");
    lines << B(27) + T(h, "zip_code") + QLatin1Char(' ') + T(h, "city");
    lines << QString();
    lines << L(QStringLiteral(u"ΑΠΟ ΜΗΝΑ/ΕΤΟΣ:"), 15) + stored(h, "from_month") + QLatin1Char('/')
            + stored(h, "from_year");
    lines << L(QStringLiteral(u"ΕΩΣ ΜΗΝΑ/ΕΤΟΣ:"), 15) + stored(h, "to_month") + QLatin1Char('/')
            + stored(h, "to_year");
    lines << QString();
    // Heads are placed to end with the value columns: 51 + 16 + 13 characters make 80, the right
    // edge of the contributions column. The salaries head ends at offset 59, as its values do.
    lines << L(B(29) + QStringLiteral(u"ΗΜΕΡΩΝ"), 51) + L(QStringLiteral(u"ΑΠΟΔΟΧΩΝ"), 16)
            + QStringLiteral(u"ΚΑΤΑΒΛΗΘΕΙΣΩΝ");
    lines << L(B(29) + QStringLiteral(u"ΑΣΦΑΛΙΣΗΣ"), 67) + QStringLiteral(u"ΕΙΣΦΟΡΩΝ");
    lines << QString();
    // Builds one totals line from three keys sharing a suffix: "2" reads total_days2,
    // total_salaries2 and total_contributions2, and an empty suffix reads the overall totals.
    // Widths are 18 + label + 5 + 8 + 5 + 16 + 5 + 16, so a label of 7 characters gives a line of
    // 80. The days are a plain count; the two sums go through Greek for grouping and decimals.
    auto totals = [&](const QString& lead, const QString& label, const QString& suffix) {
        return L(lead, 18) + label + B(5) + R(nz(QStringLiteral("total_days") + suffix).trimmed(), 8) + B(5)
            + R(Greek(nz(QStringLiteral("total_salaries") + suffix)), 16) + B(5)
            + R(Greek(nz(QStringLiteral("total_contributions") + suffix)), 16);
    };
    // The second month's label alone decides the layout. When it is empty, months 2 and 3 stay off
    // the sheet even if their sums are stored.
    const bool quarter = !T(h, "saldate2").isEmpty();
    lines << totals(QStringLiteral(u"ΣΥΝΟΛΑ ΑΝΑ ΜΗΝΑ:"), T(h, "saldate1"), QStringLiteral("1"));
    if (quarter) {
        lines << totals(QString(), T(h, "saldate2"), QStringLiteral("2"));
        lines << totals(QString(), T(h, "saldate3"), QStringLiteral("3"));
    } else {
        // One empty line takes the place of two month lines, so the overall totals move up from
        // index 28 + 2 to 29.
        lines << QString();
    }
    lines << totals(QString(), QStringLiteral(u"ΣΥΝΟΛΑ:"), QString());
    Empties(lines, 2);
    lines << StatementBlock();
    return lines;
}

// Unlike the ordinary sheet, this one has a single month and one set of sums, each under its own
// caption instead of in columns.
QStringList ConstructionSheet(const QVariantMap& h)
{
    auto nz = [&](const char* c) {
        const QVariant v = h.value(QString::fromLatin1(c));
        return v.isNull() ? QStringLiteral("0") : v.toString();
    };
    QStringList lines;
    Empties(lines, 4);
    lines << B(24) + QStringLiteral(u"ΣΥΝΟΔΕΥΤΙΚΟ ΕΝΤΥΠΟ Ξ.Ε.Λ. ΟΙΚΟΔΟΜΟΤΕΧΝΙΚΟΥ ΕΡΓΟΥ");
    lines << B(23) + QStringLiteral(u"ΥΠΟΒΑΛΛΟΜΕΝΗΣ ΣΕ ΗΛΕΚΤΡΟΝΙΚΗ ΜΟΡΦΗ  (Δισκέτα ή CD)");
    Empties(lines, 2);
    lines << L(QStringLiteral(u"ΤΥΠΟΣ ΔΗΛΩΣΗΣ:"), 27) + T(h, "declare_type") + QLatin1Char(' ')
            + ConstructionWord(T(h, "declare_type"));
    lines << QString();
    lines << L(QStringLiteral(u"ΥΠΟΚΑΤΑΣΤΗΜΑ ΒΕΜ"), 17);
    // The branch code is filled with zeros to three digits: 7 prints as 007, and an empty code as
    // 000.
    lines << L(QStringLiteral(u"ΥΠΟΒΟΛΗΣ:"), 27) + T(h, "vem_code").rightJustified(3, QLatin1Char('0'))
            + QLatin1Char(' ') + T(h, "vem_name");
    lines << QString();
    const QStringList employer = Wrapped(Employer(h, "emp_name"), 27);
    lines << L(QStringLiteral(u"ΕΠΩΝΥΜΙΑ ΕΡΓΟΔΟΤΗ:"), 27) + employer.first();
    lines << employer.mid(1);
    lines << QString();
    lines << L(QStringLiteral(u"Δ/ΝΣΗ ΕΔΡΑΣ"), 27) + T(h, "emp_address") + QLatin1Char(' ') + T(h, "emp_num");
    lines << L(QStringLiteral(u"ΕΡΓΟΔΟΤΗ:"), 27) + T(h, "emp_zip_code") + QLatin1Char(' ') + T(h, "emp_city");
    lines << QString();
    // Wraps like the employer name, so a long description also shifts all lines below it.
    const QStringList work = Wrapped(T(h, "con_descr"), 27);
    lines << L(QStringLiteral(u"ΕΙΔΟΣ ΕΡΓΟΥ:"), 27) + work.first();
    lines << work.mid(1);
    lines << QString();
    // Three numbers share the line with fixed gaps between them. The values are not padded, so a
    // longer one moves the captions to its right.
    lines << L(QStringLiteral(u"Α.Μ.Ε.:"), 9) + T(h, "ame") + B(8) + L(QStringLiteral(u"Α.Μ.Ο.Ε.:"), 10)
            + T(h, "amoe") + B(6) + L(QStringLiteral(u"Α.Φ.Μ.:"), 9) + T(h, "afm");
    lines << QString();
    lines << L(QStringLiteral(u"ΔΙΕΥΘΥΝΣΗ ΕΡΓΟΥ:"), 27) + T(h, "con_address") + QLatin1Char(' ')
            + T(h, "con_num");
    lines << B(27) + T(h, "con_zip_code") + QLatin1Char(' ') + T(h, "con_city");
    lines << QString();
    lines << L(QStringLiteral(u"ΜΗΝΑΣ/ΕΤΟΣ:"), 19) + T(h, "from_month") + QLatin1Char('/')
            + T(h, "from_year");
    lines << QString();
    lines << L(QStringLiteral(u"ΣΥΝΟΛΟ ΗΜΕΡΩΝ"), 19);
    // The day count skips Greek, so a null prints as 0, while the null amounts below print as
    // 0,00.
    lines << L(QStringLiteral(u"ΑΠΑΣΧΟΛΗΣΗΣ:"), 19) + nz("sum_days");
    lines << QString();
    lines << L(QStringLiteral(u"ΣΥΝΟΛΟ"), 19);
    lines << L(QStringLiteral(u"ΑΠΟΔΟΧΩΝ:"), 19) + Greek(nz("sum_salaries"));
    lines << QString();
    lines << L(QStringLiteral(u"ΣΥΝΟΛΟ"), 19);
    lines << L(QStringLiteral(u"ΕΙΣΦΟΡΩΝ:"), 19) + Greek(nz("sum_contr"));
    Empties(lines, 2);
    lines << StatementBlock();
    return lines;
}

class SummarySheet : public PrintoutFixture
{
protected:
    // Sets the declaration and a fresh recorder before printing. Message boxes are cleared too, so
    // what ExpectSheet sees belongs to this print alone, even inside a loop.
    void PrintSheet(Kind kind)
    {
        Vars::DeclId = 1;
        InstallRecorder();
        rec.clear();
        Printouts::PrintSummary(kind);
    }
    // A message box means the print was refused or asked something, so its text is shown on
    // failure. The sheet count is asserted before the first sheet is read. The operation list is
    // compared whole: font size, font name, one Print and EndDoc, in that order.
    void ExpectSheet(const QStringList& expected)
    {
        EXPECT_TRUE(rec.boxes.empty()) << rec.lastText().toStdString();
        ASSERT_EQ(log->sheets.size(), 1);
        ExpectPage(log->sheets.at(0), expected, "summary sheet");
        EXPECT_EQ(log->operations,
            QStringList({ QStringLiteral("FontSize 10"), QStringLiteral("FontName Courier New Greek"),
                QStringLiteral("Print"), QStringLiteral("EndDoc") }));
    }
};

// Quarter and one month, a long employer, null totals, an amount with groups; the rows are never read.
TEST_F(SummarySheet, OrdinarySheets)
{
    const QString longName = QStringLiteral(u"ΑΝΩΝΥΜΗ ΕΤΑΙΡΕΙΑ ΕΜΠΟΡΙΑΣ ΚΑΙ ΔΙΑΝΟΜΗΣ ΤΡΟΦΙΜΩΝ ΚΑΙ ΠΟΤΩΝ");
    const std::vector<std::pair<const char*, QVariantMap>> cases = {
        { "quarter", OrdinaryHead() },
        { "one month with months 2 and 3 stored",
            With(OrdinaryHead(), { { QStringLiteral("saldate2"), QString() } }) },
        { "long employer", With(OrdinaryHead(), { { QStringLiteral("employer_name"), longName } }) },
        { "empty first and father's names",
            With(OrdinaryHead(),
                { { QStringLiteral("emp_first_name"), QString() },
                    { QStringLiteral("emp_father_name"), QVariant() } }) },
        { "null totals and a large amount",
            With(OrdinaryHead(),
                { { QStringLiteral("total_days"), QVariant() },
                    { QStringLiteral("total_salaries"), QVariant() },
                    { QStringLiteral("total_contributions"), QStringLiteral("1234567,5") } }) },
    };
    for (const auto& [what, head] : cases) {
        SCOPED_TRACE(what);
        // The declaration number stays 1 for all cases, so the previous head has to go before the
        // next is stored.
        Exec(QStringLiteral("DELETE FROM XEL_EMPLOYERS"));
        Insert(QStringLiteral("XEL_EMPLOYERS"), head);
        PrintSheet(Kind::Ordinary);
        ExpectSheet(OrdinarySheet(head));
    }
    // The column heads stand over the value columns.
    const QStringList lines = PageLines(log->sheets.at(0));
    EXPECT_EQ(lines.at(24).size(), 80);
    EXPECT_EQ(lines.at(25).size(), 75);
    EXPECT_EQ(lines.at(30).right(16), R(QStringLiteral("1.234.567,50"), 16));
    // Days start at 18 + 7 + 5 = 30 and are 8 wide; the null count must show as a right-aligned 0.
    EXPECT_EQ(lines.at(30).mid(30, 8), R(QStringLiteral("0"), 8));
    EXPECT_EQ(PageLines(log->sheets.at(0)).at(27).size(), 80);
}

// Covers the type word for three codes and an empty one, zero filling of the branch, wrapping and
// null sums. The expected page is built from the very record that was inserted.
TEST_F(SummarySheet, ConstructionSheets)
{
    const QString work
        = QStringLiteral(u"ΑΝΕΓΕΡΣΗ ΠΟΛΥΩΡΟΦΗΣ ΟΙΚΟΔΟΜΗΣ ΚΑΤΟΙΚΙΩΝ ΜΕ ΥΠΟΓΕΙΟ ΚΑΙ ΠΥΛΩΤΗ ΣΤΗΝ ΚΗΦΙΣΙΑ");
    const std::vector<std::pair<const char*, QVariantMap>> cases = {
        { "type 01", ConstructionHead() },
        { "type 02", With(ConstructionHead(), { { QStringLiteral("declare_type"), QStringLiteral("02") } }) },
        { "type 03 and branch 7",
            With(ConstructionHead(),
                { { QStringLiteral("declare_type"), QStringLiteral("03") },
                    { QStringLiteral("vem_code"), QStringLiteral("7") } }) },
        { "empty type and branch",
            With(ConstructionHead(),
                { { QStringLiteral("declare_type"), QString() },
                    { QStringLiteral("vem_code"), QString() } }) },
        { "long kind of work", With(ConstructionHead(), { { QStringLiteral("con_descr"), work } }) },
        { "null sums and a large amount",
            With(ConstructionHead(),
                { { QStringLiteral("sum_days"), QVariant() }, { QStringLiteral("sum_contr"), QVariant() },
                    { QStringLiteral("sum_salaries"), QStringLiteral("1234567,5") } }) },
    };
    for (const auto& [what, head] : cases) {
        SCOPED_TRACE(what);
        Exec(QStringLiteral("DELETE FROM XEL_CON_EMPLOYERS"));
        Insert(QStringLiteral("XEL_CON_EMPLOYERS"), head);
        PrintSheet(Kind::Construction);
        ExpectSheet(ConstructionSheet(head));
    }
    // These indexes hold because the last case has a one-line employer and kind of work. The
    // amounts are written out since the builder formats them with Greek itself: 1234567,5 must
    // gain group dots and a second decimal.
    const QStringList lines = PageLines(log->sheets.at(0));
    EXPECT_EQ(lines.at(28), L(QStringLiteral(u"ΑΠΑΣΧΟΛΗΣΗΣ:"), 19) + QStringLiteral("0"));
    EXPECT_EQ(lines.at(31), L(QStringLiteral(u"ΑΠΟΔΟΧΩΝ:"), 19) + QStringLiteral("1.234.567,50"));
    EXPECT_EQ(lines.at(34), L(QStringLiteral(u"ΕΙΣΦΟΡΩΝ:"), 19) + QStringLiteral("0,00"));
}

// A second click prints a second, identical sheet.
TEST_F(SummarySheet, EveryClickPrintsAnIdenticalSheet)
{
    Insert(QStringLiteral("XEL_EMPLOYERS"), OrdinaryHead());
    PrintSheet(Kind::Ordinary);
    // Copied before printing again, because index 0 then refers to the second sheet.
    const QString first = log->sheets.at(0);
    PrintSheet(Kind::Ordinary);
    EXPECT_EQ(log->sheets.at(0), first);
}

} // namespace
