/*
 * Describes the ordinary-business header window as constant tables and fills its month labels
 * after a load. The constructor hands kOrdinary to HeaderForm, which keeps a reference to it and
 * draws boxes, checks and table names from it. The tables are joined by box name alone: kRules and
 * AfterLoad find their boxes by the names in kFields, so a renamed box has to change in all three.
 * Row order in kFields is the column order of the save and the load, while the path of the Tab key
 * comes from the separate tab number.
 */
#include "header/VemForm1.h"

#include "platform/text/GreekLocale.h"
#include "platform/ui/TextBox.h"

namespace {

// R and L fill rightAligned, the fifth value of a kFields row. Rows are positional, so a value
// must keep the place of its member in HeaderField. The tab numbers walk the totals grid down its
// columns rather than in row order: Text14_1, Text15_1 and Text16_1 have 18, 19 and 20, Text14_2
// goes on with 21, and the three Text17 boxes close with 27 to 29. Boxes with tab 0 are the ones
// the program fills, and they are stored AsSet.
constexpr bool R = true; // right-aligned
constexpr bool L = false;

// The boxes in the column order of XEL_EMPLOYERS: the save writes them in this order and
// the load reads them in it (the type code before its word).
// clang-format off
const HeaderField kFields[] = {
    // box            caption                                     column                   max  align design tab sel stored           role              pad  line x  label box
    { u"Text1",       u"ΚΩΔΙΚΟΣ (1)",                             u"declaration_type",      2, L, u"",  0,  0, Stored::AsSet,   Role::TypeCode,   false, { 1, 570, 0, 24 } },
    { u"KodDescr",    u"ΠΕΡΙΓΡΑΦΗ",                               u"declaration_descr",    15, L, u"",  0,  0, Stored::AsSet,   Role::TypeWord,   false, { 1, 596, 0, 24 } },
    { u"Text2",       u"ΚΩΔΙΚΟΣ (2)",                             u"orgbra_branch_code",    3, R, u"",  1, 15, Stored::AsTyped, Role::Input,      false, { 3, 8, 95, 40 } },
    { u"Text3",       u"ΟΝΟΜΑΣΙΑ (3)",                            u"orgbra_branch_descr",  50, L, u"",  2, 50, Stored::Folded,  Role::Input,      false, { 3, 160, 90, 360 } },
    { u"Text4",       u"ΕΠΩΝΥΜΙΑ ΕΡΓΟΔΟΤΗ (4)",                   u"employer_name",        80, L, u"",  3, 80, Stored::Folded,  Role::Input,      false, { 4, 8, 160, 452 } },
    { u"Text5",       u"Α.Μ.Ε. (5)",                              u"emp_employer_id",      10, R, u"",  6, 15, Stored::AsTyped, Role::Input,      false, { 7, 8, 95, 100 } },
    { u"Text6",       u"Α.Φ.Μ.  (6)",                             u"taxation_number",       9, R, u"",  7, 15, Stored::AsTyped, Role::Input,      false, { 7, 230, 90, 90 } },
    { u"Text7",       u"ΟΔΟΣ (7)",                                u"address_street",       50, L, u"",  8, 50, Stored::Folded,  Role::Input,      false, { 9, 8, 95, 330 } },
    { u"Text8",       u"ΑΡΙΘΜΟΣ (8)",                             u"num",                  10, R, u"",  9, 50, Stored::Folded,  Role::Input,      false, { 9, 445, 90, 85 } },
    { u"Text9",       u"ΤΚ (9)",                                  u"zip_code",              5, R, u"", 10, 10, Stored::AsTyped, Role::Input,      false, { 10, 8, 95, 60 } },
    { u"Text10",      u"ΠΟΛΗ (10)",                               u"city",                 30, L, u"", 11, 50, Stored::Folded,  Role::Input,      false, { 10, 180, 80, 260 } },
    { u"Text11_1",    u"ΑΠΟ ΜΗΝΑ/ΕΤΟΣ (11)       (MM/EEEE)",      u"from_month",            2, R, u"",  0,  0, Stored::AsSet,   Role::Period,     false, { 11, 8, 190, 28 } },
    { u"Text11_2",    u"ΑΠΟ ΜΗΝΑ/ΕΤΟΣ (11)       (MM/EEEE)",      u"from_year",             4, R, u"",  0,  0, Stored::AsSet,   Role::Period,     false, { 11, 238, 0, 42 } },
    { u"Text12_1",    u"ΕΩΣ ΜΗΝΑ/ΕΤΟΣ (12)          (MM/EEEE)",   u"to_month",              2, R, u"",  0,  0, Stored::AsSet,   Role::Period,     false, { 11, 300, 198, 28 } },
    { u"Text12_2",    u"ΕΩΣ ΜΗΝΑ/ΕΤΟΣ (12)          (MM/EEEE)",   u"to_year",               4, R, u"",  0,  0, Stored::AsSet,   Role::Period,     false, { 11, 538, 0, 42 } },
    { u"Text14_1",    u"ΗΜΕΡΩΝ ΑΣΦΑΛΙΣΗΣ (14)",                   u"total_days1",           8, R, u"0", 18, -1, Stored::AsTyped, Role::Input,     false, { 14, 8, 160, 100 } },
    { u"Text14_2",    u"ΗΜΕΡΩΝ ΑΣΦΑΛΙΣΗΣ (14)",                   u"total_days2",           8, R, u"0", 21, -1, Stored::AsTyped, Role::Input,     false, { 14, 278, 0, 100 } },
    { u"Text14_3",    u"ΗΜΕΡΩΝ ΑΣΦΑΛΙΣΗΣ (14)",                   u"total_days3",           8, R, u"0", 24, -1, Stored::AsTyped, Role::Input,     false, { 14, 388, 0, 100 } },
    { u"Text17_1",    u"ΣΥΝΟΛΑ (17)",                             u"total_days",            8, R, u"0", 27, -1, Stored::AsTyped, Role::Input,     false, { 14, 498, 0, 122 } },
    { u"Text15_1",    u"ΑΠΟΔΟΧΩΝ* (15)",                          u"total_salaries1",      13, R, u"0", 19, -1, Stored::AsTyped, Role::Input,     false, { 15, 8, 160, 100 } },
    { u"Text15_2",    u"ΑΠΟΔΟΧΩΝ* (15)",                          u"total_salaries2",      13, R, u"0", 22, -1, Stored::AsTyped, Role::Input,     false, { 15, 278, 0, 100 } },
    { u"Text15_3",    u"ΑΠΟΔΟΧΩΝ* (15)",                          u"total_salaries3",      13, R, u"0", 25, -1, Stored::AsTyped, Role::Input,     false, { 15, 388, 0, 100 } },
    { u"Text17_2",    u"ΣΥΝΟΛΑ (17)",                             u"total_salaries",       13, R, u"0", 28, -1, Stored::AsTyped, Role::Input,     false, { 15, 498, 0, 122 } },
    { u"Text16_1",    u"ΚΑΤΑΒΛ. ΕΙΣΦΟΡΩΝ*(16)",                   u"total_contributions1", 13, R, u"0", 20, -1, Stored::AsTyped, Role::Input,     false, { 16, 8, 160, 100 } },
    { u"Text16_2",    u"ΚΑΤΑΒΛ. ΕΙΣΦΟΡΩΝ*(16)",                   u"total_contributions2", 13, R, u"0", 23, -1, Stored::AsTyped, Role::Input,     false, { 16, 278, 0, 100 } },
    { u"Text16_3",    u"ΚΑΤΑΒΛ. ΕΙΣΦΟΡΩΝ*(16)",                   u"total_contributions3", 13, R, u"0", 26, -1, Stored::AsTyped, Role::Input,     false, { 16, 388, 0, 100 } },
    { u"Text17_3",    u"ΣΥΝΟΛΑ (17)",                             u"total_contributions",  13, R, u"0", 29, -1, Stored::AsTyped, Role::Input,     false, { 16, 498, 0, 122 } },
    { u"Text13_1",    u"ΣΥΝΟΛΑ ΑΝΑ ΜΗΝΑ (13)",                    u"saldate1",              8, L, u"",  0,  0, Stored::AsSet,   Role::MonthLabel, false, { 13, 8, 160, 100 } },
    { u"Text13_2",    u"ΣΥΝΟΛΑ ΑΝΑ ΜΗΝΑ (13)",                    u"saldate2",              8, L, u"",  0,  0, Stored::AsSet,   Role::MonthLabel, false, { 13, 278, 0, 100 } },
    { u"Text13_3",    u"ΣΥΝΟΛΑ ΑΝΑ ΜΗΝΑ (13)",                    u"saldate3",              8, L, u"",  0,  0, Stored::AsSet,   Role::MonthLabel, false, { 13, 388, 0, 100 } },
    { u"FirstNmTxt",  u"ΟΝΟΜΑ",                                   u"emp_first_name",       30, L, u"",  4, 50, Stored::Folded,  Role::Input,      false, { 5, 8, 160, 230 } },
    { u"FatherNmTxt", u"ΟΝΟΜΑ ΠΑΤΡΟΣ",                            u"emp_father_name",      30, L, u"",  5, 50, Stored::Folded,  Role::Input,      false, { 6, 8, 160, 230 } },
    { u"FlDateTxt",   u"ΗΜ/ΝΙΑ ΥΠΟΒΟΛΗΣ ΔΗΛΩΣΗΣ",                 u"createfldate",          0, L, u"", 16, 10, Stored::Date,    Role::Date,       false, { 12, 8, 160, 80 } },
    { u"StopDateTxt", u"ΗΜ/ΝΙΑ ΔΙΑΚΟΠΗΣ ΕΡΓΑΣΙΩΝ",                u"stop_date",             0, L, u"", 17, 10, Stored::Date,    Role::Date,       false, { 12, 300, 155, 80 } },
};

// Line numbers here and in kFields share one grid, so a row moved there needs its caption moved
// too. The slashes sit in the gaps between month and year: Text11_1 starts at 8 with a caption of
// 190 and a box of 28, which ends at 226; Label24 takes 228 to 236 and Text11_2 starts at 238.
// Label26 heads the totals column at x 498, where the Text17 boxes have caption width 0 and so
// show no caption of their own.
const HeaderCaption kCaptions[] = {
    { u"Label22", u"ΥΠΟΚΑΤΑΣΤΗΜΑ ΒΕΜ ΥΠΟΒΟΛΗΣ",  2, 8, 300, true },
    { u"Label23", u"ΔΙΕΥΘΥΝΣΗ",                  8, 8, 300, true },
    { u"Label24", u"/",                         11, 228, 8, false },
    { u"Label25", u"/",                         11, 528, 8, false },
    { u"Label26", u"ΣΥΝΟΛΑ (17)",               13, 498, 122, false },
};

// The kind's own rules; both windows run the shared rules of the branch and the employer
// before them and those of the two dates after them.
const HeaderRule kRules[] = {
    { u"Text5",       Check::Integer,          u"A.M.E.", 10, true, OnFail::Select },
    { u"Text6",       Check::Integer,          u"A.Φ.Μ.", 9, true, OnFail::Select },
    { u"Text7",       Check::Required,         u"ΠΡΟΣΟΧΗ!! Το πεδίο 'ΟΔΟΣ' πρέπει να συμπληρωθεί.", 0, false, OnFail::Focus },
    { u"Text9",       Check::Integer,          u"T.K.", 5, true, OnFail::Focus },
    { u"Text10",      Check::Required,         u"ΠΡΟΣΟΧΗ!! Το πέδιο 'ΠΟΛΗ' πρέπει να συμπληρωθεί.", 0, false, OnFail::Focus },
    { u"Text14_1",    Check::Integer,          u"ΗΜΕΡΩΝ ΑΣΦΑΛΙΣΗΣ", 8, false, OnFail::Select },
    { u"Text15_1",    Check::Amount,           u"ΑΠΟΔΟΧΩΝ", 10, false, OnFail::Select },
    { u"Text16_1",    Check::Amount,           u"ΚΑΤΑΒΛ. ΕΙΣΦΟΡΩΝ", 10, false, OnFail::Select },
    { u"Text17_1",    Check::Integer,          u"ΣΥΝΟΛΑ ΗΜΕΡΩΝ ΑΣΦΑΛΙΣΗΣ", 8, false, OnFail::Select },
    { u"Text14_2",    Check::Integer,          u"ΗΜΕΡΩΝ ΑΣΦΑΛΙΣΗΣ", 8, false, OnFail::Select },
    { u"Text15_2",    Check::Amount,           u"ΑΠΟΔΟΧΩΝ", 10, false, OnFail::Select },
    { u"Text16_2",    Check::Amount,           u"ΚΑΤΑΒΛ. ΕΙΣΦΟΡΩΝ", 10, false, OnFail::Select },
    { u"Text17_2",    Check::Amount,           u"ΣΥΝΟΛΑ ΑΠΟΔΟΧΩΝ", 10, false, OnFail::Select },
    { u"Text14_3",    Check::Integer,          u"ΗΜΕΡΩΝ ΑΣΦΑΛΙΣΗΣ", 8, false, OnFail::Select },
    { u"Text15_3",    Check::Amount,           u"ΑΠΟΔΟΧΩΝ", 10, false, OnFail::Select },
    { u"Text16_3",    Check::Amount,           u"ΚΑΤΑΒΛ. ΕΙΣΦΟΡΩΝ", 10, false, OnFail::Select },
    { u"Text17_3",    Check::Amount,           u"ΣΥΝΟΛΑ ΚΑΤΑΒΛ. ΕΙΣΦΟΡΩΝ", 10, false, OnFail::Select },
};
// clang-format on

const HeaderKind kOrdinary = {
    u"VemForm1",
    u"ΞΕΛΙΚΗ ΔΗΛΩΣΗ ΚΟΙΝΩΝ ΕΠΙΧΕΙΡΗΣΕΩΝ",
    100,
    500,
    9690,
    8505,
    u"XEL_EMPLOYERS",
    u"XelInsert",
    Roads::Kind::Ordinary,
    u"Επιστροφή",
    u"ΕΙΣΑΓΩΓΗ ΣΤΟΙΧΕΙΩΝ ΕΡΓΟΔΟΤΩΝ",
    { u"Label30", u"Label31", u"Label32" },
    { u" 01 ΚΑΝΟΝΙΚΗ", u"  02 ΕΚΤΑΚΤΗ", u"  03 ΕΠΑΝΥΠΟΒΟΛΗ" },
    true,
    u"ΕΙΣΑΓΩΓΗ ΣΤΟΙΧΕΙΩΝ ΕΡΓΟΔΟΤΗ",
    false,
    false,
    true,
    u"XEL_EMPLOYEES",
    u"XEL_TEMP_EMPLOYEES",
    true,
    kFields,
    kRules,
    kCaptions,
    25,
    25,
    6,
};

} // namespace

