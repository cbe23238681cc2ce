// The check rules of both header windows: each rule's first failure, its message and the
// box that receives the focus with its text selected.
#include "header/HeaderTestSupport.h"

namespace {

// Drives both header windows through their SaveCmd button and compares the recorded message boxes
// with tables of expected texts. One test starts from a head that passes, spoils a single box and
// saves, so that just the rule under test can fail. A second pairs both windows with the stop date
// cases for each declaration type. The third reuses the rule tables with every listed box wrong at
// once, so the row order of those tables is itself an expectation. Messages arrive through the
// fixture's recorder, rec, which has to be cleared between Saves when one test saves repeatedly.
struct RuleCase
{
    // Becomes the test's name suffix, the printed parameter and the trace text in the order test,
    // so it must be unique within its table.
    const char* label;
    Kind kind;
    // Name by which Box() finds the control; the order test also uses it as the key for removing
    // repeated boxes and for looking up the valid value.
    QString box;
    QString typed; ///< typed into the box over a head that passes every rule
    // Compared in full, so spacing, mixed alphabets and line breaks must match what the window
    // shows.
    QString message;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// RuleCase. Without it a failing case would be printed as raw bytes instead of its label.
void PrintTo(const RuleCase& c, std::ostream* os)
{
    *os << c.label;
}

// Shared by both rule tables and the stop date table, and defined ahead of them because they copy
// it while they are being built.
const QString kStopDateMessage01
    = QStringLiteral(u"ΠΡΟΣΟΧΗ!!Σε δηλώσης τύπου '01 ΚΑΝΟΝΙΚΗ' δεν επιτρέπεται να "
                     u"συμπληρώνεται\r\nτο πεδίο 'ΗΜ/ΝΙΑ ΔΙΑΚΟΠΗΣ ΕΡΓΑΣΙΩΝ'.");

// clang-format off
const RuleCase kOrdinaryCases[] = {
    { "o1_empty",    Kind::Ordinary, QStringLiteral("Text2"), QStringLiteral(""), QStringLiteral(u"ΠΡΟΣΟΧΗ!! To πεδίο 'ΚΩΔΙΚΟΣ ΒΕΜ' πρέπει να συμπληρωθεί.") },
    { "o1_short",    Kind::Ordinary, QStringLiteral("Text2"), QStringLiteral("12"), QStringLiteral(u"ΠΡΟΣΟΧΗ!! To πεδίο 'ΚΩΔΙΚΟΣ ΒΕΜ' πρέπει να είναι έχει 3 ψηφία.") },
    { "o2",          Kind::Ordinary, QStringLiteral("Text3"), QStringLiteral("   "), QStringLiteral(u"ΠΡΟΣΟΧΗ!!Το πέδιο 'ΟΝΟΜΑΣΙΑ' ΒΕΜ υποβολής πρέπει να συμπληρωθεί.") },
    { "o3",          Kind::Ordinary, QStringLiteral("Text4"), QStringLiteral("  "), QStringLiteral(u"ΠΡΟΣΟΧΗ!!Το πέδιο 'ΕΠΩΝΥΜΙΑ ΕΡΓΟΔΟΤΗ' πρέπει να συμπληρωθεί.") },
    { "o4",          Kind::Ordinary, QStringLiteral("FirstNmTxt"), QStringLiteral(u"Γιώργος2"), QStringLiteral(u"Το πεδίο 'ΟΝΟΜΑ' περιέχει μη αποδεκτούς αριθμητικούς χαρακτήρες.") },
    { "o5",          Kind::Ordinary, QStringLiteral("FatherNmTxt"), QStringLiteral(u"Ν1κος"), QStringLiteral(u"Το πεδίο 'ΟΝΟΜΑ ΠΑΤΡΟΣ' περιέχει μη αποδεκτούς αριθμητικούς χαρακτήρες.") },
    { "o6",          Kind::Ordinary, QStringLiteral("Text5"), QStringLiteral("123"), QStringLiteral(u"ΠΡΟΣΟΧΗ!! To πεδίο 'A.M.E.' πρέπει να είναι έχει 10 ψηφία.") },
    { "o7",          Kind::Ordinary, QStringLiteral("Text6"), QStringLiteral("12,3"), QStringLiteral(u"ΠΡΟΣΟΧΗ!! To πεδίο 'A.Φ.Μ.' πρέπει να είναι ακέραιος αριθμός.") },
    { "o8",          Kind::Ordinary, QStringLiteral("Text7"), QStringLiteral(""), QStringLiteral(u"ΠΡΟΣΟΧΗ!! Το πεδίο 'ΟΔΟΣ' πρέπει να συμπληρωθεί.") },
    { "o9",          Kind::Ordinary, QStringLiteral("Text9"), QStringLiteral("1043"), QStringLiteral(u"ΠΡΟΣΟΧΗ!! To πεδίο 'T.K.' πρέπει να είναι έχει 5 ψηφία.") },
    { "o10",         Kind::Ordinary, QStringLiteral("Text10"), QStringLiteral(" "), QStringLiteral(u"ΠΡΟΣΟΧΗ!! Το πέδιο 'ΠΟΛΗ' πρέπει να συμπληρωθεί.") },
    { "o11",         Kind::Ordinary, QStringLiteral("Text14_1"), QStringLiteral("1,5"), QStringLiteral(u"ΠΡΟΣΟΧΗ!! To πεδίο 'ΗΜΕΡΩΝ ΑΣΦΑΛΙΣΗΣ' πρέπει να είναι ακέραιος αριθμός.") },
    { "o12",         Kind::Ordinary, QStringLiteral("Text15_1"), QStringLiteral("abc"), QStringLiteral(u"ΠΡΟΣΟΧΗ!! To πεδίο 'ΑΠΟΔΟΧΩΝ'  είναι αριθμητικό.") },
    { "o13",         Kind::Ordinary, QStringLiteral("Text16_1"), QStringLiteral(""), QStringLiteral(u"ΠΡΟΣΟΧΗ!! To πεδίο 'ΚΑΤΑΒΛ. ΕΙΣΦΟΡΩΝ' πρέπει να συμπληρωθεί.") },
    { "o14",         Kind::Ordinary, QStringLiteral("Text17_1"), QStringLiteral("x"), QStringLiteral(u"ΠΡΟΣΟΧΗ!! To πεδίο 'ΣΥΝΟΛΑ ΗΜΕΡΩΝ ΑΣΦΑΛΙΣΗΣ' είναι αριθμητικό.") },
    { "o15",         Kind::Ordinary, QStringLiteral("Text14_2"), QStringLiteral(""), QStringLiteral(u"ΠΡΟΣΟΧΗ!! To πεδίο 'ΗΜΕΡΩΝ ΑΣΦΑΛΙΣΗΣ' πρέπει να συμπληρωθεί.") },
    { "o16",         Kind::Ordinary, QStringLiteral("Text15_2"), QStringLiteral("1.000"), QStringLiteral(u"ΠΡΟΣΟΧΗ!! Τα δεκαδικό μέρος χωρίζεται με ',' και δεν επιτρέπεται να βάζετε τελείες στον αριθμό.") },
    { "o17",         Kind::Ordinary, QStringLiteral("Text16_2"), QStringLiteral("-5"), QStringLiteral(u"ΠΡΟΣΟΧΗ!! To πεδίο 'ΚΑΤΑΒΛ. ΕΙΣΦΟΡΩΝ' πρέπει να είναι αριθμητικό.") },
    { "o18",         Kind::Ordinary, QStringLiteral("Text17_2"), QStringLiteral(""), QStringLiteral(u"ΠΡΟΣΟΧΗ!! To πεδίο 'ΣΥΝΟΛΑ ΑΠΟΔΟΧΩΝ' πρέπει να συμπληρωθεί.") },
    { "o19",         Kind::Ordinary, QStringLiteral("Text14_3"), QStringLiteral("+3"), QStringLiteral(u"ΠΡΟΣΟΧΗ!! To πεδίο 'ΗΜΕΡΩΝ ΑΣΦΑΛΙΣΗΣ' πρέπει να είναι ακέραιος αριθμός.") },
    { "o20",         Kind::Ordinary, QStringLiteral("Text15_3"), QStringLiteral("12345678901"), QStringLiteral(u"ΠΡΟΣΟΧΗ!! Tο μήκος του ακέραιου μέρους του αριθμού δεν πρέπει να είναι μεγαλύτερο απο 10 ψηφία.") },
    { "o21",         Kind::Ordinary, QStringLiteral("Text16_3"), QStringLiteral("1,234"), QStringLiteral(u"ΠΡΟΣΟΧΗ!! Δεν επιτρέπεται να βάζετε περισσότερα απο δύο δεκαδικά ψηφία.") },
    { "o22",         Kind::Ordinary, QStringLiteral("Text17_3"), QStringLiteral(""), QStringLiteral(u"ΠΡΟΣΟΧΗ!! To πεδίο 'ΣΥΝΟΛΑ ΚΑΤΑΒΛ. ΕΙΣΦΟΡΩΝ' πρέπει να συμπληρωθεί.") },
    { "o23_wrong",   Kind::Ordinary, QStringLiteral("FlDateTxt"), QStringLiteral("31042002"), QStringLiteral(u"ΛΑΘΟΣ!! H ημ/νία του πεδίου 'ΗΜ/ΝΙΑ ΥΠΟΒΟΛΗΣ ΔΗΛΩΣΕΩΣ'  δεν είναι σωστή.") },
    { "o23_partial", Kind::Ordinary, QStringLiteral("FlDateTxt"), QStringLiteral("1"), QStringLiteral(u"ΛΑΘΟΣ!! H ημ/νία του πεδίου 'ΗΜ/ΝΙΑ ΥΠΟΒΟΛΗΣ ΔΗΛΩΣΕΩΣ'  δεν είναι σωστή.") },
    { "o24",         Kind::Ordinary, QStringLiteral("StopDateTxt"), QStringLiteral("01012002"), kStopDateMessage01 },
};

// Rows stand in the order in which the window checks its rules, which the order test relies on.
// Box names are not interchangeable with the ordinary table: Text5 brings up the 'A.M.E.' message
// there and the 'ΟΔΟΣ' message here.
const RuleCase kConstructionCases[] = {
    { "c1",          Kind::Construction, QStringLiteral("Text2"), QStringLiteral("7"), QStringLiteral(u"ΠΡΟΣΟΧΗ!! To πεδίο 'ΚΩΔΙΚΟΣ ΒΕΜ' πρέπει να είναι έχει 3 ψηφία.") },
    { "c2",          Kind::Construction, QStringLiteral("Text3"), QStringLiteral(""), QStringLiteral(u"ΠΡΟΣΟΧΗ!!Το πέδιο 'ΟΝΟΜΑΣΙΑ' ΒΕΜ υποβολής πρέπει να συμπληρωθεί.") },
    { "c3",          Kind::Construction, QStringLiteral("Text4"), QStringLiteral("   "), QStringLiteral(u"ΠΡΟΣΟΧΗ!!Το πέδιο 'ΕΠΩΝΥΜΙΑ ΕΡΓΟΔΟΤΗ' πρέπει να συμπληρωθεί.") },
    { "c4",          Kind::Construction, QStringLiteral("FirstNmTxt"), QStringLiteral("A1"), QStringLiteral(u"Το πεδίο 'ΟΝΟΜΑ' περιέχει μη αποδεκτούς αριθμητικούς χαρακτήρες.") },
    { "c5",          Kind::Construction, QStringLiteral("FatherNmTxt"), QStringLiteral("9"), QStringLiteral(u"Το πεδίο 'ΟΝΟΜΑ ΠΑΤΡΟΣ' περιέχει μη αποδεκτούς αριθμητικούς χαρακτήρες.") },
    { "c6",          Kind::Construction, QStringLiteral("Text5"), QStringLiteral(" "), QStringLiteral(u"ΠΡΟΣΟΧΗ!! Το πεδίο 'ΟΔΟΣ' πρέπει να συμπληρωθεί.") },
    { "c7",          Kind::Construction, QStringLiteral("Text7"), QStringLiteral(""), QStringLiteral(u"ΠΡΟΣΟΧΗ!! To πεδίο 'T.K.' πρέπει να συμπληρωθεί.") },
    { "c8",          Kind::Construction, QStringLiteral("Text8"), QStringLiteral(""), QStringLiteral(u"ΠΡΟΣΟΧΗ!! Το πεδίο 'ΠΟΛΗ' πρέπει να συμπληρωθεί.") },
    { "c9",          Kind::Construction, QStringLiteral("Text9"), QStringLiteral("  "), QStringLiteral(u"ΠΡΟΣΟΧΗ!! Το πεδίο 'ΕΙΔΟΣ ΕΡΓΟΥ' πρέπει να συμπληρωθεί.") },
    { "c10",         Kind::Construction, QStringLiteral("Text10"), QStringLiteral("12345"), QStringLiteral(u"ΠΡΟΣΟΧΗ!! To πεδίο 'A.M.E.' πρέπει να είναι έχει 10 ψηφία.") },
    { "c11",         Kind::Construction, QStringLiteral("Text11"), QStringLiteral(""), QStringLiteral(u"ΠΡΟΣΟΧΗ!! To πεδίο 'A.M.O.E.' πρέπει να συμπληρωθεί.") },
    { "c12",         Kind::Construction, QStringLiteral("Text12"), QStringLiteral("12345678"), QStringLiteral(u"ΠΡΟΣΟΧΗ!! To πεδίο 'A.Φ.Μ.' πρέπει να είναι έχει 9 ψηφία.") },
    { "c13",         Kind::Construction, QStringLiteral("Text13"), QStringLiteral(""), QStringLiteral(u"ΠΡΟΣΟΧΗ!! Το πεδίο 'ΟΔΟΣ' πρέπει να συμπληρωθεί.") },
    { "c14",         Kind::Construction, QStringLiteral("Text15"), QStringLiteral("1E345"), QStringLiteral(u"ΠΡΟΣΟΧΗ!! To πεδίο 'T.K.'  είναι αριθμητικό.") },
    { "c15",         Kind::Construction, QStringLiteral("Text16"), QStringLiteral(""), QStringLiteral(u"ΠΡΟΣΟΧΗ!! Το πέδιο 'ΠΟΛΗ' πρέπει να συμπληρωθεί.") },
    { "c16",         Kind::Construction, QStringLiteral("Text18"), QStringLiteral("5-"), QStringLiteral(u"ΠΡΟΣΟΧΗ!! To πεδίο 'ΑΠΟΔΟΧΩΝ' πρέπει να είναι αριθμητικό.") },
    { "c17",         Kind::Construction, QStringLiteral("Text19"), QStringLiteral(""), QStringLiteral(u"ΠΡΟΣΟΧΗ!! To πεδίο 'ΗΜΕΡΩΝ ΑΠΑΣΧΟΛΗΣΗΣ' πρέπει να συμπληρωθεί.") },
    { "c18",         Kind::Construction, QStringLiteral("Text20"), QStringLiteral("1E3"), QStringLiteral(u"ΠΡΟΣΟΧΗ!! To πεδίο 'ΕΙΣΦΟΡΩΝ'  είναι αριθμητικό.") },
    { "c19",         Kind::Construction, QStringLiteral("FlDateTxt"), QStringLiteral("29022003"), QStringLiteral(u"ΛΑΘΟΣ!! H ημ/νία του πεδίου 'ΗΜ/ΝΙΑ ΥΠΟΒΟΛΗΣ ΔΗΛΩΣΕΩΣ'  δεν είναι σωστή.") },
    { "c20",         Kind::Construction, QStringLiteral("StopDateTxt"), QStringLiteral("01012002"), kStopDateMessage01 },
};
// clang-format on

class HeaderRulesTest : public HeaderFixture, public ::testing::WithParamInterface<RuleCase>
{
};

// Checks one rule alone: the message, the focus and selection left for retyping, and that the
// refused Save changed nothing in the window's state or the two tables.
TEST_P(HeaderRulesTest, FirstFailingRuleShowsItsMessageAndSelectsItsBox)
{
    const RuleCase& c = GetParam();
    HeaderForm* f = OpenHeader(c.kind, 1, QStringLiteral("012002"), QStringLiteral("012002"));
    ASSERT_NE(f, nullptr);
    // The valid head goes in before the wrong value, so that the wrong value is the last entry in
    // its box and all other boxes pass.
    Type(f, c.kind == Kind::Ordinary ? ValidOrdinary() : ValidConstruction());
    TextBox* box = Box(f, c.box);
    Retype(box, c.typed);
    Click(f, QStringLiteral("SaveCmd"));

    // Must be an ASSERT: the lines below index boxes[0], which does not exist if the Save raised
    // no message.
    ASSERT_EQ(rec.boxes.size(), 1u);
    EXPECT_EQ(rec.boxes[0].text, c.message);
    EXPECT_EQ(rec.boxes[0].title, QStringLiteral(u"Ξ.Ε.Λ."));
    EXPECT_EQ(rec.boxes[0].style, MsgStyle::OkOnly);
    EXPECT_TRUE(box->hasFocus());
    EXPECT_EQ(box->SelStart(), 0);
    // Measured on the displayed text, not on c.typed, because a date box shows more than was
    // typed: the 8 digits 01012002 appear as 10 characters. For a box left empty, such as
    // o1_empty, the expected length follows the display in the same way.
    EXPECT_EQ(box->SelLength(), box->displayText().size());
    // A refused Save must leave the head marked as new, with the pointer no longer busy.
    EXPECT_TRUE(f->IsNewHeader);
    EXPECT_FALSE(IsBusyPointer());
    // Both employer tables are counted whatever the kind, so a row written to the other window's
    // table would be noticed too.
    EXPECT_EQ(TestFolder::Scalar(QStringLiteral("SELECT count(*) FROM XEL_EMPLOYERS")), QStringLiteral("0"));
    EXPECT_EQ(
        TestFolder::Scalar(QStringLiteral("SELECT count(*) FROM XEL_CON_EMPLOYERS")), QStringLiteral("0"));
}

INSTANTIATE_TEST_SUITE_P(Ordinary, HeaderRulesTest, ::testing::ValuesIn(kOrdinaryCases),
    [](const auto& info) { return std::string(info.param.label); });
INSTANTIATE_TEST_SUITE_P(Construction, HeaderRulesTest, ::testing::ValuesIn(kConstructionCases),
    [](const auto& info) { return std::string(info.param.label); });

// One stop date entry under one declaration type. Types 01 and 03 refuse any entry, even a single
// digit, while type 02 demands a complete, real date: 29022004 passes as a leap day, 15132002
// fails on month 13.
struct StopDateCase
{
    const char* label;
    // Counts from 0, so index 1 selects type 02, as the labels show.
    int type; ///< option index
    QString typed; ///< empty: nothing typed
    QString message; ///< empty: the rule passes
    // Read only when a message is expected; the passing rows hold 0 as filler.
    int selLength;
};

void PrintTo(const StopDateCase& c, std::ostream* os)
{
    *os << c.label;
}

// Expected for type 02 when nothing was typed.
const QString kRequired
    = QStringLiteral(u"ΠΡΟΣΟΧΗ!!Το πέδιο 'ΗΜ/ΝΙΑ ΔΙΑΚΟΠΗΣ ΕΡΓΑΣΙΩΝ' πρέπει να συμπληρωθεί.");
const QString kNotAllowed03 = QStringLiteral(u"ΠΡΟΣΟΧΗ!!Σε δηλώσης τύπου '03 ΕΠΑΝΥΠΟΒΟΛΗ' δεν επιτρέπεται να "
                                             u"συμπληρώνεται\r\nτο πεδίο 'ΗΜ/ΝΙΑ ΔΙΑΚΟΠΗΣ ΕΡΓΑΣΙΩΝ'.");
// Expected for type 02 when the digits form no calendar date. Type 01 never gets this far in the
// table: a lone "0" there already yields the not-allowed message.
const QString kWrongStop
    = QStringLiteral(u"ΛΑΘΟΣ!! H ημ/νία του πεδίου 'ΗΜ/ΝΙΑ ΔΙΑΚΟΠΗΣ ΕΡΓΑΣΙΩΝ'  δεν είναι σωστή.");

// clang-format off
const StopDateCase kStopDateCases[] = {
    { "type01_typed",      0, QStringLiteral("01012002"), kStopDateMessage01, 10 },
    { "type01_partly",     0, QStringLiteral("0"),        kStopDateMessage01, 10 },
    { "type01_empty",      0, QString(),                  QString(), 0 },
    { "type02_valid",      1, QStringLiteral("29022004"), QString(), 0 },
    { "type02_wrong",      1, QStringLiteral("15132002"), kWrongStop, 10 },
    { "type02_empty",      1, QString(),                  kRequired, 10 },
    { "type03_typed",      2, QStringLiteral("01012002"), kNotAllowed03, 10 },
    { "type03_empty",      2, QString(),                  QString(), 0 },
};
// clang-format on

class StopDateRuleTest : public HeaderFixture,
                         public ::testing::WithParamInterface<std::tuple<Kind, StopDateCase>>
{
};

// Runs each stop date case in both windows, since the rule and its texts are expected to be the
// same in each.
TEST_P(StopDateRuleTest, StopDateAgainstTheType)
{
    const auto& [kind, c] = GetParam();
    HeaderForm* f = OpenHeader(kind, 1, QStringLiteral("012002"), QStringLiteral("012002"));
    Type(f, kind == Kind::Ordinary ? ValidOrdinary() : ValidConstruction());
    // Type 01 is clicked as well, although case o24 gets the type 01 message without any click.
    QTest::mouseClick(Option(f, c.type), Qt::LeftButton);
    DateBox* stop = Date(f, QStringLiteral("StopDateTxt"));
    // An empty entry leaves the box untouched rather than retyping nothing into it.
    if (!c.typed.isEmpty())
        Retype(stop, c.typed);
    Click(f, QStringLiteral("SaveCmd"));
    if (c.message.isEmpty()) {
        // Comparing the whole list proves that the success text was the only message, so no other
        // rule objected to the head.
        EXPECT_EQ(rec.texts(),
            std::vector<QString> { QStringLiteral(u"Η αποθήκευση των στοιχείων ήταν επιτυχής.") });
        // The focus and selection checks below apply to a refused Save only.
        return;
    }
    ASSERT_EQ(rec.texts(), std::vector<QString> { c.message });
    EXPECT_TRUE(stop->hasFocus());
    EXPECT_EQ(stop->SelStart(), 0);
    // The expected length is 10 even for "0" or for nothing typed, so the selection has to cover
    // the whole displayed mask, not just the digits.
    EXPECT_EQ(stop->SelLength(), c.selLength);
}

// Combine pairs 2 kinds with 8 cases, giving 16 tests.
INSTANTIATE_TEST_SUITE_P(BothKinds, StopDateRuleTest,
    ::testing::Combine(
        ::testing::Values(Kind::Ordinary, Kind::Construction), ::testing::ValuesIn(kStopDateCases)),
    [](const auto& info) {
        // The kind prefix keeps names unique, since each label occurs once per kind, as in
        // ordinary_type02_wrong and construction_type02_wrong. The std::string conversion is
        // needed because two character pointers cannot be added.
        return std::string(std::get<0>(info.param) == Kind::Ordinary ? "ordinary_" : "construction_")
            + std::get<1>(info.param).label;
    });

// The rules run in their order: with every box wrong, each Save stops at the next rule; the
// failing box is mended and the next rule fails, until the head is stored.
class HeaderRulesOrderTest : public HeaderFixture, public ::testing::WithParamInterface<Kind>
{
};

TEST_P(HeaderRulesOrderTest, EveryBoxWrongFailsTheRulesOneByOneInTheirOrder)
{
    const Kind kind = GetParam();
    // The two arrays differ in length and therefore in type; a span gives them a common one.
    const std::span<const RuleCase> cases = kind == Kind::Ordinary
        ? std::span<const RuleCase>(kOrdinaryCases)
        : std::span<const RuleCase>(kConstructionCases);
    // One wrong value for each box: the first case of the box.
    std::vector<const RuleCase*> walk;
    // Iterates by reference because walk keeps the addresses; they must point into the static
    // table, not at a loop copy.
    for (const RuleCase& c : cases) {
        // Keeps the first row of each box. The 26 ordinary rows shrink to 24, as o1_short and
        // o23_partial repeat a box; the 20 construction rows all stay.
        if (std::none_of(walk.begin(), walk.end(), [&](const RuleCase* w) { return w->box == c.box; }))
            walk.push_back(&c);
    }
    // Valid value by box name, used for lookups only, so the hash's lack of order does no harm.
    QHash<QString, QString> mended;
    for (const auto& [box, value] : kind == Kind::Ordinary ? ValidOrdinary() : ValidConstruction())
        mended.insert(box, value);

    HeaderForm* f = OpenHeader(kind, 1, QStringLiteral("012002"), QStringLiteral("012002"));
    ASSERT_NE(f, nullptr);
    for (const RuleCase* c : walk) {
        // Optional names must hold a wrong text to fail; the others fail empty as well.
        Retype(Box(f, c->box), c->typed);
    }
    // Each pass expects the current rule to fail, then mends its box so the next Save reaches the
    // following rule.
    for (const RuleCase* c : walk) {
        SCOPED_TRACE(c->label);
        // Drops the previous pass's message, so the list compared below belongs to this Save
        // alone.
        rec.clear();
        Click(f, QStringLiteral("SaveCmd"));
        // Stops at the first mismatch, because once one rule is out of step the remaining passes
        // would report misleading failures.
        ASSERT_EQ(rec.texts(), std::vector<QString> { c->message });
        EXPECT_TRUE(Box(f, c->box)->hasFocus());
        // A box missing from the valid head falls back to "0" if its name starts with Text1,
        // otherwise to empty. Empty suits the stop date, which type 01 accepts only when blank.
        Retype(Box(f, c->box),
            mended.value(c->box, c->box.startsWith(u"Text1") ? QStringLiteral("0") : QString()));
    }
    // One Save more than there are boxes, 25 for ordinary and 21 for construction, shows that no
    // rule outside the table still blocks the mended head.
    rec.clear();
    Click(f, QStringLiteral("SaveCmd"));
    EXPECT_EQ(
        rec.texts(), std::vector<QString> { QStringLiteral(u"Η αποθήκευση των στοιχείων ήταν επιτυχής.") });
}

INSTANTIATE_TEST_SUITE_P(BothKinds, HeaderRulesOrderTest,
    ::testing::Values(Kind::Ordinary, Kind::Construction),
    [](const auto& info) { return std::string(info.param == Kind::Ordinary ? "ordinary" : "construction"); });

} // namespace
