// The pages of an ordinary declaration: the full printout and the summary sheet.
#include "printouts/PrintoutKit.h"

#include "start/VarsFormats.h"

namespace Printouts {
namespace {

// Meant for values that are printed trimmed or tested for being empty; raw passes the value on for
// other formatting. Either reader throws when StoredHead::Field refuses a text, and each text read
// also counts towards the longest head value, which is named when a line is too wide.
QString field(const StoredHead& head, const char16_t* column)
{
    return Vars::NzTrim(head.Field(QString::fromUtf16(column)));
}

QVariant raw(const StoredHead& head, const char16_t* column)
{
    return head.Field(QString::fromUtf16(column));
}

// Neither part is padded: month 3 and year 2004 give "3/2004", and a null month gives "/2004".
QString period(const StoredHead& head, const char16_t* month, const char16_t* year)
{
    return AsStored(raw(head, month)) + QLatin1Char('/') + AsStored(raw(head, year));
}

// Keeps what the later pages print, so that they need no head record. typeCode is not set here,
// yet fullHeaderBlock prints it, so it must be filled before that runs.
void keepFull(const StoredHead& head, KeptHead& kept)
{
    kept.ame = field(head, u"emp_employer_id");
    kept.afm = field(head, u"taxation_number");
    kept.periodFrom = period(head, u"from_month", u"from_year");
    kept.periodTo = period(head, u"to_month", u"to_year");
}

// The totals of page 1 in the 3-month form (three month columns and a total column) or the
// 1-month form (the first month and the total); the gaps set the columns.
struct TotalsForm
{
    // Also places the total: its gap is the one at index months - 1.
    int months;
    int labelGaps[3]; // before month 2, month 3 and "ΣΥΝΟΛΑ"
    int dayGaps[3];
    int amountGaps[3];
};
// With days 8 wide and amounts 16 wide, both kinds of line advance 17 places a column: 8 + 9 and
// 16 + 1. A changed gap has to keep these sums equal, or the columns no longer stand under each
// other.
constexpr TotalsForm kThreeMonths { 3, { 10, 10, 11 }, { 9, 9, 9 }, { 1, 1, 1 } };
// Here the first gap stands before the total, and the two zeros are not read. Days and amounts
// again agree: 8 + 41 and 16 + 33 are both 49.
constexpr TotalsForm kOneMonth { 1, { 43, 0, 0 }, { 41, 0, 0 }, { 33, 0, 0 } };

// One line of the totals: its lead, the month values of the form and the total, each after
// its gap.
QString totalsLine(const char16_t* lead, const QString* values, const QString& total, const TotalsForm& form,
    const int* gaps)
{
    QString line = QString::fromUtf16(lead) + values[0];
    // Three months give value, gap 0, value, gap 1, value, gap 2, total. With one month the loop
    // does not run, and the line is value, gap 0, total.
    for (int m = 1; m < form.months; ++m)
        line += Blanks(gaps[m - 1]) + values[m];
    return line + Blanks(gaps[form.months - 1]) + total;
}

void totalsBlock(QString& page, const StoredHead& head)
{
    // The label of the second month decides the form: when it is empty, the declaration is printed
    // as covering one month.
    const TotalsForm& form = field(head, u"saldate2").isEmpty() ? kOneMonth : kThreeMonths;
    // Builds the column names from a prefix and the month, such as total_days1 to total_days3. All
    // three are read and formatted even in the one-month form, where totalsLine leaves out the
    // second and third.
    auto three = [&](const char16_t* prefix, QString (*format)(const QVariant&), QString* out) {
        for (int m = 0; m < 3; ++m)
            out[m] = format(head.Field(QString::fromUtf16(prefix) + QString::number(m + 1)));
    };
    QString labels[3];
    // Labels past the form's months stay empty and are not read from the head.
    for (int m = 0; m < form.months; ++m)
        labels[m] = field(head, m == 0 ? u"saldate1" : m == 1 ? u"saldate2" : u"saldate3");
    QString days[3];
    QString salaries[3];
    QString contributions[3];
    three(u"total_days", Days8, days);
    three(u"total_salaries", Amount16, salaries);
    three(u"total_contributions", Amount16, contributions);

    Line(page,
        totalsLine(u"ΣΥΝΟΛΑ ΑΝΑ ΜΗΝΑ:            ", labels, QStringLiteral(u"ΣΥΝΟΛΑ"), form, form.labelGaps));
    // The total comes from its own stored column and is not added up from the months, so the
    // printout shows what the declaration holds even where the two differ. The two amount lines
    // below do the same.
    Line(page,
        totalsLine(
            u"ΗΜΕΡΩΝ ΑΣΦΑΛΙΣΗΣ:          ", days, Days8(raw(head, u"total_days")), form, form.dayGaps));
    Line(page,
        totalsLine(
            u"ΑΠΟΔΟΧΩΝ:          ", salaries, Amount16(raw(head, u"total_salaries")), form, form.amountGaps));
    Line(page,
        totalsLine(u"ΚΑΤΑΒΛ. ΕΙΣΦΟΡΩΝ:  ", contributions, Amount16(raw(head, u"total_contributions")), form,
            form.amountGaps));
    Empty(page);
}

// Lays out the top of page 1. The registry numbers, period and type code come from kept, which
// must be filled first; the rest is read from the head.
void fullHeaderBlock(QString& page, const StoredHead& head, const KeptHead& kept, int pages)
{
    Empty(page, 4);
    // Page 1 carries the page count, so the rows must have been divided into pages before this
    // text is final.
    Line(page, QStringLiteral(u"                    ΞΕΛΙΚΗ ΔΗΛΩΣΗ     Σελίδα: ") + PageOf(1, pages));
    Empty(page);
    Line(page,
        QStringLiteral(u"ΤΥΠΟΣ ΔΗΛΩΣΗΣ:             ") + kept.typeCode + QLatin1Char(' ')
            + AsStored(raw(head, u"declaration_descr")));
    Empty(page);
    Line(page,
        QStringLiteral(u"ΥΠΟΚΑΤΑΣΤΗΜΑ ΒΕΜ ΥΠΟΒΟΛΗΣ: ") + field(head, u"orgbra_branch_code") + QLatin1Char(' ')
            + field(head, u"orgbra_branch_descr"));
    Line(page,
        QStringLiteral(u"ΕΠΩΝΥΜΙΑ ΕΡΓΟΔΟΤΗ:         ") + EmployerText(head, QStringLiteral("employer_name")));
    Empty(page);
    Line(page,
        QStringLiteral(u"Α.Μ.Ε.:  ") + kept.ame + QStringLiteral(u"                           ΔΙΕΥΘΥΝΣΗ"));
    Line(page,
        QStringLiteral(u"Α.Φ.Μ.:  ") + kept.afm + Blanks(3) + field(head, u"address_street")
            + QLatin1Char(' ') + field(head, u"num"));
    // The 21 blanks put the postcode under the street of the line above when the tax number has
    // nine characters: a label of 9, the number's 9 and 3 blanks. A number of another length
    // shifts the street but not this line.
    Line(page, Blanks(21) + field(head, u"zip_code") + QLatin1Char(' ') + field(head, u"city"));
    Line(page,
        QStringLiteral(u"                     ΑΠΟ ΜΗΝΑ/ΕΤΟΣ: ") + kept.periodFrom
            + QStringLiteral(u" ΕΩΣ ΜΗΝΑ/ΕΤΟΣ: ") + kept.periodTo);
    Empty(page);
    totalsBlock(page, head);
}

// clang-format off
const RowLine kRowBlock[] = {
    { u"ΑΡ. ΠΑΡΑΡΤ./ΚΑΔ:        ", Cell::Pair,    u"emp_branch_id", u" / ", u"kad" },
    { u"ΑΡΙΘΜ. ΜΗΤΡΩΟΥ ΑΣΦ:     ", Cell::Trimmed, u"insured_id" },
    // The K and the second A of this label are Latin letters.
    { u"Α.Μ.K.A.:               ", Cell::Trimmed, u"amka" },
    { u"ΕΠΩΝΥΜΟ:                ", Cell::Trimmed, u"surname" },
    { u"ΟΝΟΜΑ:                  ", Cell::Trimmed, u"name" },
    { u"ΟΝΟΜΑ ΠΑΤΡΟΣ:           ", Cell::Trimmed, u"father_name" },
    { u"ΟΝΟΜΑ ΜΗΤΡΟΣ:           ", Cell::Trimmed, u"mother_name" },
    { u"ΗΜ/ΝΙΑ ΓΕΝΝΗΣΕΩΣ:       ", Cell::Trimmed, u"birth_date" },
    { u"Α.Φ.Μ.:                 ", Cell::Trimmed, u"taxation_id" },
    { u"ΠΛΗΡΕΣ ΩΡΑΡΙΟ:          ", Cell::YesNo,   u"full_day" },
    { u"ΟΛΕΣ ΕΡΓΑΣΙΜΕΣ:         ", Cell::YesNo,   u"all_days" },
    { u"ΚΥΡΙΑΚΕΣ:               ", Cell::Trimmed, u"sundays_sum" },
    { u"ΚΩΔΙΚΟΣ ΕΙΔΙΚΟΤΗΤΑΣ:    ", Cell::Trimmed, u"insur_categ_code" },
    { u"ΕΙΔ. ΠΕΡΙΠΤ. ΑΣΦΑΛ.:    ", Cell::Trimmed, u"special_insur_code" },
    { u"ΠΑΚΕΤΟ ΚΑΛΥΨΗΣ:         ", Cell::Trimmed, u"covcod_cover_code" },
    { u"ΜΙΣΘΟΛΟΓΙΚΗ ΠΕΡΙΟΔΟΣ:   ", Cell::Pair,    u"sal_month", u"/", u"sal_year" },
    { u"ΑΠΟ ΗΜ/ΝΙΑ ΑΠΑΣΧΟΛ.:    ", Cell::Trimmed, u"sal_from" },
    { u"ΕΩΣ ΗΜ/ΝΙΑ ΑΠΑΣΧΟΛ.:    ", Cell::Trimmed, u"sal_to" },
    { u"ΤΥΠΟΣ ΑΠΟΔΟΧΩΝ:         ", Cell::Trimmed, u"wage_code" },
    { u"ΗΜΕΡΕΣ ΑΣΦΑΛΙΣΗΣ:       ", Cell::Trimmed, u"insurance_days" },
    { u"ΗΜΕΡΟΜΙΣΘΙΟ:            ", Cell::Amount,  u"daily_wages" },
    { u"ΑΠΟΔΟΧΕΣ:               ", Cell::Amount,  u"salary" },
    { u"ΕΙΣΦΟΡΕΣ ΑΣΦΑΛΙΣΜ.:     ", Cell::Amount,  u"insured_contr" },
    { u"ΕΙΣΦΟΡΕΣ ΕΡΓΟΔΟΤΗ:      ", Cell::Amount,  u"employer_contr" },
    { u"ΣΥΝΟΛΙΚΕΣ ΕΙΣΦΟΡΕΣ:     ", Cell::Amount,  u"total_contr" },
    { u"ΕΠΙΔΟΤ. ΑΣΦΑΛ. (ΠΟΣΟ):  ", Cell::Amount,  u"subsidy_amount" },
    { u"ΕΠΙΔΟΤ. ΕΡΓΟΔ. (%):     ", Cell::Amount,  u"emp_subsidy_percent" },
    { u"ΕΠΙΔΟΤ. ΕΡΓΟΔ. (ΠΟΣΟ):  ", Cell::Amount,  u"emp_subsidy_amount" },
    { u"ΚΑΤΑΒΛ. ΕΙΣΦΟΡΕΣ:       ", Cell::Amount,  u"payed_contr" },
};
// clang-format on

// The registry numbers and the period of the later pages; the gap before "Α.Φ.Μ.:" differs
// between the continuation and the closing page.
void registryLines(QString& page, const KeptHead& kept, int gap)
{
    // Both lines are built from kept alone, so these pages can be written without reading the head
    // again.
    LineOf(page, u"Α.Μ.Ε.:        ", kept.ame, BlankView(gap), u"Α.Φ.Μ.:        ", kept.afm);
    LineOf(page, u"ΑΠΟ ΜΗΝΑ/ΕΤΟΣ: ", kept.periodFrom, u"       ΕΩΣ ΜΗΝΑ/ΕΤΟΣ: ", kept.periodTo);
}

void continuation(QString& page, const KeptHead& kept, int p, int pages)
{
    PageHead(page, 55, p, pages);
    registryLines(page, kept, 6);
    // Parts the head from the text that follows; closingHead ends without such a line.
    Empty(page);
}

void closingHead(QString& page, const KeptHead& kept, int pages)
{
    // The closing page is the last one, so its number is the page count itself: page 5 of 5.
    PageHead(page, 63, pages, pages);
    registryLines(page, kept, 4);
}

// Unlike keepFull, takes the registry numbers as stored, with any blanks at their ends, and fills
// typeCode too, which summaryPage prints in the sheet's head.
void keepSummary(const StoredHead& head, KeptHead& kept)
{
    kept.ame = AsStored(raw(head, u"emp_employer_id"));
    kept.afm = AsStored(raw(head, u"taxation_number"));
    kept.periodFrom = period(head, u"from_month", u"from_year");
    kept.periodTo = period(head, u"to_month", u"to_year");
    kept.typeCode = AsStored(raw(head, u"declaration_type"));
}

// One line of the sheet's totals: lead, month label, days, pay and contributions.
QString summaryTotals(const QString& lead, const QString& label, const QString& days, const QString& pay,
    const QString& contributions)
{
    // The gaps are fixed, so the columns line up only while the lead, the label and each value
    // keep the same width from line to line.
    return lead + label + Blanks(5) + days + Blanks(5) + pay + Blanks(5) + contributions;
}

// Lays out the whole sheet from the head record; keepSummary must have filled kept before.
void summaryPage(QString& page, const StoredHead& head, const KeptHead& kept)
{
    SheetHead(page, Blanks(35) + QStringLiteral(u"ΣΥΝΟΔΕΥΤΙΚΟ ΕΝΤΥΠΟ Ξ.Ε.Λ. "),
        Blanks(25) + QStringLiteral(u"ΥΠΟΒΑΛΛΟΜΕΝΗΣ ΣΕ ΗΛΕΚΤΡΟΝΙΚΗ ΜΟΡΦΗ (Δισκέτα ή CD)"),
        kept.typeCode + QLatin1Char(' ') + AsStored(raw(head, u"declaration_descr")),
        field(head, u"orgbra_branch_code") + QLatin1Char(' ') + field(head, u"orgbra_branch_descr"),
        EmployerText(head, QStringLiteral("employer_name")));
    Line(page, QStringLiteral(u"Α.Μ.Ε.:  ") + kept.ame);
    Line(page, QStringLiteral(u"Α.Φ.Μ.:  ") + kept.afm);
    Empty(page);
    Line(page,
        QStringLiteral(u"ΔΙΕΥΘΥΝΣΗ:                 ") + field(head, u"address_street") + QLatin1Char(' ')
            + field(head, u"num"));
    // The 27 blanks equal the width of the address label above, so the postcode starts under the
    // street.
    Line(page, Blanks(27) + field(head, u"zip_code") + QLatin1Char(' ') + field(head, u"city"));
    Empty(page);
    Line(page, QStringLiteral(u"ΑΠΟ ΜΗΝΑ/ΕΤΟΣ: ") + kept.periodFrom);
    Line(page, QStringLiteral(u"ΕΩΣ ΜΗΝΑ/ΕΤΟΣ: ") + kept.periodTo);
    Empty(page);
    // The two heading lines are matched by hand: 29 + 6 + 16 + 8 + 8 and 29 + 9 + 29 both come to
    // 67, where the two halves of the contributions heading start.
    Line(page,
        Blanks(29) + QStringLiteral(u"ΗΜΕΡΩΝ") + Blanks(16) + QStringLiteral(u"ΑΠΟΔΟΧΩΝ") + Blanks(8)
            + QStringLiteral(u"ΚΑΤΑΒΛΗΘΕΙΣΩΝ"));
    Line(page, Blanks(29) + QStringLiteral(u"ΑΣΦΑΛΙΣΗΣ") + Blanks(29) + QStringLiteral(u"ΕΙΣΦΟΡΩΝ"));
    Empty(page);

    // The same test as in totalsBlock, so that the sheet and the full printout show the same
    // months for a declaration.
    const bool threeMonths = !field(head, u"saldate2").isEmpty();
    const int months = threeMonths ? 3 : 1;
    for (int m = 1; m <= months; ++m) {
        const QString n = QString::number(m);
        // The lead of the first line is 18 characters long and later lines have 18 blanks in its
        // place, so the month labels start in one column.
        Line(page,
            summaryTotals(m == 1 ? QStringLiteral(u"ΣΥΝΟΛΑ ΑΝΑ ΜΗΝΑ:  ") : Blanks(18),
                Vars::NzTrim(head.Field(QStringLiteral("saldate") + n)),
                Days8(head.Field(QStringLiteral("total_days") + n)),
                Amount16(head.Field(QStringLiteral("total_salaries") + n)),
                Amount16(head.Field(QStringLiteral("total_contributions") + n))));
    }
    // Sets the single month apart from the total; three months run straight on to it.
    if (!threeMonths)
        Empty(page);
    Line(page,
        summaryTotals(Blanks(18), QStringLiteral(u"ΣΥΝΟΛΑ:"), Days8(raw(head, u"total_days")),
            Amount16(raw(head, u"total_salaries")), Amount16(raw(head, u"total_contributions"))));
    Empty(page, 2);
}

} // namespace

// Ties the page functions and row lines above to the tables they print from. The entries are
// matched by position, so one that is added or moved here must follow the order of the members of
// FullKind.
const FullKind kOrdinaryFull {
    u"XEL_EMPLOYERS",
    u"XEL_EMPLOYEES",
    u"insured_id,surname,sal_month,wage_code",
    u"declaration_type",
    Roads::Kind::Ordinary,
    keepFull,
    fullHeaderBlock,
    kRowBlock,
    u"",
    u"\r\n\r\n\r\n",
    continuation,
    closingHead,
    6,
    u"ΠΑΥΣΗ ΑΠΑΣΧΟΛΗΣΗΣ ΠΡΟΣΩΠΙΚΟΥ(Συμπληρώνεται μόνο όταν ο τύπος δήλωσης είναι 02:",
};

// Names the head table alone, since the sheet prints totals and no employee rows.
const SummaryKind kOrdinarySummary {
    u"XEL_EMPLOYERS",
    Roads::Kind::Ordinary,
    keepSummary,
    summaryPage,
};

} // namespace Printouts
