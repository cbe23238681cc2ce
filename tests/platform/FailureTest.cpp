/*
 * Checks the wording of failures for the user. ShownDescription looks up a Greek text by the
 * source of the failure, its number and in some cases its original text, and FailureLines puts the
 * result under a heading together with the number. The lookup is driven by the table kCases, each
 * row of which becomes a test of its own; FailureLines is checked on two examples.
 */
#include "platform/Failure.h"

#include <cerrno>
#include <gtest/gtest.h>

namespace {

using namespace Qt::Literals::StringLiterals;

// One row of the lookup table: what goes into ShownDescription and the Greek text that must come
// out.
struct DescriptionCase
{
    // Also becomes the last part of the test name, so it must be unique and hold only letters,
    // digits and underscores.
    const char* name;
    FailureSource source;
    // Its meaning depends on source: an SQLite result code for Engine, an errno value for System,
    // a status of the print service or 0 for Printer.
    int number;
    QString original;
    QString greek; ///< empty: the original is shown alone
};

// GoogleTest finds this function through the namespace of the type, so it must stay beside
// DescriptionCase. Without it a failed case would be printed as raw bytes.
void PrintTo(const DescriptionCase& c, std::ostream* os)
{
    *os << c.name;
}

// Has no state of its own; it only gives the test access to its row through GetParam().
class ShownDescriptionTest : public ::testing::TestWithParam<DescriptionCase>
{
};

// For system_rofs the expected text is "Ο δίσκος δεν επιτρέπει εγγραφή (Read-only file system)";
// for system_unknown it is just "Bad file descriptor". Both overloads, with separate values and
// with a Failure, must give the same answer.
TEST_P(ShownDescriptionTest, GreekDescriptionThenTheOriginalInParentheses)
{
    const DescriptionCase& c = GetParam();
    const QString expected = c.greek.isEmpty() ? c.original : c.greek + u" ("_s + c.original + u")"_s;
    EXPECT_EQ(ShownDescription(c.source, c.number, c.original), expected);
    EXPECT_EQ(ShownDescription(Failure(c.source, c.number, c.original)), expected);
}

// Low bytes: 778 is 0x30A, which gives 10, and 1032 is 0x408, which gives 8. Engine number 1 is
// too general for one text, so the original decides: a missing table and a missing column have
// entries, a syntax error has none. Printer number 0 is likewise decided by the original, while
// the other printer numbers here count as a refusal. The "program" row uses 8, which has an engine
// entry, to show that Program failures are not looked up. NoPrinterText() and PrinterRefusedText()
// are called while this table is initialised, before main runs, so they must not need a
// QApplication.
const DescriptionCase kCases[] = {
    { "engine_readonly", FailureSource::Engine, 8, u"attempt to write a readonly database"_s,
        u"Η βάση δεδομένων δεν επιτρέπει εγγραφή"_s },
    { "engine_full", FailureSource::Engine, 13, u"database or disk is full"_s, u"Ο δίσκος είναι γεμάτος"_s },
    { "engine_busy", FailureSource::Engine, 5, u"database is locked"_s,
        u"Η βάση δεδομένων χρησιμοποιείται από άλλο πρόγραμμα"_s },
    { "engine_locked", FailureSource::Engine, 6, u"database table is locked"_s,
        u"Η βάση δεδομένων είναι κλειδωμένη"_s },
    { "engine_notadb", FailureSource::Engine, 26, u"file is encrypted or is not a database"_s,
        u"Το αρχείο δεν είναι η βάση δεδομένων του προγράμματος ή ο κωδικός της δεν είναι σωστός"_s },
    { "engine_cantopen", FailureSource::Engine, 14, u"unable to open database file"_s,
        u"Το αρχείο της βάσης δεδομένων δεν μπορεί να ανοίξει"_s },
    { "engine_corrupt", FailureSource::Engine, 11, u"database disk image is malformed"_s,
        u"Το αρχείο της βάσης δεδομένων είναι κατεστραμμένο"_s },
    { "engine_ioerr", FailureSource::Engine, 10, u"disk I/O error"_s,
        u"Σφάλμα ανάγνωσης ή εγγραφής στο δίσκο"_s },
    // An extended result code is looked up by its low byte (SQLITE_IOERR_WRITE, SQLITE_READONLY_DBMOVED).
    { "engine_ioerr_extended", FailureSource::Engine, 778, u"disk I/O error"_s,
        u"Σφάλμα ανάγνωσης ή εγγραφής στο δίσκο"_s },
    { "engine_readonly_extended", FailureSource::Engine, 1032, u"attempt to write a readonly database"_s,
        u"Η βάση δεδομένων δεν επιτρέπει εγγραφή"_s },
    { "engine_no_table", FailureSource::Engine, 1, u"no such table: XEL_EMPLOYERS"_s,
        u"Λείπει πίνακας από τη βάση δεδομένων"_s },
    { "engine_no_column", FailureSource::Engine, 1, u"no such column: vem_code"_s,
        u"Λείπει πεδίο από τη βάση δεδομένων"_s },
    { "system_nospc", FailureSource::System, ENOSPC, u"No space left on device"_s,
        u"Ο δίσκος είναι γεμάτος"_s },
    { "system_dquot", FailureSource::System, EDQUOT, u"Disk quota exceeded"_s, u"Ο δίσκος είναι γεμάτος"_s },
    { "system_rofs", FailureSource::System, EROFS, u"Read-only file system"_s,
        u"Ο δίσκος δεν επιτρέπει εγγραφή"_s },
    { "system_acces", FailureSource::System, EACCES, u"Permission denied"_s,
        u"Δεν επιτρέπεται η πρόσβαση στο αρχείο ή στον κατάλογο"_s },
    { "system_perm", FailureSource::System, EPERM, u"Operation not permitted"_s,
        u"Δεν επιτρέπεται η πρόσβαση στο αρχείο ή στον κατάλογο"_s },
    { "system_noent", FailureSource::System, ENOENT, u"No such file or directory"_s,
        u"Το αρχείο ή ο κατάλογος δεν υπάρχει"_s },
    { "system_eio", FailureSource::System, EIO, u"Input/output error"_s,
        u"Σφάλμα ανάγνωσης ή εγγραφής στο δίσκο"_s },
    { "system_isdir", FailureSource::System, EISDIR, u"Is a directory"_s,
        u"Στη θέση του αρχείου υπάρχει κατάλογος"_s },
    { "printer_none", FailureSource::Printer, 0, NoPrinterText(), u"Δεν υπάρχει διαθέσιμος εκτυπωτής"_s },
    { "printer_refused", FailureSource::Printer, 0, PrinterRefusedText(),
        u"Ο εκτυπωτής δεν δέχτηκε την εκτύπωση"_s },
    // The print service's status: every refusal with a number, whatever its text.
    { "printer_not_accepting", FailureSource::Printer, 0x506,
        u"Destination \"XEL_PDF\" is not accepting jobs."_s, u"Ο εκτυπωτής δεν δέχτηκε την εκτύπωση"_s },
    { "printer_service_unavailable", FailureSource::Printer, 0x503, u"Service Unavailable"_s,
        u"Ο εκτυπωτής δεν δέχτηκε την εκτύπωση"_s },
    // Without an entry: the original alone.
    { "engine_unknown", FailureSource::Engine, 19, u"UNIQUE constraint failed"_s, {} },
    { "engine_other_error", FailureSource::Engine, 1, u"near \"x\": syntax error"_s, {} },
    { "engine_own_number", FailureSource::Engine, 3021, u"no current record"_s, {} },
    { "system_unknown", FailureSource::System, EBADF, u"Bad file descriptor"_s, {} },
    { "printer_unknown", FailureSource::Printer, 0, u"paper jam"_s, {} },
    { "program", FailureSource::Program, 8, u"Ο αριθμός δήλωσης δεν είναι έγκυρος."_s, {} },
    // The numbers collide across the sources: each source has its own text.
    { "engine_13_is_full", FailureSource::Engine, 13, u"x"_s, u"Ο δίσκος είναι γεμάτος"_s },
    { "system_13_is_eacces", FailureSource::System, 13, u"x"_s,
        u"Δεν επιτρέπεται η πρόσβαση στο αρχείο ή στον κατάλογο"_s },
    { "engine_2_has_no_entry", FailureSource::Engine, 2, u"x"_s, {} },
    { "system_2_is_enoent", FailureSource::System, 2, u"x"_s, u"Το αρχείο ή ο κατάλογος δεν υπάρχει"_s },
    { "system_5_is_eio", FailureSource::System, 5, u"x"_s, u"Σφάλμα ανάγνωσης ή εγγραφής στο δίσκο"_s },
    { "printer_13_is_a_refusal", FailureSource::Printer, 13, u"x"_s,
        u"Ο εκτυπωτής δεν δέχτηκε την εκτύπωση"_s },
};

// The lambda names a test after its row instead of its index, as in
// "All/ShownDescriptionTest.GreekDescriptionThenTheOriginalInParentheses/engine_full". Rows can
// then be moved or inserted without renaming the others.
INSTANTIATE_TEST_SUITE_P(All, ShownDescriptionTest, ::testing::ValuesIn(kCases),
    [](const auto& info) { return std::string(info.param.name); });

// Pins the exact layout: three lines joined by "\r\n", with no line break after the last. The
// first example has a Greek entry, so its description carries the original in parentheses.
TEST(FailureLines, HeadingNumberAndShownDescriptionOnTheirOwnLines)
{
    EXPECT_EQ(FailureLines(u"ΠΡΟΣΟΧΗ!! Παρουσιάστηκε πρόβλημα!"_s,
                  Failure(FailureSource::Engine, 8, u"attempt to write a readonly database"_s)),
        u"ΠΡΟΣΟΧΗ!! Παρουσιάστηκε πρόβλημα!\r\nΚωδικός λάθους: 8\r\nΠεριγραφή λάθους: Η βάση δεδομένων δεν "
        u"επιτρέπει εγγραφή (attempt to write a readonly database)"_s);
    // With an empty original and no entry, the third line keeps its label and the blank after it,
    // and no empty parentheses appear. The number is shown even when it is 0.
    EXPECT_EQ(FailureLines(u"Α"_s, Failure(FailureSource::Printer, 0, QString())),
        u"Α\r\nΚωδικός λάθους: 0\r\nΠεριγραφή λάθους: "_s);
}

} // namespace
