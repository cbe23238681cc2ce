// The pages of a construction-work declaration: the full printout and the summary sheet.
#include "printouts/PrintoutKit.h"

#include "start/VarsFormats.h"

namespace Printouts {
namespace {

// The column name is UTF-16 so that the short u"..." literals can be used; fromUtf16 reads up to
// the terminating zero, so the name must have one.
QString field(const StoredHead& head, const char16_t* column)
{
    return Vars::NzTrim(head.Field(QString::fromUtf16(column)));
}

// The blank between the two values is put in unconditionally: an empty second value leaves a blank
// at the end, an empty first one moves the second a place to the right.
QString pair(const StoredHead& head, const char16_t* first, const char16_t* second)
{
    return field(head, first) + QLatin1Char(' ') + field(head, second);
}

// Copies what later pages repeat, because continuation and closingHead receive the KeptHead but no
// StoredHead. It must therefore run before them, and before fullHeaderBlock, which prints the same
// values. It leaves typeCode alone: keepSummary adds it for the summary sheet, while the full
// printout needs it set apart from this function before the header block is built.
void keep(const StoredHead& head, KeptHead& kept)
{
    kept.ame = field(head, u"ame");
    kept.amoe = field(head, u"amoe");
    kept.afm = field(head, u"afm");
    // Month "3" and year "2004" give "3/2004"; no leading zero is added here.
    kept.periodFrom = field(head, u"from_month") + QLatin1Char('/') + field(head, u"from_year");
}

// Builds the top of page 1 from both sources: the repeated values come from kept, the rest
// straight from head. The total number of pages must be known by now, since the title line prints
// it. The calls follow the order of the lines on paper, so adding or dropping one moves everything
// below it on the page.
void fullHeaderBlock(QString& page, const StoredHead& head, const KeptHead& kept, int pages)
{
    Empty(page, 4);
    Line(page,
        QStringLiteral(u"         ΞΕΛΙΚΗ ΔΗΛΩΣΗ ΟΙΚΟΔΟΜΟΤΕΧΝΙΚΟΥ ΕΡΓΟΥ     Σελίδα: ") + PageOf(1, pages));
    Empty(page);
    Line(page,
        QStringLiteral(u"ΤΥΠΟΣ ΔΗΛΩΣΗΣ:             ") + kept.typeCode + QLatin1Char(' ')
            + TypeWord(kept.typeCode));
    Empty(page);
    Line(page,
        QStringLiteral(u"ΥΠΟΚΑΤΑΣΤΗΜΑ ΒΕΜ ΥΠΟΒΟΛΗΣ: ") + BranchCode(head.Field(QStringLiteral("vem_code")))
            + QLatin1Char(' ') + field(head, u"vem_name"));
    Line(page,
        QStringLiteral(u"ΕΠΩΝΥΜΙΑ ΕΡΓΟΔΟΤΗ:         ") + EmployerText(head, QStringLiteral("emp_name")));
    Empty(page);
    Line(page, QStringLiteral(u"Δ/ΝΣΗ ΕΔΡΑΣ      ") + pair(head, u"emp_address", u"emp_num"));
    Line(page, QStringLiteral(u"ΕΡΓΟΔΟΤΗ:        ") + pair(head, u"emp_zip_code", u"emp_city"));
    Line(page, QStringLiteral(u"ΕΙΔΟΣ ΕΡΓΟΥ:     ") + Vars::WrapLine(field(head, u"con_descr"), true));
    Empty(page);
    Line(page,
        QStringLiteral(u"Α.Μ.Ε:   ") + kept.ame + QStringLiteral(u"                      ΔΙΕΥΘΥΝΣΗ ΕΡΓΟΥ"));
    // The addresses on this line and the next align when amoe has ten characters and afm nine: 9 +
    // 10 + 7 and 9 + 9 + 8 both give 26. Values of other lengths shift them, as nothing is padded
    // here.
    Line(page, QStringLiteral(u"Α.Μ.Ο.Ε: ") + kept.amoe + Blanks(7) + pair(head, u"con_address", u"con_num"));
    Line(
        page, QStringLiteral(u"Α.Φ.Μ.:  ") + kept.afm + Blanks(8) + pair(head, u"con_zip_code", u"con_city"));
    Line(page, QStringLiteral(u"                          ΜΗΝΑΣ/ΕΤΟΣ: ") + kept.periodFrom);
    Empty(page);
    Line(page, QStringLiteral(u"                                 ΣΥΝΟΛΑ ΞΕΛ"));
    // The stored totals go to Amount16 and Days8 without passing through field(). Both amount
    // labels are 19 characters wide, so the amounts start in the same column.
    Line(page,
        QStringLiteral(u"ΑΠΟΔΟΧΩΝ:          ") + Amount16(head.Field(QStringLiteral("sum_salaries")))
            + QStringLiteral(u"        ΗΜΕΡΩΝ ΑΠΑΣΧΟΛΗΣΗΣ:       ")
            + Days8(head.Field(QStringLiteral("sum_days"))));
    Line(page, QStringLiteral(u"ΕΙΣΦΟΡΩΝ:          ") + Amount16(head.Field(QStringLiteral("sum_contr"))));
    Empty(page);
}

// clang-format off
const RowLine kRowBlock[] = {
    { u"ΥΠΟΚΑΤΑΣΤΗΜΑ ΒΕΜ        ", Cell::None },
    { u"ΕΚΤΕΛΕΣΗΣ ΕΡΓΟΥ:        ", Cell::Trimmed, u"vem_code" },
    { u"ΑΡΙΘΜ. ΜΗΤΡΩΟΥ ΑΣΦ:     ", Cell::Trimmed, u"insured_id" },
    { u"Α.Μ.Κ.Α.:               ", Cell::Trimmed, u"amka" },
    { u"ΕΠΩΝΥΜΟ:                ", Cell::Trimmed, u"surname" },
    { u"ΟΝΟΜΑ:                  ", Cell::Trimmed, u"name" },
    { u"ΟΝΟΜΑ ΠΑΤΡΟΣ:           ", Cell::Trimmed, u"father_name" },
    { u"ΟΝΟΜΑ ΜΗΤΡΟΣ:           ", Cell::Trimmed, u"mother_name" },
    { u"ΗΜ/ΝΙΑ ΓΕΝΝΗΣΕΩΣ:       ", Cell::Trimmed, u"birth_date" },
    { u"Α.Φ.Μ.:                 ", Cell::Trimmed, u"taxation_id" },
    { u"ΑΓΑΜΟΣ / ΕΓΓΑΜΟΣ:       ", Cell::Married, u"married_status" },
    { u"ΑΡΙΘΜΟΣ ΤΡΙΕΤΙΩΝ:       ", Cell::Trimmed, u"triennium_num" },
    { u"ΚΥΡΙΑΚΕΣ:               ", Cell::Trimmed, u"sundays_sum" },
    { u"ΚΩΔΙΚΟΣ ΕΙΔΙΚΟΤΗΤΑΣ:    ", Cell::Trimmed, u"categ_code" },
    { u"ΕΙΔ. ΠΕΡΙΠΤ. ΑΣΦΑΛ.:    ", Cell::Trimmed, u"special_code" },
    { u"ΠΑΚΕΤΟ ΚΑΛΥΨΗΣ:         ", Cell::Trimmed, u"cover_code" },
    { u"ΑΠΟ ΗΜ/ΝΙΑ ΑΠΑΣΧΟΛ.:    ", Cell::Trimmed, u"sal_from" },
    { u"ΕΩΣ ΗΜ/ΝΙΑ ΑΠΑΣΧΟΛ.:    ", Cell::Trimmed, u"sal_to" },
    { u"ΤΥΠΟΣ ΑΠΟΔΟΧΩΝ:         ", Cell::Trimmed, u"wage_code" },
    { u"ΗΜΕΡΕΣ ΑΠΑΣΧΟΛΗΣΗΣ:     ", Cell::Trimmed, u"insurance_days" },
    { u"ΗΜΕΡΟΜΙΣΘΙΟ:            ", Cell::Amount,  u"daily_wages" },
    { u"ΑΠΟΔΟΧΕΣ:               ", Cell::Amount,  u"salary" },
    { u"ΚΑΤΑΣΚ. ΦΑΣΗ ή          ", Cell::None },
    { u"ΕΡΓΑΣ. ΔΗΜΟΣΙΟΥ:        ", Cell::Trimmed, u"phase_code" },
    { u"ΗΜ. ΑΠΟΛΟΓΙΣΤΙΚΩΝ:      ", Cell::Trimmed, u"costing_days" },
    { u"ΕΙΣΦΟΡΕΣ ΑΣΦΑΛΙΣΜ.:     ", Cell::Amount,  u"insured_contr" },
    { u"ΕΙΣΦΟΡΕΣ ΕΡΓΟΔΟΤΗ:      ", Cell::Amount,  u"employer_contr" },
    { u"ΣΥΝΟΛΙΚΕΣ ΕΙΣΦΟΡΕΣ:     ", Cell::Amount,  u"total_contr" },
};
// clang-format on

void registryLines(QString& page, const KeptHead& kept)
{
    LineOf(page, u"Α.Μ.Ε.: ", kept.ame, u"          Α.Μ.Ο.Ε.: ", kept.amoe, u"          Α.Φ.Μ.: ", kept.afm);
    // The 58 blanks put this label under the Α.Φ.Μ. label when ame and amoe have ten characters
    // each: 8 + 10 + 20 + 10 + 10 = 58.
    LineOf(page, BlankView(58), u"ΜΗΝΑΣ/ΕΤΟΣ: ", kept.periodFrom);
}

// Adds an empty line after the registry lines, which closingHead does not; a count of the lines on
// a page has to allow for the difference.
void continuation(QString& page, const KeptHead& kept, int p, int pages)
{
    PageHead(page, 69, p, pages);
    registryLines(page, kept);
    Empty(page);
}

// The total serves as the page number too, so this head belongs to the last page only.
void closingHead(QString& page, const KeptHead& kept, int pages)
{
    PageHead(page, 63, pages, pages);
    registryLines(page, kept);
}

// Must run before summaryPage, which takes the declaration type from kept and not from head.
void keepSummary(const StoredHead& head, KeptHead& kept)
{
    keep(head, kept);
    kept.typeCode = field(head, u"declare_type");
}

void summaryPage(QString& page, const StoredHead& head, const KeptHead& kept)
{
    // The two title lines come first, then the type, branch and employer texts. All five are plain
    // texts, so a swapped pair would still compile.
    SheetHead(page, Blanks(24) + QStringLiteral(u"ΣΥΝΟΔΕΥΤΙΚΟ ΕΝΤΥΠΟ Ξ.Ε.Λ. ΟΙΚΟΔΟΜΟΤΕΧΝΙΚΟΥ ΕΡΓΟΥ"),
        Blanks(23) + QStringLiteral(u"ΥΠΟΒΑΛΛΟΜΕΝΗΣ ΣΕ ΗΛΕΚΤΡΟΝΙΚΗ ΜΟΡΦΗ  (Δισκέτα ή CD)"),
        kept.typeCode + QLatin1Char(' ') + TypeWord(kept.typeCode),
        BranchCode(head.Field(QStringLiteral("vem_code"))) + QLatin1Char(' ') + field(head, u"vem_name"),
        EmployerText(head, QStringLiteral("emp_name")));
    Line(page, QStringLiteral(u"Δ/ΝΣΗ ΕΔΡΑΣ                ") + pair(head, u"emp_address", u"emp_num"));
    Line(page, QStringLiteral(u"ΕΡΓΟΔΟΤΗ:                  ") + pair(head, u"emp_zip_code", u"emp_city"));
    Empty(page);
    Line(page,
        QStringLiteral(u"ΕΙΔΟΣ ΕΡΓΟΥ:               ") + Vars::WrapLine(field(head, u"con_descr"), false));
    Empty(page);
    Line(page,
        QStringLiteral(u"Α.Μ.Ε.:  ") + kept.ame + QStringLiteral(u"        Α.Μ.Ο.Ε.: ") + kept.amoe
            + QStringLiteral(u"      Α.Φ.Μ.:  ") + kept.afm);
    Empty(page);
    Line(page, QStringLiteral(u"ΔΙΕΥΘΥΝΣΗ ΕΡΓΟΥ:           ") + pair(head, u"con_address", u"con_num"));
    // The 27 blanks equal the width of the label above, 16 characters and 11 blanks, so the zip
    // code stands under the street.
    Line(page, Blanks(27) + pair(head, u"con_zip_code", u"con_city"));
    Empty(page);
    Line(page, QStringLiteral(u"ΜΗΝΑΣ/ΕΤΟΣ:        ") + kept.periodFrom);
    Empty(page);
    Line(page, QStringLiteral(u"ΣΥΝΟΛΟ ΗΜΕΡΩΝ      "));
    // The totals of this sheet pass through NzZero first and the amounts then through
    // FormatAmount, whereas the full header uses Amount16 and Days8. A change to one format does
    // not reach the other.
    Line(page, QStringLiteral(u"ΑΠΑΣΧΟΛΗΣΗΣ:       ") + Vars::NzZero(head.Field(QStringLiteral("sum_days"))));
    Empty(page);
    Line(page, QStringLiteral(u"ΣΥΝΟΛΟ             "));
    Line(page,
        QStringLiteral(u"ΑΠΟΔΟΧΩΝ:          ")
            + Vars::FormatAmount(Vars::NzZero(head.Field(QStringLiteral("sum_salaries"))), 0, true));
    Empty(page);
    Line(page, QStringLiteral(u"ΣΥΝΟΛΟ             "));
    Line(page,
        QStringLiteral(u"ΕΙΣΦΟΡΩΝ:          ")
            + Vars::FormatAmount(Vars::NzZero(head.Field(QStringLiteral("sum_contr"))), 0, true));
    Empty(page, 2);
}

} // namespace

// Joins the employer and employee tables with the functions and row lines above, which are local
// to this file and reach the printing code through this object. The values are matched by
// position, so they must keep the order in which FullKind declares its members; several neighbours
// share a type, and exchanging them would go unnoticed by the compiler.
const FullKind kConstructionFull {
    u"XEL_CON_EMPLOYERS",
    u"XEL_CON_EMPLOYEES",
    u"insured_id,surname,wage_code",
    u"declare_type",
    Roads::Kind::Construction,
    keep,
    fullHeaderBlock,
    kRowBlock,
    u"\r\n",
    u"\r\n\r\n",
    continuation,
    closingHead,
    5,
    u"ΠΑΥΣΗ ΟΙΚΟΔΟΜΙΚΩΝ ΕΡΓΑΣΙΩΝ (Συμπληρώνεται μόνο όταν ο τύπος δήλωσης είναι 02:",
};

// Names the employers table but no employees table: the sheet is built from the stored head alone,
// totals included, and does not add up any rows.
const SummaryKind kConstructionSummary {
    u"XEL_CON_EMPLOYERS",
    Roads::Kind::Construction,
    keepSummary,
    summaryPage,
};

} // namespace Printouts
