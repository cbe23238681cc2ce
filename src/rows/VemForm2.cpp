/*
 * Describes the rows window over the table XEL_EMPLOYEES as constant tables and hands them to
 * RowsForm, which does the work. A value typed in a box is first tested by the entries of kRules,
 * then written to its column in the form that the field's stored setting names, and later shown
 * again through its shown setting. A surname, for instance, must be filled and pass the digit
 * check, is stored trimmed and in capitals without accents, and comes back trimmed. The tables
 * refer to boxes by name, so a box renamed in kFields must be renamed in kRules and kOrdinary as
 * well.
 */
#include "rows/VemForm2.h"

namespace {

using namespace RowsTable;

// The order of the items matters: the first is stored as "1" and the second as "0", so swapping
// them would reverse the meaning of stored rows. Because the boxes also take typed text, kRules
// needs a ChoiceItem test for both of them: "ναι" becomes "ΝΑΙ" in capitals, passes and is stored
// as "1", while " ΝΑΙ" with a leading blank fails, since that test does not trim. Without the
// test, a mistyped word would be stored as "0".
const Choice kYesNo = { { u"ΝΑΙ", u"ΟΧΙ" }, true };

// The boxes in tab order, which is the column order of XEL_EMPLOYEES after id and row_num.
// clang-format off
const RowField kFields[] = {
    // box        kind caption                                          column                 max design sel stored shown choice    line  x  label box
    { u"Text18_1", T, u"ΑΡ.ΠΑΡΑΡΤ. / Κ.Α.Δ (18)",                       u"emp_branch_id",        4, u"",  15, Typed, Trim, nullptr, { 0, 8, 138, 44 } },
    { u"Text18_2", T, u"ΑΡ.ΠΑΡΑΡΤ. / Κ.Α.Δ (18)",                       u"kad",                  4, u"",  15, Typed, Trim, nullptr, { 0, 202, 0, 44 } },
    { u"Text19",   T, u"ΑΡΙΘΜ.ΜΗΤΡΩΟΥΜ.ΑΣΦ. (19)",                      u"insured_id",           9, u"",  15, Typed, Trim, nullptr, { 0, 280, 168, 84 } },
    { u"Text20",   T, u"Α.Μ.Κ.Α (20)",                                  u"amka",                11, u"",  15, Typed, Trim, nullptr, { 1, 8, 140, 100 } },
    { u"Text21",   T, u"ΕΠΩΝΥΜΟ (21)",                                  u"surname",             50, u"",  50, Folded, Trim, nullptr, { 2, 8, 140, 380 } },
    { u"Text22",   T, u"ΟΝΟΜΑ (22)",                                    u"name",                30, u"",  50, Folded, Trim, nullptr, { 3, 8, 140, 380 } },
    { u"Text23",   T, u"ΟΝ. ΠΑΤΡΟΣ  (23)",                              u"father_name",         30, u"",  50, Folded, Trim, nullptr, { 4, 8, 140, 380 } },
    { u"Text24",   T, u"ΟΝ. ΜΗΤΡΟΣ (24)",                               u"mother_name",         30, u"",  50, Folded, Trim, nullptr, { 5, 8, 140, 380 } },
    { u"Text25",   D, u"ΗΜ/ΝΙΑ ΓΕΝΝΗΣΗΣ (25)        (ΗΗ/ΜΜ/ΕΕΕΕ)  ",     u"birth_date",           0, u"",  15, Dated, Date, nullptr, { 6, 8, 246, 72 } },
    { u"Text26",   T, u"Α.Φ.Μ. (26)",                                   u"taxation_id",          9, u"",  15, Typed, Trim, nullptr, { 7, 8, 140, 84 } },
    { u"Text27",   C, u"ΠΛΗΡΕΣ ΩΡΑΡΙΟ (27)",                            u"full_day",             0, u"",   0, Code,  Item, &kYesNo, { 8, 8, 140, 60 } },
    { u"Text28",   C, u"ΟΛΕΣ ΕΡΓΑΣΙΜΕΣ (28)",                           u"all_days",             0, u"",   0, Code,  Item, &kYesNo, { 8, 232, 128, 60 } },
    { u"Text29",   T, u"ΚΥΡΙΑΚΕΣ (29)",                                 u"sundays_sum",          1, u"",  15, Typed, Trim, nullptr, { 8, 450, 86, 28 } },
    { u"Text30",   T, u"ΚΩΔΙΚΟΣ ΕΙΔΙΚΟΤΗΤΑΣ (30)",                      u"insur_categ_code",     6, u"",  15, Typed, Trim, nullptr, { 9, 8, 160, 56 } },
    { u"Text31",   T, u"ΕΙΔ. ΠΕΡΙΠΤ. ΑΣΦΑΛ. (31)",                      u"special_insur_code",   2, u"",  15, Typed, Trim, nullptr, { 9, 232, 147, 28 } },
    { u"Text32",   T, u"ΠΑΚΕΤΟ ΚΑΛΥΨΗΣ (32)",                           u"covcod_cover_code",    4, u"",  15, Typed, Trim, nullptr, { 9, 450, 136, 44 } },
    { u"Text33_1", T, u"ΜΙΣΘΟΛ. ΠΕΡΙΟΔΟΣ (33)           MM/EEEE",       u"sal_month",            2, u"",  15, Typed, Trim, nullptr, { 10, 6, 142, 24 } },
    { u"Text33_2", T, u"ΜΙΣΘΟΛ. ΠΕΡΙΟΔΟΣ (33)           MM/EEEE",       u"sal_year",             4, u"",  15, Typed, Trim, nullptr, { 10, 182, 0, 38 } },
    { u"Text34",   D, u"ΑΠΟ ΗΜ/ΝΙΑ ΑΠΑΣΧ. (34)          HH/MM/EEEE",     u"sal_from",             0, u"",  15, Dated, Date, nullptr, { 10, 226, 147, 72 } },
    { u"Text35",   D, u"ΕΩΣ ΗΜ/ΝΙΑ ΑΠΑΣΧ.(35)           HH/MM/EEEE",     u"sal_to",               0, u"",  15, Dated, Date, nullptr, { 10, 451, 141, 72 } },
    { u"Text36",   T, u"ΤΥΠΟΣ ΑΠΟΔΟΧΩΝ (36)",                           u"wage_code",            2, u"",  15, Typed, Trim, nullptr, { 11, 8, 140, 28 } },
    { u"Text37",   T, u"ΗΜΕΡΕΣ ΑΣΦΑΛΙΣΗΣ (37)",                         u"insurance_days",       3, u"",  15, Typed, Trim, nullptr, { 11, 232, 146, 36 } },
    { u"Text38",   T, u"ΗΜΕΡΟΜΙΣΘΙΟ (38)",                              u"daily_wages",         11, u"",  15, Typed, Trim, nullptr, { 11, 450, 114, 90 } },
    { u"Text39",   T, u"ΑΠΟΔΟΧΕΣ (39)",                                 u"salary",              11, u"0", 15, Typed, Trim, nullptr, { 12, 8, 171, 100 } },
    { u"Text40",   T, u"ΕΙΣΦΟΡΕΣ ΑΣΦΑΛΙΣΜ.* (40)",                      u"insured_contr",       11, u"0", 15, Typed, Trim, nullptr, { 12, 320, 160, 100 } },
    { u"Text41",   T, u"ΕΙΣΦΟΡΕΣ ΕΡΓΟΔΟΤΗ*  (41)",                      u"employer_contr",      11, u"0", 15, Typed, Trim, nullptr, { 13, 8, 171, 100 } },
    { u"Text42",   T, u"ΣΥΝΟΛΙΚΕΣ ΕΙΣΦΟΡΕΣ  (42)",                      u"total_contr",         11, u"0", 15, Typed, Trim, nullptr, { 13, 320, 160, 100 } },
    { u"Text43",   T, u"ΕΠΙΔΟΤ. ΑΣΦΑΛ.(ΠΟΣΟ)* (43)",                    u"subsidy_amount",      11, u"0", 15, Typed, Trim, nullptr, { 14, 8, 171, 100 } },
    { u"Text44",   T, u"ΕΠΙΔΟΤ. ΕΡΓΟΔ.(%) (44)",                        u"emp_subsidy_percent",  6, u"0", 15, Typed, Trim, nullptr, { 14, 320, 160, 100 } },
    { u"Text45",   T, u"ΕΠΙΔΟΤ. ΕΡΓΟΔ.(ΠΟΣΟ)* (45)",                    u"emp_subsidy_amount",  11, u"0", 15, Typed, Trim, nullptr, { 15, 8, 171, 100 } },
    { u"Text46",   T, u"ΚΑΤΑΒΛ. ΕΙΣΦΟΡΕΣ (46)",                         u"payed_contr",         12, u"0", 15, Typed, Trim, nullptr, { 15, 320, 160, 100 } },
};

const RowCaption kCaptions[] = {
    { u"Label18", u"/", 0, 192, 8 },
    { u"Label33", u"/", 10, 174, 8 },
};

// Order matters, since later rules build on earlier ones. For the month, "7" fails Shorter, "13"
// passes it but fails MonthValue, and "07" passes both. PayPeriod comes after the tests of both
// boxes because it joins year and month, as in "200507". Text19, Text20, Text31 and Text38 may
// stay empty through their IfFilled tests, and the dates Text34 and Text35 through DateIfTyped;
// Text25 has DateRequired ahead of it and may not. The amounts Text39 to Text46 are tested even
// when empty, and their design text is "0". A Required rule mostly just sets the focus, as an
// empty box has nothing to select.
const RowRule kRules[] = {
    { u"Text18_1", Int,   u"ΑΡ.ΠΑΡΑΡΤ.", 4, true, 4 },
    { u"Text18_2", Int,   u"ΚΑΔ", 4, true, 4 },
    { u"Text19",   IntIf, u"ΑΡΙΘΜ. ΜΗΤΡΩΟΥ ΑΣΦ.", 9, true, 9 },
    { u"Text20",   IntIf, u"A.M.K.A", 11, true, 11 },
    { u"Text21",   Req,   u"ΠΡΟΣΟΧΗ!! Το πεδίο 'ΕΠΩΝΥΜΟ' πρέπει να συμπληρωθεί.", 0, false, N },
    { u"Text21",   NoDig, u"ΕΠΩΝΥΜΟ", 0, false, 50 },
    { u"Text22",   Req,   u"ΠΡΟΣΟΧΗ!! Το πεδίο 'ΟΝΟΜΑ' πρέπει να συμπληρωθεί.", 0, false, N },
    { u"Text22",   NoDig, u"ΟΝΟΜΑ", 0, false, 50 },
    { u"Text23",   Req,   u"ΠΡΟΣΟΧΗ!! Το πεδίο 'ΟΝ.ΠΑΤΡΟΣ' πρέπει να συμπληρωθεί.", 0, false, N },
    { u"Text23",   NoDig, u"ΟΝ.ΠΑΤΡΟΣ", 0, false, 50 },
    { u"Text24",   Req,   u"ΠΡΟΣΟΧΗ!! Το πεδίο 'ΟΝ.ΜΗΤΡΟΣ' πρέπει να συμπληρωθεί.", 0, false, N },
    { u"Text24",   NoDig, u"ΟΝ.ΜΗΤΡΟΣ", 0, false, 50 },
    { u"Text25",   RowCheck::DateRequired, u"ΠΡΟΣΟΧΗ!! Το πεδίο 'ΗΜ/ΝΙΑ ΓΕΝΝΗΣΗΣ' πρέπει να συμπληρωθεί.", 0, false, N },
    { u"Text25",   RowCheck::DateIfTyped,  u"ΗΜ/ΝΙΑ ΓΕΝΝΗΣΗΣ", 0, false, W },
    { u"Text26",   Int,   u"Α.Φ.Μ.", 9, true, W },
    { u"Text27",   Req,   u"ΠΡΟΣΟΧΗ!! Το πεδίο 'ΠΛΗΡΕΣ ΩΡΑΡΙΟ' πρέπει να συμπληρωθεί", 0, false, W },
    { u"Text27",   RowCheck::ChoiceItem, u"ΠΡΟΣΟΧΗ!! Το πεδίο 'ΠΛΗΡΕΣ ΩΡΑΡΙΟ' πρέπει να είναι 'ΝΑΙ' ή 'ΟΧΙ'", 0, false, W },
    { u"Text28",   Req,   u"ΠΡΟΣΟΧΗ!! Το πεδίο 'ΟΛΕΣ ΕΡΓΑΣΙΜΕΣ' πρέπει να συμπληρωθεί", 0, false, W },
    { u"Text28",   RowCheck::ChoiceItem, u"ΠΡΟΣΟΧΗ!! Το πεδίο 'ΟΛΕΣ ΕΡΓΑΣΙΜΕΣ' πρέπει να είναι 'ΝΑΙ' ή 'ΟΧΙ'", 0, false, W },
    { u"Text29",   Int,   u"ΚΥΡΙΑΚΕΣ", 1, true, W },
    { u"Text30",   Int,   u"ΚΩΔΙΚΟΣ ΕΙΔΙΚΟΤΗΤΑΣ", 6, false, W },
    { u"Text31",   IntIf, u"ΕΙΔ. ΠΕΡΙΠΤ. ΑΣΦ.", 2, false, W },
    { u"Text32",   Int,   u"ΠΑΚΕΤΟ ΚΑΛΥΨΗΣ", 4, false, W },
    { u"Text33_1", Req,   u"ΠΡΟΣΟΧΗ!! Ο μήνας περιόδου πρέπει να συμπληρωθεί.", 0, false, N },
    { u"Text33_1", RowCheck::Shorter,    u"ΠΡΟΣΟΧΗ!! Ο μήνας περιόδου πρέπει να έχει δύο ψηφία .", 2, false, 2 },
    { u"Text33_1", RowCheck::MonthValue, u"ΠΡΟΣΟΧΗ!! Ο μήνας περιόδου δεν είναι σωστός.", 0, false, 2 },
    { u"Text33_2", Req,   u"ΠΡΟΣΟΧΗ!! To έτος περιόδου πρέπει να συμπληρωθεί", 0, false, N },
    { u"Text33_2", RowCheck::NotNumeric, u"ΠΡΟΣΟΧΗ!! To έτος περιόδου πρέπει να είναι αριθμός.", 0, false, 4 },
    { u"Text33_2", RowCheck::Shorter,    u"ΠΡΟΣΟΧΗ!! To έτος περιόδου πρέπει να έχει τέσσερα ψηφία.", 4, false, 4 },
    { u"Text33_1", RowCheck::PayPeriod,  u"ΠΡΟΣΟΧΗ!! Η 'ΜΙΣΘΟΛΟΓΙΚΗ ΠΕΡΙΟΔΟΣ' δεν είναι σωστή.", 0, false, N, u"Text33_2" },
    { u"Text34",   RowCheck::DateIfTyped, u"ΑΠΟ ΗΜ/ΝΙΑ ΑΠΑΣΧΟΛΗΣΗΣ", 0, false, W },
    { u"Text35",   RowCheck::DateIfTyped, u"ΕΩΣ ΗΜ/ΝΙΑ ΑΠΑΣΧΟΛΗΣΗΣ", 0, false, W },
    { u"Text36",   Int,   u"ΤΥΠΟΣ ΑΠΟΔΟΧΩΝ", 2, false, W },
    { u"Text37",   Int,   u"ΗΜΕΡΕΣ ΑΣΦΑΛΙΣΗΣ", 3, false, W },
    { u"Text38",   AmtIf, u"ΗΜΕΡΟΜΙΣΘΙΟ", 8, false, W },
    { u"Text39",   Amt,   u"ΑΠΟΔΟΧΕΣ", 8, false, W },
    { u"Text40",   Amt,   u"ΕΙΣΦΟΡΕΣ ΑΣΦΑΛΙΣΜ.", 8, false, W },
    { u"Text41",   Amt,   u"ΕΙΣΦΟΡΕΣ ΕΡΓΟΔΟΤΗ.", 8, false, W },
    { u"Text42",   Amt,   u"ΣΥΝΟΛΙΚΕΣ ΕΙΣΦΟΡΕΣ", 9, false, W },
    { u"Text43",   Amt,   u"ΕΠΙΔΟΤ. ΑΣΦΑΛ.(ΠΟΣΟ)", 8, false, W },
    { u"Text44",   Amt,   u"ΕΠΙΔΟΤ. ΕΡΓΟΔ.(%)", 3, false, W },
    { u"Text45",   Amt,   u"ΕΠΙΔΟΤ. ΕΡΓΟΔ.(ΠΟΣΟ)", 8, false, W },
    { u"Text46",   Amt,   u"ΚΑΤΑΒΛ. ΕΙΣΦΟΡΕΣ", 9, false, W },
};
// clang-format on

const RowsKind kOrdinary = {
    u"VemForm2",
    u"ΞΕΛΙΚΗ ΔΗΛΩΣΗ ΚΟΙΝΩΝ ΕΠΙΧΕΙΡΗΣΕΩΝ",
    u"XEL_EMPLOYEES",
    u"insured_id,surname,sal_month,wage_code",
    u"Text18_1",
    u"Text19",
    Roads::Kind::Ordinary,
    u"ΠΡΟΣΟΧΗ!!Η έγγραφη δεν μπορεί να διαγραφεί",
    false,
    kFields,
    kRules,
    kCaptions,
    26,
    10,
    6,
};

} // namespace

// Gives other code the same description that VemForm2 uses. The reference stays valid for the
// whole run, because kOrdinary and the tables that its spans point into have static storage.
const RowsKind& OrdinaryRowsKind()
{
    return kOrdinary;
}

// The base class keeps a reference to the description, not a copy, so it must be given an object
// that outlives the form, as kOrdinary does; a temporary would leave that reference dangling.
VemForm2::VemForm2(QWidget* parent)
    : RowsForm(kOrdinary, parent)
{
}
