/*
 * Describes the construction rows window as plain data and hands that description to RowsForm. One
 * table lists the boxes with their columns and places, a second lists the checks on them, and a
 * single constant record joins both with the window's name, title, database table and sort of
 * declaration. The constructor and the accessor at the end use that same record, so the window and
 * other callers work from one description. Boxes are tied to checks by name alone, such as Text24,
 * so a box renamed in one table has to be renamed in the other and in the record.
 */
#include "rows/VemForm4.h"

namespace {

using namespace RowsTable;

// The two words offered by Text30, whose row in kFields points here by address. It stands before
// that table for this reason, and as a constant of the file it lives as long as the pointer to it.
// The married word comes first, although the caption of the box names the two the other way round.
const Choice kMarital = { { u"ΕΓΓΑΜΟΣ", u"ΑΓΑΜΟΣ" }, false };

// The boxes in tab order, which is the column order of XEL_CON_EMPLOYEES after id and
// row_num.
// clang-format off
const RowField kFields[] = {
    // box      kind caption                                         column            max design sel stored shown choice     line  x  label box
    { u"Text21", T, u"ΥΠΟΚΑΤΑΣΤΗΜΑ ΒΕΜ ΕΚΤΕΛΕΣΗΣ ΕΡΓΟΥ (21)",          u"vem_code",        3, u"",  10, Typed, Trim, nullptr, { 0, 8, 140, 30 } },
    { u"Text22", T, u"ΑΡΙΘΜ.ΜΗΤΡΩΟΥΜ.ΑΣΦ. (22)",                      u"insured_id",      9, u"",  15, Typed, Trim, nullptr, { 0, 196, 168, 84 } },
    { u"Text23", T, u"Α.Μ.Κ.Α (23)",                                  u"amka",           11, u"",  15, Typed, Trim, nullptr, { 0, 460, 76, 100 } },
    { u"Text24", T, u"ΕΠΩΝΥΜΟ (24)",                                  u"surname",        50, u"",  50, Folded, Trim, nullptr, { 1, 8, 140, 380 } },
    { u"Text25", T, u"ΟΝΟΜΑ (25)",                                    u"name",           30, u"",  50, Folded, Trim, nullptr, { 2, 8, 140, 380 } },
    { u"Text26", T, u"ΟΝ. ΠΑΤΡΟΣ  (26)",                              u"father_name",    30, u"",  50, Folded, Trim, nullptr, { 3, 8, 140, 380 } },
    { u"Text27", T, u"ΟΝ. ΜΗΤΡΟΣ (27)",                               u"mother_name",    30, u"",  50, Folded, Trim, nullptr, { 4, 8, 140, 380 } },
    { u"Text28", D, u"ΗΜ/ΝΙΑ ΓΕΝΝΗΣΗΣ (28)        (ΗΗ/ΜΜ/ΕΕΕΕ)  ",     u"birth_date",      0, u"",  10, Dated, Date, nullptr, { 5, 8, 140, 72 } },
    { u"Text29", T, u"Α.Φ.Μ. (29)",                                   u"taxation_id",     9, u"",  15, Typed, Trim, nullptr, { 6, 8, 140, 84 } },
    { u"Text30", C, u"ΑΓΓΑΜΟΣ/ΕΓΓΑΜΟΣ (30)",                          u"married_status",  0, u"",   0, Code,  Item, &kMarital, { 6, 246, 142, 90 } },
    { u"Text31", T, u"ΑΡΙΘΜΟΣ ΤΡΙΕΤΙΩΝ (31)",                         u"triennium_num",   1, u"",  15, Typed, Trim, nullptr, { 6, 490, 139, 26 } },
    { u"Text32", T, u"ΚΥΡΙΑΚΕΣ (32)",                                 u"sundays_sum",     1, u"",  15, Typed, Trim, nullptr, { 7, 8, 140, 26 } },
    { u"Text33", T, u"ΚΩΔΙΚΟΣ ΕΙΔΙΚΟΤΗΤΑΣ (33)",                      u"categ_code",      6, u"",  15, Typed, Trim, nullptr, { 7, 246, 160, 56 } },
    { u"Text34", T, u"ΕΙΔ. ΠΕΡΙΠΤ. ΑΣΦΑΛ. (34)",                      u"special_code",    2, u"",  15, Typed, Trim, nullptr, { 7, 490, 147, 26 } },
    { u"Text35", T, u"ΠΑΚΕΤΟ ΚΑΛΥΨΗΣ (35)",                           u"cover_code",      4, u"",  15, Typed, Trim, nullptr, { 8, 8, 140, 44 } },
    { u"Text36", D, u"ΑΠΟ ΗΜ/ΝΙΑ ΑΠΑΣΧ. (36)",                        u"sal_from",        0, u"",  15, Dated, Date, nullptr, { 9, 8, 140, 72 } },
    { u"Text37", D, u"ΕΩΣ ΗΜ. ΑΠΑΣΧΟΛΗΣΗΣ (37)",                      u"sal_to",          0, u"",  15, Dated, Date, nullptr, { 9, 320, 169, 72 } },
    { u"Text38", T, u"ΤΥΠΟΣ ΑΠΟΔΟΧΩΝ (38)",                           u"wage_code",       2, u"",  15, Typed, Trim, nullptr, { 10, 8, 140, 28 } },
    { u"Text39", T, u"ΗΜ. ΑΠΑΣΧΟΛΗΣΗΣ (39)",                          u"insurance_days",  2, u"",  15, Typed, Trim, nullptr, { 10, 320, 169, 28 } },
    { u"Text40", T, u"ΗΜΕΡΟΜΙΣΘΙΟ*  (40)",                            u"daily_wages",    11, u"",  15, Typed, Trim, nullptr, { 11, 8, 140, 100 } },
    { u"Text41", T, u"ΑΠΟΔΟΧΕΣ*  (41)",                               u"salary",         11, u"",  15, Typed, Trim, nullptr, { 11, 320, 169, 100 } },
    { u"Text42", T, u"ΚΑΤΑΣΚ. ΦΑΣΗ     ή  ΕΡΓΑ ΔΗΜΟΣΙΟΥ (42)",        u"phase_code",      2, u"",  15, Typed, Trim, nullptr, { 12, 8, 140, 28 } },
    { u"Text43", T, u"ΗΜ. ΑΠΟΛΟΓΙΣΤΙΚΩΝ  (43)",                       u"costing_days",    2, u"0", 15, Typed, Trim, nullptr, { 13, 8, 161, 100 } },
    { u"Text44", T, u"ΕΙΣΦΟΡΕΣ ΑΣΦΑΛΙΣΜ.*  (44)",                     u"insured_contr",  11, u"0", 15, Typed, Trim, nullptr, { 13, 320, 164, 100 } },
    { u"Text45", T, u"ΕΙΣΦΟΡΕΣ ΕΡΓΟΔΟΤΗ*  (45)",                      u"employer_contr", 11, u"0", 15, Typed, Trim, nullptr, { 14, 8, 161, 100 } },
    { u"Text46", T, u"ΣΥΝΟΛΙΚΕΣ ΕΙΣΦΟΡΕΣ*  (46)",                     u"total_contr",    12, u"0", 15, Typed, Trim, nullptr, { 14, 320, 164, 100 } },
};

// The checks, listed in the order of the boxes. A box may have several rows: Text24 to Text27 each
// have one that demands a value and one about digits, and Text28 has one for a missing date and
// one for a typed date. A row that demands a value carries the whole message, the others just the
// name of the field to be put into one. Lengths have to be kept in step with kFields by hand:
// Text22 has 9 in both tables, while the amounts have three less than their box, such as 8 against
// 11 for Text40. Text30 has no check.
const RowRule kRules[] = {
    { u"Text21", IntIf, u"ΥΠΟΚΑΤΑΣΤΗΜΑ ΒΕΜ ΕΚΤΕΛΕΣΗΣ ΕΡΓΟΥ", 3, true, 11 },
    { u"Text22", IntIf, u"ΑΡΙΘΜ. ΜΗΤΡΩΟΥ ΑΣΦ.", 9, true, 9 },
    { u"Text23", IntIf, u"A.M.K.A", 11, true, 11 },
    { u"Text24", Req,   u"ΠΡΟΣΟΧΗ!! Το πεδίο 'ΕΠΩΝΥΜΟ' πρέπει να συμπληρωθεί.", 0, false, N },
    { u"Text24", NoDig, u"ΕΠΩΝΥΜΟ", 0, false, 50 },
    { u"Text25", Req,   u"ΠΡΟΣΟΧΗ!! Το πεδίο 'ΟΝΟΜΑ' πρέπει να συμπληρωθεί.", 0, false, N },
    { u"Text25", NoDig, u"ΟΝΟΜΑ", 0, false, 50 },
    { u"Text26", Req,   u"ΠΡΟΣΟΧΗ!! Το πεδίο 'ΟΝ.ΠΑΤΡΟΣ' πρέπει να συμπληρωθεί.", 0, false, N },
    { u"Text26", NoDig, u"ΟΝ.ΠΑΤΡΟΣ", 0, false, 50 },
    { u"Text27", Req,   u"ΠΡΟΣΟΧΗ!! Το πεδίο 'ΟΝ.ΜΗΤΡΟΣ' πρέπει να συμπληρωθεί.", 0, false, N },
    { u"Text27", NoDig, u"ΟΝ.ΜΗΤΡΟΣ", 0, false, 50 },
    { u"Text28", RowCheck::DateRequired, u"ΠΡΟΣΟΧΗ!! Το πεδίο 'ΗΜ/ΝΙΑ ΓΕΝΝΗΣΗΣ' πρέπει να συμπληρωθεί.", 0, false, N },
    { u"Text28", RowCheck::DateIfTyped,  u"ΗΜ/ΝΙΑ ΓΕΝΝΗΣΗΣ", 0, false, W },
    { u"Text29", Int,   u"Α.Φ.Μ.", 9, true, W },
    { u"Text31", Int,   u"ΑΡΙΘΜΟΣ ΤΡΙΕΤΙΩΝ", 1, true, W },
    { u"Text32", Int,   u"ΚΥΡΙΑΚΕΣ", 1, true, W },
    { u"Text33", Int,   u"ΚΩΔΙΚΟΣ ΕΙΔΙΚΟΤΗΤΑΣ", 6, false, W },
    { u"Text34", IntIf, u"ΕΙΔ. ΠΕΡΙΠΤ. ΑΣΦ.", 2, false, W },
    { u"Text35", Int,   u"ΠΑΚΕΤΟ ΚΑΛΥΨΗΣ", 4, false, W },
    { u"Text36", RowCheck::DateIfTyped, u"ΑΠΟ ΗΜ/ΝΙΑ ΑΠΑΣΧΟΛΗΣΗΣ", 0, false, W },
    { u"Text37", RowCheck::DateIfTyped, u"ΕΩΣ ΗΜ/ΝΙΑ ΑΠΑΣΧΟΛΗΣΗΣ", 0, false, W },
    { u"Text38", Int,   u"ΤΥΠΟΣ ΑΠΟΔΟΧΩΝ", 2, false, W },
    { u"Text39", Int,   u"ΗΜΕΡΕΣ ΑΠΑΣΧΟΛΗΣΗΣ", 3, false, W },
    { u"Text40", Amt,   u"ΗΜΕΡΟΜΙΣΘΙΟ", 8, false, W },
    { u"Text41", Amt,   u"ΑΠΟΔΟΧΕΣ", 8, false, W },
    { u"Text42", IntIf, u"ΚΑΤΑΣΚΕΥΑΣΤΙΚΗ ΦΑΣΗ", 2, false, W },
    { u"Text43", Int,   u"ΗΜ. ΑΠΟΛΟΓΙΣΤΙΚΩΝ", 2, false, W },
    { u"Text44", Amt,   u"ΕΙΣΦΟΡΕΣ ΑΣΦΑΛΙΣΜ.", 8, false, W },
    { u"Text45", Amt,   u"ΕΙΣΦΟΡΕΣ ΕΡΓΟΔΟΤΗ.", 8, false, W },
    { u"Text46", Amt,   u"ΣΥΝΟΛΙΚΕΣ ΕΙΣΦΟΡΕΣ", 9, false, W },
};
// clang-format on

const RowsKind kConstruction = {
    u"VemForm4",
    u"ΞΕΛΙΚΗ ΔΗΛΩΣΗ ΟΙΚΟΔΟΜΟΤΕΧΝΙΚΩΝ ΕΡΓΟΥ",
    u"XEL_CON_EMPLOYEES",
    u"insured_id,surname,wage_code",
    u"Text21",
    u"Text22",
    Roads::Kind::Construction,
    u"ΠΡΟΣΟΧΗ!!Η έγγραφη δεν μπoρεί να διαγραφεί",
    true,
    kFields,
    kRules,
    {},
    28,
    -1,
    0,
};

} // namespace

// Gives callers the description without a window having to exist. The reference is to a constant
// of this file, so it stays valid until the program ends and is the same one at each call.
const RowsKind& ConstructionRowsKind()
{
    return kConstruction;
}

// The description is the sole thing that sets this window apart, so the body stays empty and a
// change of boxes or checks belongs in the tables above. Since the record outlives each window,
// the base class may go on referring to it.
VemForm4::VemForm4(QWidget* parent)
    : RowsForm(kConstruction, parent)
{
}
