// Stored values that cannot be printed as they are: a control character, text that is not
// UTF-8, a value so long that the document could only be printed too small to read. Each is
// refused with the program's own failure naming the field by its window caption and the head or
// the row; the document is dropped.
#include "printouts/PrintoutTestSupport.h"

namespace {

const QString kHeading = QStringLiteral(u"ΠΡΟΣΟΧΗ!! Παρουσιάστηκε πρόβλημα στην εκτύπωση!");

QString failureBox(const QString& description)
{
    return kHeading + QStringLiteral(u"\r\nΚωδικός λάθους: 0\r\nΠεριγραφή λάθους: ") + description;
}

QString tooWide(const QString& quoted, const QString& field, const QString& owner)
{
    return QStringLiteral(u"Η τιμή '") + quoted + QStringLiteral(u"' του πεδίου '") + field
        + QLatin1Char('\'') + owner
        + QStringLiteral(u" είναι πολύ μεγάλη για να τυπωθεί σε αναγνώσιμο μέγεθος γραμμάτων.");
}

QString control(const QString& field, const QString& owner, const char* codePoint)
{
    return QStringLiteral(u"Η τιμή του πεδίου '") + field + QLatin1Char('\'') + owner
        + QStringLiteral(u" περιέχει τον χαρακτήρα ελέγχου ") + QString::fromLatin1(codePoint)
        + QLatin1Char('.');
}

QString lineBreak(const QString& field, const QString& owner)
{
    return QStringLiteral(u"Η τιμή του πεδίου '") + field + QLatin1Char('\'') + owner
        + QStringLiteral(u" περιέχει αλλαγή γραμμής.");
}

QString invalid(const QString& field, const QString& owner)
{
    return QStringLiteral(u"Η τιμή του πεδίου '") + field + QLatin1Char('\'') + owner
        + QStringLiteral(u" δεν είναι έγκυρο κείμενο.");
}

const QString kHead = QStringLiteral(u" των στοιχείων του εργοδότη");

QString ordinaryRow(int n)
{
    return QStringLiteral(u" του εργαζομένου με Α.Μ. '10000000%1' και επώνυμο 'ΓΕΩΡΓΙΟΥ%1'").arg(n);
}

QString constructionRow(int n)
{
    return QStringLiteral(u" του εργαζομένου με Α.Μ. '20000000%1' και επώνυμο 'ΝΙΚΟΛΑΟΥ%1'").arg(n);
}

struct Change
{
    const char* table;
    const char* column;
    QString sql; ///< the stored value as an SQL expression of the parameter
    QVariant value;
    int rowNum = 0; ///< 0: the head
};

struct Case
{
    const char* what;
    Kind kind;
    bool full; ///< the full printout, else the summary sheet
    std::vector<Change> changes;
    QString description;
};

class UnprintableValues : public PrintoutFixture, public ::testing::WithParamInterface<Case>
{
};

TEST_P(UnprintableValues, RefusedNamingTheFieldAndItsOwner)
{
    const Case& c = GetParam();
    if (c.kind == Kind::Ordinary) {
        Insert(QStringLiteral("XEL_EMPLOYERS"), OrdinaryHead());
        for (int i = 1; i <= 3; ++i)
            Insert(QStringLiteral("XEL_EMPLOYEES"), OrdinaryRow(1, i, QString::number(100000000 + i)));
    } else {
        Insert(QStringLiteral("XEL_CON_EMPLOYERS"), ConstructionHead());
        for (int i = 1; i <= 3; ++i)
            Insert(
                QStringLiteral("XEL_CON_EMPLOYEES"), ConstructionRow(1, i, QString::number(200000000 + i)));
    }
    for (const Change& change : c.changes) {
        TestFolder::Exec(
            QStringLiteral("UPDATE %1 SET %2 = %3%4")
                .arg(QString::fromLatin1(change.table), QString::fromLatin1(change.column), change.sql,
                    change.rowNum ? QStringLiteral(" WHERE row_num = %1").arg(change.rowNum) : QString()),
            change.value.isNull() ? QVariantList() : QVariantList { change.value });
    }
    // The recording printer reads lines of at most 150 characters, about what a sheet holds at
    // the smallest readable size.
    log->readableColumns = 150;
    Vars::DeclId = 1;
    if (c.full) {
        rec.answers.push_back(MsgAnswer::Yes);
        Printouts::PrintFull(c.kind);
    } else {
        Printouts::PrintSummary(c.kind);
    }
    ASSERT_FALSE(rec.boxes.empty());
    EXPECT_EQ(rec.boxes.back().text.toStdString(), failureBox(c.description).toStdString());
    EXPECT_EQ(rec.boxes.back().style, MsgStyle::OkOnly);
    EXPECT_FALSE(log->ended);
    if (log->documents > 0) {
        EXPECT_TRUE(log->killed);
    }
    EXPECT_FALSE(IsBusyPointer());
}

const QString kLong = QString(200, QChar(u'Π'));
const QString kQuotedLong = QString(20, QChar(u'Π')) + QStringLiteral(u"…");
const QString kDigits = QString(200, QLatin1Char('7'));

const Case kCases[] = {
    // Control characters in every form of a row line: a pair, an amount, a yes/no word, a
    // text; in ASCII, after Greek letters, as C1 characters and after a three-byte character.
    { "row_pair_tab", Kind::Ordinary, true,
        { { "XEL_EMPLOYEES", "kad", QStringLiteral("?"), QStringLiteral("52\t11"), 1 } },
        control(QStringLiteral(u"ΑΡ.ΠΑΡΑΡΤ. / Κ.Α.Δ (18) – Κ.Α.Δ"), ordinaryRow(1), "U+0009") },
    { "row_amount_c1", Kind::Ordinary, true,
        { { "XEL_EMPLOYEES", "salary", QStringLiteral("?"), QStringLiteral(u"1234\u0085"), 2 } },
        control(QStringLiteral(u"ΑΠΟΔΟΧΕΣ (39)"), ordinaryRow(2), "U+0085") },
    { "row_yes_no_line_feed", Kind::Ordinary, true,
        { { "XEL_EMPLOYEES", "full_day", QStringLiteral("?"), QStringLiteral("1\n"), 3 } },
        lineBreak(QStringLiteral(u"ΠΛΗΡΕΣ ΩΡΑΡΙΟ (27)"), ordinaryRow(3)) },
    { "row_greek_then_escape", Kind::Ordinary, true,
        { { "XEL_EMPLOYEES", "father_name", QStringLiteral("?"), QStringLiteral(u"ΙΩΑΝ\u001bΝΗΣ"), 1 } },
        control(QStringLiteral(u"ΟΝ. ΠΑΤΡΟΣ (23)"), ordinaryRow(1), "U+001B") },
    { "row_delete_after_euro", Kind::Construction, true,
        { { "XEL_CON_EMPLOYEES", "phase_code", QStringLiteral("?"), QStringLiteral(u"€\u007f"), 1 } },
        control(QStringLiteral(u"ΚΑΤΑΣΚ. ΦΑΣΗ ή ΕΡΓΑ ΔΗΜΟΣΙΟΥ (42)"), constructionRow(1), "U+007F") },
    // A NUL inside the surname: the row is named by the surname up to it, and a mark that more
    // is left out.
    { "row_surname_nul", Kind::Construction, true,
        { { "XEL_CON_EMPLOYEES", "surname", QStringLiteral("CAST(X'CE9100CE92' AS TEXT)"), QVariant(), 2 } },
        control(QStringLiteral(u"ΕΠΩΝΥΜΟ (24)"),
            QStringLiteral(u" του εργαζομένου με Α.Μ. '200000002' και επώνυμο 'Α…'"), "U+0000") },
    // Not UTF-8: an overlong form, a lone continuation byte, a sequence cut short.
    { "row_overlong", Kind::Construction, true,
        { { "XEL_CON_EMPLOYEES", "amka", QStringLiteral("CAST(X'C0AF' AS TEXT)"), QVariant(), 1 } },
        invalid(QStringLiteral(u"Α.Μ.Κ.Α (23)"), constructionRow(1)) },
    { "row_lone_continuation", Kind::Ordinary, true,
        { { "XEL_EMPLOYEES", "mother_name", QStringLiteral("CAST(X'CE91BF' AS TEXT)"), QVariant(), 3 } },
        invalid(QStringLiteral(u"ΟΝ. ΜΗΤΡΟΣ (24)"), ordinaryRow(3)) },
    { "row_cut_short", Kind::Ordinary, true,
        { { "XEL_EMPLOYEES", "daily_wages", QStringLiteral("CAST(X'3439E282' AS TEXT)"), QVariant(), 1 } },
        invalid(QStringLiteral(u"ΗΜΕΡΟΜΙΣΘΙΟ (38)"), ordinaryRow(1)) },
    // Head values, in both printouts of both kinds.
    { "head_carriage_return", Kind::Ordinary, false,
        { { "XEL_EMPLOYERS", "city", QStringLiteral("?"), QStringLiteral(u"ΑΘΗΝΑ\r") } },
        lineBreak(QStringLiteral(u"ΠΟΛΗ (10)"), kHead) },
    { "head_not_utf8", Kind::Construction, true,
        { { "XEL_CON_EMPLOYERS", "con_descr", QStringLiteral("CAST(X'CEFF' AS TEXT)"), QVariant() } },
        invalid(QStringLiteral(u"ΕΙΔΟΣ ΕΡΓΟΥ(9)"), kHead) },
    { "head_tab_summary", Kind::Construction, false,
        { { "XEL_CON_EMPLOYERS", "amoe", QStringLiteral("?"), QStringLiteral("12\t34") } },
        control(QStringLiteral(u"Α.Μ.Ο.Ε (11)"), kHead, "U+0009") },
    // Too wide to read: the widest line names its value, in the head or in a row; of a pair the
    // longer value; the widest of the document, not the first too wide.
    { "wide_head_summary", Kind::Construction, false,
        { { "XEL_CON_EMPLOYERS", "emp_city", QStringLiteral("?"), kLong } },
        tooWide(kQuotedLong, QStringLiteral(u"ΠΟΛΗ (8)"), kHead) },
    { "wide_head_full", Kind::Ordinary, true,
        { { "XEL_EMPLOYERS", "employer_name", QStringLiteral("?"), kLong + kLong } },
        tooWide(QString(20, QChar(u'Π')) + QStringLiteral(u"…"), QStringLiteral(u"ΕΠΩΝΥΜΙΑ ΕΡΓΟΔΟΤΗ (4)"),
            kHead) },
    { "wide_pair", Kind::Ordinary, true, { { "XEL_EMPLOYEES", "sal_year", QStringLiteral("?"), kDigits, 2 } },
        tooWide(QString(20, QLatin1Char('7')) + QStringLiteral(u"…"),
            QStringLiteral(u"ΜΙΣΘΟΛ. ΠΕΡΙΟΔΟΣ (33) – έτος"), ordinaryRow(2)) },
    { "wide_widest_row", Kind::Construction, true,
        { { "XEL_CON_EMPLOYEES", "mother_name", QStringLiteral("?"), kLong.left(160), 1 },
            { "XEL_CON_EMPLOYEES", "father_name", QStringLiteral("?"), kLong, 3 } },
        tooWide(kQuotedLong, QStringLiteral(u"ΟΝ. ΠΑΤΡΟΣ (26)"), constructionRow(3)) },
    { "wide_row_over_wide_head", Kind::Construction, true,
        { { "XEL_CON_EMPLOYERS", "emp_city", QStringLiteral("?"), kLong.left(160) },
            { "XEL_CON_EMPLOYEES", "name", QStringLiteral("?"), kLong, 2 } },
        tooWide(kQuotedLong, QStringLiteral(u"ΟΝΟΜΑ (25)"), constructionRow(2)) },
};

INSTANTIATE_TEST_SUITE_P(All, UnprintableValues, ::testing::ValuesIn(kCases),
    [](const auto& info) { return std::string(info.param.what); });

class WideValue : public PrintoutFixture
{
};

// A value that fits the printer at a smaller size prints whole: the line grows.
TEST_F(WideValue, WiderThanItsBoxPrintsWhole)
{
    Insert(QStringLiteral("XEL_EMPLOYERS"), OrdinaryHead());
    const QString surname = QString(120, QChar(u'Σ'));
    Insert(QStringLiteral("XEL_EMPLOYEES"),
        With(OrdinaryRow(1, 1, QStringLiteral("100000001")), { { QStringLiteral("surname"), surname } }));
    log->readableColumns = 150;
    Vars::DeclId = 1;
    rec.answers.push_back(MsgAnswer::Yes);
    Printouts::PrintFull(Kind::Ordinary);
    ASSERT_EQ(rec.boxes.size(), 1u) << rec.lastText().toStdString();
    EXPECT_TRUE(log->ended);
    EXPECT_TRUE(
        log->sheets.at(0).contains(L(QStringLiteral(u"ΕΠΩΝΥΜΟ:"), 24) + surname + QStringLiteral("\r\n")));
}

} // namespace
