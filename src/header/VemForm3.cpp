/*
 * Describes the header window of construction declarations entirely as constant tables, which the
 * constructor passes to the shared HeaderForm code. The period is a single month, held in Text17_1
 * and Text17_2, so there are no month labels to compute and no end-of-period boxes. Box names are
 * not interchangeable with the ordinary kind: Text5 is the employer's street here but the
 * employer's A.M.E. there, so code that looks up a numbered box must know which kind it serves. As
 * kRules refers to boxes by name, a rename in kFields has to be repeated there.
 */
#include "header/VemForm3.h"

namespace {

// Every box of the construction head is left-aligned.
constexpr bool L = false;

// The boxes in the column order of XEL_CON_EMPLOYERS: the save writes them in this order and
// the load reads them in it.
// clang-format off
const HeaderField kFields[] = {
    // box            caption                                  column            max  align design tab sel stored           role            pad   line x  label box
    { u"Text1",       u"ΚΩΔΙΚΟΣ (1)",                          u"declare_type",    2, L, u"",   0,   0, Stored::AsSet,   Role::TypeCode, false, { 1, 590, 0, 24 } },
    { u"Text2",       u"ΚΩΔΙΚΟΣ (2)",                          u"vem_code",        3, L, u"",   1,  15, Stored::AsTyped, Role::Input,    true,  { 3, 8, 95, 40 } },
    { u"Text3",       u"ΟΝΟΜΑΣΙΑ (3)",                         u"vem_name",       50, L, u"",   2,  50, Stored::Folded,  Role::Input,    false, { 3, 160, 90, 350 } },
    { u"Text4",       u"ΕΠΩΝΥΜΙΑ ΕΡΓΟΔΟΤΗ (4)",                u"emp_name",       80, L, u"",   3,  80, Stored::Folded,  Role::Input,    false, { 4, 8, 160, 430 } },
    { u"Text5",       u"ΟΔΟΣ (5)",                             u"emp_address",    50, L, u"",   6,  50, Stored::Folded,  Role::Input,    false, { 8, 8, 95, 330 } },
    { u"Text6",       u"ΑΡΙΘΜΟΣ (6)",                          u"emp_num",        10, L, u"",   7,  15, Stored::Folded,  Role::Input,    false, { 8, 445, 90, 70 } },
    { u"Text7",       u"ΤΚ (7)",                               u"emp_zip_code",    5, L, u"",   8,  50, Stored::AsTyped, Role::Input,    false, { 9, 8, 95, 60 } },
    { u"Text8",       u"ΠΟΛΗ (8)",                             u"emp_city",       30, L, u"",   9,  50, Stored::Folded,  Role::Input,    false, { 9, 180, 80, 260 } },
    { u"Text9",       u"ΕΙΔΟΣ ΕΡΓΟΥ(9)",                       u"con_descr",     100, L, u"",  10, 100, Stored::Folded,  Role::Input,    false, { 10, 8, 95, 495 } },
    { u"Text10",      u"Α.Μ.Ε. (10)",                          u"ame",            10, L, u"",  11,  15, Stored::AsTyped, Role::Input,    false, { 11, 8, 95, 100 } },
    { u"Text11",      u"Α.Μ.Ο.Ε  (11)",                        u"amoe",           10, L, u"",  12,  15, Stored::AsTyped, Role::Input,    false, { 11, 215, 90, 100 } },
    { u"Text12",      u"Α.Φ.Μ.  (12)",                         u"afm",             9, L, u"",  13,  15, Stored::AsTyped, Role::Input,    false, { 11, 420, 90, 90 } },
    { u"Text13",      u"ΟΔΟΣ (13)",                            u"con_address",    50, L, u"",  14,  50, Stored::Folded,  Role::Input,    false, { 13, 8, 95, 330 } },
    { u"Text14",      u"ΑΡΙΘΜΟΣ (14)",                         u"con_num",        10, L, u"",  15,  15, Stored::Folded,  Role::Input,    false, { 13, 445, 90, 70 } },
    { u"Text15",      u"ΤΚ (15)",                              u"con_zip_code",    5, L, u"",  16,  15, Stored::AsTyped, Role::Input,    false, { 14, 8, 95, 60 } },
    { u"Text16",      u"ΠΟΛΗ (16)",                            u"con_city",       30, L, u"",  17,  50, Stored::Folded,  Role::Input,    false, { 14, 180, 80, 260 } },
    { u"Text17_1",    u"ΜΗΝΑΣ/ΕΤΟΣ (17)       (MM/EEEE)",      u"from_month",      2, L, u"",   0,   0, Stored::AsSet,   Role::Period,   false, { 15, 8, 185, 26 } },
    { u"Text17_2",    u"ΜΗΝΑΣ/ΕΤΟΣ (17)       (MM/EEEE)",      u"from_year",       4, L, u"",   0,   0, Stored::AsSet,   Role::Period,   false, { 15, 229, 0, 38 } },
    { u"Text18",      u"ΑΠΟΔΟΧΩΝ* (18)",                       u"sum_salaries",   13, L, u"0", 22,  15, Stored::AsTyped, Role::Input,    false, { 18, 8, 150, 120 } },
    { u"Text19",      u"ΗΜΕΡΩΝ ΑΠΑΣΧΟΛΗΣΗΣ (19)",              u"sum_days",        8, L, u"0", 23,  15, Stored::AsTyped, Role::Input,    false, { 18, 300, 170, 100 } },
    { u"Text20",      u"ΕΙΣΦΟΡΩΝ  (20)",                       u"sum_contr",      13, L, u"0", 24,  15, Stored::AsTyped, Role::Input,    false, { 19, 8, 150, 120 } },
    { u"FirstNmTxt",  u"ΟΝΟΜΑ",                                u"emp_first_name", 30, L, u"",   4,  50, Stored::Folded,  Role::Input,    false, { 5, 8, 160, 230 } },
    { u"FatherNmTxt", u"ΟΝΟΜΑ ΠΑΤΡΟΣ",                         u"emp_father_name",30, L, u"",   5,  50, Stored::Folded,  Role::Input,    false, { 6, 8, 160, 230 } },
    { u"FlDateTxt",   u"ΗΜ/ΝΙΑ ΥΠΟΒΟΛΗΣ ΔΗΛΩΣΗΣ",              u"createfldate",    0, L, u"",  20,  10, Stored::Date,    Role::Date,     false, { 16, 8, 160, 76 } },
    { u"StopDateTxt", u"ΗΜ/ΝΙΑ ΔΙΑΚΟΠΗΣ ΕΡΓΑΣΙΩΝ",             u"stop_date",       0, L, u"",  21,  10, Stored::Date,    Role::Date,     false, { 16, 300, 170, 76 } },
};

const HeaderCaption kCaptions[] = {
    { u"Label22", u"ΥΠΟΚΑΤΑΣΤΗΜΑ ΒΕΜ ΥΠΟΒΟΛΗΣ",  2, 8, 300, true },
    { u"Label23", u"ΔΙΕΥΘΥΝΣΗ ΕΔΡΑΣ ΕΡΓΟΔΟΤΗ",   7, 8, 300, true },
    { u"Label24", u"ΔΙΕΥΘΥΝΣΗ ΕΡΓΟΥ",           12, 8, 300, true },
    { u"Label25", u"/",                         15, 221, 8, false },
    { u"Label26", u"ΣΥΝΟΛΑ ΞΕΛ",                17, 8, 300, true },
};

// The kind's own rules; both windows run the shared rules of the branch and the employer
// before them and those of the two dates after them.
const HeaderRule kRules[] = {
    { u"Text5",       Check::Required,         u"ΠΡΟΣΟΧΗ!! Το πεδίο 'ΟΔΟΣ' πρέπει να συμπληρωθεί.", 0, false, OnFail::Focus },
    { u"Text7",       Check::Integer,          u"T.K.", 5, true, OnFail::Focus },
    { u"Text8",       Check::Required,         u"ΠΡΟΣΟΧΗ!! Το πεδίο 'ΠΟΛΗ' πρέπει να συμπληρωθεί.", 0, false, OnFail::Focus },
    { u"Text9",       Check::Required,         u"ΠΡΟΣΟΧΗ!! Το πεδίο 'ΕΙΔΟΣ ΕΡΓΟΥ' πρέπει να συμπληρωθεί.", 0, false, OnFail::Focus },
    { u"Text10",      Check::IntegerIfFilled,  u"A.M.E.", 10, true, OnFail::Select },
    { u"Text11",      Check::Integer,          u"A.M.O.E.", 10, true, OnFail::Select },
    { u"Text12",      Check::Integer,          u"A.Φ.Μ.", 9, true, OnFail::Select },
    { u"Text13",      Check::Required,         u"ΠΡΟΣΟΧΗ!! Το πεδίο 'ΟΔΟΣ' πρέπει να συμπληρωθεί.", 0, false, OnFail::Focus },
    { u"Text15",      Check::Integer,          u"T.K.", 5, true, OnFail::Focus },
    { u"Text16",      Check::Required,         u"ΠΡΟΣΟΧΗ!! Το πέδιο 'ΠΟΛΗ' πρέπει να συμπληρωθεί.", 0, false, OnFail::Focus },
    { u"Text18",      Check::Amount,           u"ΑΠΟΔΟΧΩΝ", 10, false, OnFail::Select },
    { u"Text19",      Check::Integer,          u"ΗΜΕΡΩΝ ΑΠΑΣΧΟΛΗΣΗΣ", 8, false, OnFail::Select },
    { u"Text20",      Check::Amount,           u"ΕΙΣΦΟΡΩΝ", 10, false, OnFail::Select },
};
// clang-format on

const HeaderKind kConstruction = {
    u"VemForm3",
    u"ΞΕΛΙΚΗ ΔΗΛΩΣΗ ΟΙΚΟΔΟΜΟΤΕΧΝΙΚΟΥ ΕΡΓΟΥ",
    10,
    500,
    9525,
    8415,
    u"XEL_CON_EMPLOYERS",
    u"XelConInsert",
    Roads::Kind::Construction,
    u"Έξοδος",
    u"ΕΙΣΑΓΩΓΗ ΣΤΟΙΧΕΙΩΝ ΕΡΓΑΔΟΤΩΝ",
    { u"Label33", u"Label34", u"Label4" },
    { u" 01 ΚΑΝΟΝΙΚΗ", u"02 ΕΚΤΑΚΤΗ", u" 03 ΕΠΑΝΥΠΟΒΟΛΗ" },
    false,
    u"",
    true,
    true,
    false,
    u"XEL_CON_EMPLOYEES",
    u"XEL_CON_TEMP_EMPLOYEES",
    false,
    kFields,
    kRules,
    kCaptions,
    23,
    17,
    6,
};

} // namespace

// Gives access to the description behind the construction window. It differs from the ordinary
// kind in behaviour as well as layout: a stored value that can't be put into its box stops the
// load as a failed read, a failed save shows code and description, and the normal pointer returns
// before the success box. The copy leaves empty daily wages as they are, and there is no word box
// beside the type code. The rules differ too: A.M.E. in Text10 may stay blank, but once filled it
// must pass the ten-digit check.
const HeaderKind& ConstructionHeaderKind()
{
    // Returned by reference to an object of static storage, so callers may keep it for the whole
    // run. The field, rule and caption spans inside it refer to the arrays of this file and own
    // nothing.
    return kConstruction;
}

// HeaderForm holds on to the reference for the life of the window, so the argument must be the
// static description. Nothing is set up here beyond that choice: boxes, rules and table names
// follow from kConstruction, and a change to the window belongs in the tables above.
VemForm3::VemForm3(QWidget* parent)
    : HeaderForm(kConstruction, parent)
{
}