// Gives callers the same description that the window itself runs on. Its switches make a load skip
// a box whose stored value can't be put in and go on with the rest, show a failed save by its
// description alone, and bring the normal pointer back only after the success box. In kOrdinary
// these are neighbouring bare bool values, so two of them swapped would still compile and change
// the behaviour silently.
const HeaderKind& OrdinaryHeaderKind()
{
    // The object has static storage, so the reference outlives every window. Its spans point into
    // the arrays above; a copy of the struct would still share them.
    return kOrdinary;
}

// The base stores the reference and not a copy, which is why a static description is passed and
// never a temporary. While the base constructor runs, a call to AfterLoad would not reach the
// override below, so the month labels depend on a load that happens after construction.
VemForm1::VemForm1(QWidget* parent)
    : HeaderForm(kOrdinary, parent)
{
}

// Works on the text already in the period boxes, so they must be filled first. A period from
// 01/2004 to 03/2004 gives 01/2004, 02/2004 and 03/2004; one from 05/2004 to 05/2004 gives 05/2004
// and two empty labels.
void VemForm1::AfterLoad()
{
    // Box returns nullptr for an unknown name and the results are used unchecked, so these names
    // must stay in kFields.
    const QString fromMonth = Box(u"Text11_1")->text();
    const QString fromYear = Box(u"Text11_2")->text();
    const QString toMonth = Box(u"Text12_1")->text();
    Box(u"Text13_1")->setText(fromMonth + QLatin1Char('/') + fromYear);
    // The months are compared as numbers, so a leading zero in one box only doesn't turn a single
    // month into a quarter.
    if (GreekLocale::Val(toMonth) != GreekLocale::Val(fromMonth)) {
        // A quarter: the middle month follows the first, the last is the end of the period.
        const int middle = static_cast<int>(GreekLocale::Val(fromMonth)) + 1;
        // The number is padded to two places with zeros to match the MM/EEEE form: from month 04
        // gives 5 and then "05", while 10 gives "11". The year is that of the start of the period.
        Box(u"Text13_2")
            ->setText(
                QStringLiteral("%1").arg(middle, 2, 10, QLatin1Char('0')) + QLatin1Char('/') + fromYear);
        // The last label takes month and year from the end boxes instead of counting on from the
        // first month.
        Box(u"Text13_3")->setText(toMonth + QLatin1Char('/') + Box(u"Text12_2")->text());
    } else {
        // Labels of an earlier quarter would otherwise stay on the screen, and the save would
        // write them to saldate2 and saldate3.
        Box(u"Text13_2")->clear();
        Box(u"Text13_3")->clear();
    }
}
