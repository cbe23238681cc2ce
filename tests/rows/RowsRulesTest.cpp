// The check rules of both rows windows: each rule's first failure with its message and the
// selection in its box, the order of the rules, and the pay period against the declaration's.
#include "rows/RowsTestSupport.h"

#include <QFocusEvent>

namespace {

// The shared checks' messages; "To" is written in Latin letters, "Tο" with a Latin T.
QString Filled(const QString& name)
{
    // Expected texts are compared for exact equality, so the mix of alphabets, the punctuation and
    // the number of blanks all count. Retyping "To" in Greek letters looks the same on screen but
    // makes the comparison fail.
    return QStringLiteral(u"ΠΡΟΣΟΧΗ!! To πεδίο '") + name + QStringLiteral(u"' πρέπει να συμπληρωθεί.");
}
QString Numeric(const QString& name)
{
    // Drawn by text that is not a plain number, for example "12a4" in Text18_1.
    return QStringLiteral(u"ΠΡΟΣΟΧΗ!! To πεδίο '") + name + QStringLiteral(u"' είναι αριθμητικό.");
}
QString NumericTwoBlanks(const QString& name)
{
    // Differs from Numeric by one extra blank after the closing quote, so the two are not
    // interchangeable. The amount boxes draw this form, as do "1e2" and "1E3": exponent notation
    // does not count as a number here.
    return QStringLiteral(u"ΠΡΟΣΟΧΗ!! To πεδίο '") + name + QStringLiteral(u"'  είναι αριθμητικό.");
}
QString Whole(const QString& name)
{
    // Drawn by a sign in front of digits, "-1" or "+1". Text with letters in the same box gets
    // Numeric instead: Text31 answers "-1" with this message and "x" with Numeric.
    return QStringLiteral(u"ΠΡΟΣΟΧΗ!! To πεδίο '") + name
        + QStringLiteral(u"' πρέπει να είναι ακέραιος αριθμός.");
}
QString AmountSign(const QString& name)
{
    // Expected when the sign trails the digits, as in "5-" typed into Text45.
    return QStringLiteral(u"ΠΡΟΣΟΧΗ!! To πεδίο '") + name + QStringLiteral(u"' πρέπει να είναι αριθμητικό.");
}
QString Digits(const QString& name, int digits)
{
    // The length must match exactly. Eight characters in the nine-digit Text19 draw this message
    // with 9, while an empty box draws Filled before length matters.
    return QStringLiteral(u"ΠΡΟΣΟΧΗ!! To πεδίο '") + name + QStringLiteral(u"' πρέπει να είναι έχει ")
        + QString::number(digits) + QStringLiteral(u" ψηφία.");
}
QString Letters(const QString& name)
{
    // One digit anywhere in a name is enough: "Παπ4" and "Γ1ώργος" both draw this. It lacks the
    // leading warning word the other messages carry.
    return QStringLiteral(u"Το πεδίο '") + name
        + QStringLiteral(u"' περιέχει μη αποδεκτούς αριθμητικούς χαρακτήρες.");
}
QString WrongDate(const QString& name)
{
    // The double blank after the closing quote is part of the expected text. Impossible days such
    // as 29022003 (2003 is no leap year) and incomplete input such as "1502" draw the same
    // message.
    return QStringLiteral(u"ΛΑΘΟΣ!! H ημ/νία του πεδίου '") + name + QStringLiteral(u"'  δεν είναι σωστή.");
}
QString IntegerPart(int digits)
{
    // The limit belongs to the box: ten digits in Text42 exceed its 9, and "1234" in Text44
    // exceeds its 3.
    return QStringLiteral(
               u"ΠΡΟΣΟΧΗ!! Tο μήκος του ακέραιου μέρους του αριθμού δεν πρέπει να είναι μεγαλύτερο απο ")
        + QString::number(digits) + QStringLiteral(u" ψηφία.");
}
// The shared message strings are defined above kCases on purpose: objects in one source file are
// initialised from top to bottom, and the table copies them while it is being built. Moved below
// the table, they would be copied before they are constructed.
const QString kPoints = QStringLiteral(
    u"ΠΡΟΣΟΧΗ!! Τα δεκαδικό μέρος χωρίζεται με ',' και δεν επιτρέπεται να βάζετε τελείες στον αριθμό.");
const QString kDecimals
    = QStringLiteral(u"ΠΡΟΣΟΧΗ!! Δεν επιτρέπεται να βάζετε περισσότερα απο δύο δεκαδικά ψηφία.");
QString Required(const QString& name)
{
    // Reads like Filled, but its article is spelled with different letters, so the two strings are
    // unequal. The name boxes, the birth date and nothing numeric in the tables below use this
    // one.
    return QStringLiteral(u"ΠΡΟΣΟΧΗ!! Το πεδίο '") + name + QStringLiteral(u"' πρέπει να συμπληρωθεί.");
}
// Drawn by month and year together, after each has passed its own rule. The focus then goes to the
// month box with nothing selected, which is why case o19 expects 0.
const QString kPayPeriod = QStringLiteral(u"ΠΡΟΣΟΧΗ!! Η 'ΜΙΣΘΟΛΟΓΙΚΗ ΠΕΡΙΟΔΟΣ' δεν είναι σωστή.");

// One row of the table that drives RowsRuleTest: a single bad value in an otherwise valid form and
// what the window must answer. A box with several rules gets several rows, such as o17a to o17e
// for the month.
struct RuleCase
{
    // Also becomes the suffix of the generated test name, so it must be unique in the table and
    // hold only letters, digits or underscores.
    const char* label;
    Kind kind;
    QString box;
    QString typed; ///< typed over a row that passes every rule
    QString message;
    // Counts the text the box shows after the failure, not what was typed. A wrong date selects
    // 10, the length of dd/mm/yyyy, even when only "1" was typed. Blanks differ by rule: two
    // blanks in Text21 leave 0 selected, three in Text28 leave 3, and one in Text46 leaves 1.
    int selected; ///< characters selected from the first after the failure
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// RuleCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const RuleCase& c, std::ostream* os)
{
    *os << c.label;
}

// For plain literals, which are ASCII in these tables; the overload below takes the u"" literals
// with Greek text. The literal's prefix alone picks the overload.
QString S(const char* text)
{
    return QString::fromUtf8(text);
}
QString S(const char16_t* text)
{
    // Reads up to the terminating zero, so the argument must be zero-terminated, as literals are.
    return QString::fromUtf16(text);
}

// clang-format off
const RuleCase kCases[] = {
    { "o1",    Kind::Ordinary, S("Text18_1"), S("12a4"), Numeric(S(u"ΑΡ.ΠΑΡΑΡΤ.")), 4 },
    { "o2",    Kind::Ordinary, S("Text18_2"), S(""), Filled(S(u"ΚΑΔ")), 0 },
    { "o3",    Kind::Ordinary, S("Text19"), S("12345678"), Digits(S(u"ΑΡΙΘΜ. ΜΗΤΡΩΟΥ ΑΣΦ."), 9), 8 },
    { "o4",    Kind::Ordinary, S("Text20"), S("1234567890"), Digits(S("A.M.K.A"), 11), 10 },
    { "o5a",   Kind::Ordinary, S("Text21"), S("  "), Required(S(u"ΕΠΩΝΥΜΟ")), 0 },
    { "o5b",   Kind::Ordinary, S("Text21"), S(u"Παπ4"), Letters(S(u"ΕΠΩΝΥΜΟ")), 4 },
    { "o6a",   Kind::Ordinary, S("Text22"), S(""), Required(S(u"ΟΝΟΜΑ")), 0 },
    { "o6b",   Kind::Ordinary, S("Text22"), S(u"Γ1ώργος"), Letters(S(u"ΟΝΟΜΑ")), 7 },
    { "o7a",   Kind::Ordinary, S("Text23"), S(""), Required(S(u"ΟΝ.ΠΑΤΡΟΣ")), 0 },
    { "o7b",   Kind::Ordinary, S("Text23"), S("9"), Letters(S(u"ΟΝ.ΠΑΤΡΟΣ")), 1 },
    { "o8a",   Kind::Ordinary, S("Text24"), S(" "), Required(S(u"ΟΝ.ΜΗΤΡΟΣ")), 0 },
    { "o8b",   Kind::Ordinary, S("Text24"), S(u"Ε0"), Letters(S(u"ΟΝ.ΜΗΤΡΟΣ")), 2 },
    { "o9a",   Kind::Ordinary, S("Text25"), S(""), Required(S(u"ΗΜ/ΝΙΑ ΓΕΝΝΗΣΗΣ")), 0 },
    { "o9b",   Kind::Ordinary, S("Text25"), S("29022003"), WrongDate(S(u"ΗΜ/ΝΙΑ ΓΕΝΝΗΣΗΣ")), 10 },
    { "o9c",   Kind::Ordinary, S("Text25"), S("1502"), WrongDate(S(u"ΗΜ/ΝΙΑ ΓΕΝΝΗΣΗΣ")), 10 },
    { "o10",   Kind::Ordinary, S("Text26"), S("12345678"), Digits(S(u"Α.Φ.Μ."), 9), 8 },
    { "o11a",  Kind::Ordinary, S("Text27"), S(""), S(u"ΠΡΟΣΟΧΗ!! Το πεδίο 'ΠΛΗΡΕΣ ΩΡΑΡΙΟ' πρέπει να συμπληρωθεί"), 0 },
    { "o11b",  Kind::Ordinary, S("Text27"), S(u" ΝΑΙ"), S(u"ΠΡΟΣΟΧΗ!! Το πεδίο 'ΠΛΗΡΕΣ ΩΡΑΡΙΟ' πρέπει να είναι 'ΝΑΙ' ή 'ΟΧΙ'"), 4 },
    { "o12a",  Kind::Ordinary, S("Text28"), S("   "), S(u"ΠΡΟΣΟΧΗ!! Το πεδίο 'ΟΛΕΣ ΕΡΓΑΣΙΜΕΣ' πρέπει να συμπληρωθεί"), 3 },
    { "o12b",  Kind::Ordinary, S("Text28"), S(u"ναί"), S(u"ΠΡΟΣΟΧΗ!! Το πεδίο 'ΟΛΕΣ ΕΡΓΑΣΙΜΕΣ' πρέπει να είναι 'ΝΑΙ' ή 'ΟΧΙ'"), 3 },
    { "o13",   Kind::Ordinary, S("Text29"), S("x"), Numeric(S(u"ΚΥΡΙΑΚΕΣ")), 1 },
    { "o14",   Kind::Ordinary, S("Text30"), S(""), Filled(S(u"ΚΩΔΙΚΟΣ ΕΙΔΙΚΟΤΗΤΑΣ")), 0 },
    { "o15",   Kind::Ordinary, S("Text31"), S("-1"), Whole(S(u"ΕΙΔ. ΠΕΡΙΠΤ. ΑΣΦ.")), 2 },
    { "o16",   Kind::Ordinary, S("Text32"), S("1e2"), NumericTwoBlanks(S(u"ΠΑΚΕΤΟ ΚΑΛΥΨΗΣ")), 3 },
    { "o17a",  Kind::Ordinary, S("Text33_1"), S(""), S(u"ΠΡΟΣΟΧΗ!! Ο μήνας περιόδου πρέπει να συμπληρωθεί."), 0 },
    { "o17b",  Kind::Ordinary, S("Text33_1"), S("1"), S(u"ΠΡΟΣΟΧΗ!! Ο μήνας περιόδου πρέπει να έχει δύο ψηφία ."), 1 },
    { "o17c",  Kind::Ordinary, S("Text33_1"), S("13"), S(u"ΠΡΟΣΟΧΗ!! Ο μήνας περιόδου δεν είναι σωστός."), 2 },
    { "o17d",  Kind::Ordinary, S("Text33_1"), S("00"), S(u"ΠΡΟΣΟΧΗ!! Ο μήνας περιόδου δεν είναι σωστός."), 2 },
    { "o17e",  Kind::Ordinary, S("Text33_1"), S("x1"), S(u"ΠΡΟΣΟΧΗ!! Ο μήνας περιόδου δεν είναι σωστός."), 2 },
    { "o18a",  Kind::Ordinary, S("Text33_2"), S(""), S(u"ΠΡΟΣΟΧΗ!! To έτος περιόδου πρέπει να συμπληρωθεί"), 0 },
    { "o18b",  Kind::Ordinary, S("Text33_2"), S("20a"), S(u"ΠΡΟΣΟΧΗ!! To έτος περιόδου πρέπει να είναι αριθμός."), 3 },
    { "o18c",  Kind::Ordinary, S("Text33_2"), S("202"), S(u"ΠΡΟΣΟΧΗ!! To έτος περιόδου πρέπει να έχει τέσσερα ψηφία."), 3 },
    { "o19",   Kind::Ordinary, S("Text33_1"), S("04"), kPayPeriod, 0 },
    { "o20",   Kind::Ordinary, S("Text34"), S("31042002"), WrongDate(S(u"ΑΠΟ ΗΜ/ΝΙΑ ΑΠΑΣΧΟΛΗΣΗΣ")), 10 },
    { "o21",   Kind::Ordinary, S("Text35"), S("1"), WrongDate(S(u"ΕΩΣ ΗΜ/ΝΙΑ ΑΠΑΣΧΟΛΗΣΗΣ")), 10 },
    { "o22",   Kind::Ordinary, S("Text36"), S(""), Filled(S(u"ΤΥΠΟΣ ΑΠΟΔΟΧΩΝ")), 0 },
    { "o23",   Kind::Ordinary, S("Text37"), S("+1"), Whole(S(u"ΗΜΕΡΕΣ ΑΣΦΑΛΙΣΗΣ")), 2 },
    { "o24",   Kind::Ordinary, S("Text38"), S("1E3"), NumericTwoBlanks(S(u"ΗΜΕΡΟΜΙΣΘΙΟ")), 3 },
    { "o25",   Kind::Ordinary, S("Text39"), S(""), Filled(S(u"ΑΠΟΔΟΧΕΣ")), 0 },
    { "o26",   Kind::Ordinary, S("Text40"), S("12,345"), kDecimals, 6 },
    { "o27",   Kind::Ordinary, S("Text41"), S("x"), NumericTwoBlanks(S(u"ΕΙΣΦΟΡΕΣ ΕΡΓΟΔΟΤΗ.")), 1 },
    { "o28",   Kind::Ordinary, S("Text42"), S("1234567890"), IntegerPart(9), 10 },
    { "o29",   Kind::Ordinary, S("Text43"), S("1.000"), kPoints, 5 },
    { "o30",   Kind::Ordinary, S("Text44"), S("1234"), IntegerPart(3), 4 },
    { "o31",   Kind::Ordinary, S("Text45"), S("5-"), AmountSign(S(u"ΕΠΙΔΟΤ. ΕΡΓΟΔ.(ΠΟΣΟ)")), 2 },
    { "o32",   Kind::Ordinary, S("Text46"), S(" "), Filled(S(u"ΚΑΤΑΒΛ. ΕΙΣΦΟΡΕΣ")), 1 },

    // Rule 1 selects 11 characters of a box of 3.
    { "c1",    Kind::Construction, S("Text21"), S("1a3"), Numeric(S(u"ΥΠΟΚΑΤΑΣΤΗΜΑ ΒΕΜ ΕΚΤΕΛΕΣΗΣ ΕΡΓΟΥ")), 3 },
    { "c1b",   Kind::Construction, S("Text21"), S("12"), Digits(S(u"ΥΠΟΚΑΤΑΣΤΗΜΑ ΒΕΜ ΕΚΤΕΛΕΣΗΣ ΕΡΓΟΥ"), 3), 2 },
    { "c2",    Kind::Construction, S("Text22"), S("1234"), Digits(S(u"ΑΡΙΘΜ. ΜΗΤΡΩΟΥ ΑΣΦ."), 9), 4 },
    { "c3",    Kind::Construction, S("Text23"), S("abc"), Numeric(S("A.M.K.A")), 3 },
    { "c4a",   Kind::Construction, S("Text24"), S(""), Required(S(u"ΕΠΩΝΥΜΟ")), 0 },
    { "c4b",   Kind::Construction, S("Text24"), S(u"Ι1"), Letters(S(u"ΕΠΩΝΥΜΟ")), 2 },
    { "c5a",   Kind::Construction, S("Text25"), S(""), Required(S(u"ΟΝΟΜΑ")), 0 },
    { "c6a",   Kind::Construction, S("Text26"), S(""), Required(S(u"ΟΝ.ΠΑΤΡΟΣ")), 0 },
    { "c7b",   Kind::Construction, S("Text27"), S(u"Άννα 2"), Letters(S(u"ΟΝ.ΜΗΤΡΟΣ")), 6 },
    { "c8a",   Kind::Construction, S("Text28"), S(""), Required(S(u"ΗΜ/ΝΙΑ ΓΕΝΝΗΣΗΣ")), 0 },
    { "c8b",   Kind::Construction, S("Text28"), S("15132002"), WrongDate(S(u"ΗΜ/ΝΙΑ ΓΕΝΝΗΣΗΣ")), 10 },
    { "c9",    Kind::Construction, S("Text29"), S(""), Filled(S(u"Α.Φ.Μ.")), 0 },
    { "c10",   Kind::Construction, S("Text31"), S(""), Filled(S(u"ΑΡΙΘΜΟΣ ΤΡΙΕΤΙΩΝ")), 0 },
    { "c11",   Kind::Construction, S("Text32"), S("x"), Numeric(S(u"ΚΥΡΙΑΚΕΣ")), 1 },
    { "c12",   Kind::Construction, S("Text33"), S(""), Filled(S(u"ΚΩΔΙΚΟΣ ΕΙΔΙΚΟΤΗΤΑΣ")), 0 },
    { "c13",   Kind::Construction, S("Text34"), S("-1"), Whole(S(u"ΕΙΔ. ΠΕΡΙΠΤ. ΑΣΦ.")), 2 },
    { "c14",   Kind::Construction, S("Text35"), S(""), Filled(S(u"ΠΑΚΕΤΟ ΚΑΛΥΨΗΣ")), 0 },
    { "c15",   Kind::Construction, S("Text36"), S("32012004"), WrongDate(S(u"ΑΠΟ ΗΜ/ΝΙΑ ΑΠΑΣΧΟΛΗΣΗΣ")), 10 },
    { "c16",   Kind::Construction, S("Text37"), S("1"), WrongDate(S(u"ΕΩΣ ΗΜ/ΝΙΑ ΑΠΑΣΧΟΛΗΣΗΣ")), 10 },
    { "c17",   Kind::Construction, S("Text38"), S("x"), Numeric(S(u"ΤΥΠΟΣ ΑΠΟΔΟΧΩΝ")), 1 },
    { "c18",   Kind::Construction, S("Text39"), S(""), Filled(S(u"ΗΜΕΡΕΣ ΑΠΑΣΧΟΛΗΣΗΣ")), 0 },
    { "c19",   Kind::Construction, S("Text40"), S(""), Filled(S(u"ΗΜΕΡΟΜΙΣΘΙΟ")), 0 },
    { "c20",   Kind::Construction, S("Text41"), S("1,234"), kDecimals, 5 },
    { "c21",   Kind::Construction, S("Text42"), S("+1"), Whole(S(u"ΚΑΤΑΣΚΕΥΑΣΤΙΚΗ ΦΑΣΗ")), 2 },
    { "c22",   Kind::Construction, S("Text43"), S(""), Filled(S(u"ΗΜ. ΑΠΟΛΟΓΙΣΤΙΚΩΝ")), 0 },
    { "c23",   Kind::Construction, S("Text44"), S("1.000"), kPoints, 5 },
    { "c24",   Kind::Construction, S("Text45"), S("x"), NumericTwoBlanks(S(u"ΕΙΣΦΟΡΕΣ ΕΡΓΟΔΟΤΗ.")), 1 },
    { "c25",   Kind::Construction, S("Text46"), S("1234567890"), IntegerPart(9), 10 },
};
// clang-format on

class RowsRuleTest : public RowsFixture, public ::testing::WithParamInterface<RuleCase>
{
};

// Makes a separate test of each table row, with a fresh fixture, so no row sees windows or stored
// data left by another. The label replaces the default numeric suffix and lets a single rule be
// run by name.
INSTANTIATE_TEST_SUITE_P(Rules, RowsRuleTest, ::testing::ValuesIn(kCases),
    [](const ::testing::TestParamInfo<RuleCase>& info) { return std::string(info.param.label); });

// Fills the form with valid values, spoils one box, saves, and then checks the message, the focus
// and selection, and that nothing was stored.
TEST_P(RowsRuleTest, TheFirstFailureShowsItsMessageAndSelectsInItsBox)
{
    const RuleCase& c = GetParam();
    RowsForm* f = OpenRows(c.kind);
    ASSERT_NE(f, nullptr);
    Type(f, Valid(c.kind));
    // Typed after the valid values so that it replaces one of them. With the rest of the form
    // valid, the rule under test is the one that fails, wherever it stands in the order.
    Type(f, { { c.box, c.typed } });
    Click(f, QStringLiteral("OkCmd"));
    // Comparing the whole list proves that checking stops at the first failure, since a second
    // message would make it longer. It must be an ASSERT because the next lines read rec.boxes[0],
    // which does not exist if no message came.
    ASSERT_EQ(rec.texts(), std::vector<QString> { c.message });
    EXPECT_EQ(rec.boxes[0].title, QStringLiteral(u"Ξ.Ε.Λ."));
    EXPECT_EQ(rec.boxes[0].style, MsgStyle::OkOnly);
    QWidget* box = Box(f, c.box);
    // Selection lives in a line edit. An editable combo box, such as Text27, holds one inside, and
    // any other box in the table is taken to be a line edit itself. A combo box that is not
    // editable would give null here.
    QLineEdit* edit = qobject_cast<QComboBox*>(box) ? qobject_cast<QComboBox*>(box)->lineEdit()
                                                    : static_cast<QLineEdit*>(box);
    EXPECT_TRUE(box->hasFocus());
    EXPECT_EQ(edit->selectedText().size(), c.selected) << edit->selectedText().toStdString();
    // QLineEdit reports -1 as the start when nothing is selected, so the position is checked only
    // where a selection is expected.
    if (c.selected > 0) {
        EXPECT_EQ(edit->selectionStart(), 0);
    }
    // A refused save must leave no trace: no row in the table, the window still in new-row mode,
    // and the pointer back to normal.
    EXPECT_EQ(Column(c.kind, 1, QStringLiteral("row_num")), QStringList());
    EXPECT_TRUE(f->NewMode);
    EXPECT_FALSE(IsBusyPointer());
}

/// One wrong value per box, in the order of the rules, with the message it draws.
struct Step
{
    QString box;
    // Must break this box's own rule in the way that draws the message below, because a box may
    // have several.
    QString wrong;
    QString message;
};

// Holds the walk through the rules and also serves as the fixture for the remaining tests, which
// need no table parameter.
class RowsRuleOrderTest : public RowsFixture
{
protected:
    /// All boxes wrong: each save shows the next rule's message once the failing box is mended.
    void Walk(Kind kind, const std::vector<Step>& steps)
    {
        RowsForm* f = OpenRows(kind);
        ASSERT_NE(f, nullptr);
        const Values valid = Valid(kind);
        // Looks up the value that mends a box. A box missing from the valid list gets "0", so that
        // must be acceptable to its rules.
        auto goodValue = [&](const QString& box) {
            for (const auto& [name, value] : valid)
                if (name == box)
                    return value;
            return QStringLiteral("0");
        };
        // All wrong values go in before the first save. Were they typed one at a time, two rules
        // could swap places unnoticed.
        for (const Step& s : steps)
            Type(f, { { s.box, s.wrong } });
        for (const Step& s : steps) {
            // The recorder accumulates messages, so it is emptied before each save to let the list
            // be compared with exactly one text.
            rec.clear();
            Click(f, QStringLiteral("OkCmd"));
            // A failed ASSERT leaves only this helper, not the test that called it. Stopping here
            // avoids a chain of follow-on failures, since the later steps depend on this box being
            // mended.
            ASSERT_EQ(rec.texts(), std::vector<QString> { s.message }) << s.box.toStdString();
            EXPECT_TRUE(Box(f, s.box)->hasFocus()) << s.box.toStdString();
            Type(f, { { s.box, goodValue(s.box) } });
        }
        // With the last box mended the save must succeed, which shows that no failing rule was
        // left out of the steps and that the mended values fit together.
        rec.clear();
        Click(f, QStringLiteral("OkCmd"));
        EXPECT_EQ(
            rec.texts(), std::vector<QString> { QStringLiteral(u"Η εισαγωγή των στοιχείων ήταν επιτυχής.") });
    }
};

TEST_F(RowsRuleOrderTest, OrdinaryRulesRunInTheirOrder)
{
    // The list order is the expectation; the box names are not what sorts it. The pay period rule
    // has no step of its own, because by the time both Text33 boxes are mended they hold a valid
    // period.
    Walk(Kind::Ordinary,
        {
            { S("Text18_1"), S(""), Filled(S(u"ΑΡ.ΠΑΡΑΡΤ.")) },
            { S("Text18_2"), S("1"), Digits(S(u"ΚΑΔ"), 4) },
            { S("Text19"), S("1"), Digits(S(u"ΑΡΙΘΜ. ΜΗΤΡΩΟΥ ΑΣΦ."), 9) },
            { S("Text20"), S("1"), Digits(S("A.M.K.A"), 11) },
            { S("Text21"), S(""), Required(S(u"ΕΠΩΝΥΜΟ")) },
            { S("Text22"), S("1"), Letters(S(u"ΟΝΟΜΑ")) },
            { S("Text23"), S(""), Required(S(u"ΟΝ.ΠΑΤΡΟΣ")) },
            { S("Text24"), S(""), Required(S(u"ΟΝ.ΜΗΤΡΟΣ")) },
            { S("Text25"), S(""), Required(S(u"ΗΜ/ΝΙΑ ΓΕΝΝΗΣΗΣ")) },
            { S("Text26"), S(""), Filled(S(u"Α.Φ.Μ.")) },
            { S("Text27"), S("x"), S(u"ΠΡΟΣΟΧΗ!! Το πεδίο 'ΠΛΗΡΕΣ ΩΡΑΡΙΟ' πρέπει να είναι 'ΝΑΙ' ή 'ΟΧΙ'") },
            { S("Text28"), S(""), S(u"ΠΡΟΣΟΧΗ!! Το πεδίο 'ΟΛΕΣ ΕΡΓΑΣΙΜΕΣ' πρέπει να συμπληρωθεί") },
            { S("Text29"), S(""), Filled(S(u"ΚΥΡΙΑΚΕΣ")) },
            { S("Text30"), S(""), Filled(S(u"ΚΩΔΙΚΟΣ ΕΙΔΙΚΟΤΗΤΑΣ")) },
            { S("Text31"), S("x"), Numeric(S(u"ΕΙΔ. ΠΕΡΙΠΤ. ΑΣΦ.")) },
            { S("Text32"), S(""), Filled(S(u"ΠΑΚΕΤΟ ΚΑΛΥΨΗΣ")) },
            { S("Text33_1"), S(""), S(u"ΠΡΟΣΟΧΗ!! Ο μήνας περιόδου πρέπει να συμπληρωθεί.") },
            { S("Text33_2"), S(""), S(u"ΠΡΟΣΟΧΗ!! To έτος περιόδου πρέπει να συμπληρωθεί") },
            { S("Text34"), S("1"), WrongDate(S(u"ΑΠΟ ΗΜ/ΝΙΑ ΑΠΑΣΧΟΛΗΣΗΣ")) },
            { S("Text35"), S("1"), WrongDate(S(u"ΕΩΣ ΗΜ/ΝΙΑ ΑΠΑΣΧΟΛΗΣΗΣ")) },
            { S("Text36"), S(""), Filled(S(u"ΤΥΠΟΣ ΑΠΟΔΟΧΩΝ")) },
            { S("Text37"), S(""), Filled(S(u"ΗΜΕΡΕΣ ΑΣΦΑΛΙΣΗΣ")) },
            { S("Text38"), S("x"), NumericTwoBlanks(S(u"ΗΜΕΡΟΜΙΣΘΙΟ")) },
            { S("Text39"), S(""), Filled(S(u"ΑΠΟΔΟΧΕΣ")) },
            { S("Text40"), S(""), Filled(S(u"ΕΙΣΦΟΡΕΣ ΑΣΦΑΛΙΣΜ.")) },
            { S("Text41"), S(""), Filled(S(u"ΕΙΣΦΟΡΕΣ ΕΡΓΟΔΟΤΗ.")) },
            { S("Text42"), S(""), Filled(S(u"ΣΥΝΟΛΙΚΕΣ ΕΙΣΦΟΡΕΣ")) },
            { S("Text43"), S(""), Filled(S(u"ΕΠΙΔΟΤ. ΑΣΦΑΛ.(ΠΟΣΟ)")) },
            { S("Text44"), S(""), Filled(S(u"ΕΠΙΔΟΤ. ΕΡΓΟΔ.(%)")) },
            { S("Text45"), S(""), Filled(S(u"ΕΠΙΔΟΤ. ΕΡΓΟΔ.(ΠΟΣΟ)")) },
            { S("Text46"), S(""), Filled(S(u"ΚΑΤΑΒΛ. ΕΙΣΦΟΡΕΣ")) },
        });
}

TEST_F(RowsRuleOrderTest, ConstructionRulesRunInTheirOrder)
{
    // Text30 is absent between Text29 and Text31: it is a fixed list and cannot be given a wrong
    // value by typing.
    Walk(Kind::Construction,
        {
            { S("Text21"), S("1"), Digits(S(u"ΥΠΟΚΑΤΑΣΤΗΜΑ ΒΕΜ ΕΚΤΕΛΕΣΗΣ ΕΡΓΟΥ"), 3) },
            { S("Text22"), S("1"), Digits(S(u"ΑΡΙΘΜ. ΜΗΤΡΩΟΥ ΑΣΦ."), 9) },
            { S("Text23"), S("1"), Digits(S("A.M.K.A"), 11) },
            { S("Text24"), S(""), Required(S(u"ΕΠΩΝΥΜΟ")) },
            { S("Text25"), S(""), Required(S(u"ΟΝΟΜΑ")) },
            { S("Text26"), S("1"), Letters(S(u"ΟΝ.ΠΑΤΡΟΣ")) },
            { S("Text27"), S(""), Required(S(u"ΟΝ.ΜΗΤΡΟΣ")) },
            { S("Text28"), S("1"), WrongDate(S(u"ΗΜ/ΝΙΑ ΓΕΝΝΗΣΗΣ")) },
            { S("Text29"), S(""), Filled(S(u"Α.Φ.Μ.")) },
            { S("Text31"), S(""), Filled(S(u"ΑΡΙΘΜΟΣ ΤΡΙΕΤΙΩΝ")) },
            { S("Text32"), S(""), Filled(S(u"ΚΥΡΙΑΚΕΣ")) },
            { S("Text33"), S(""), Filled(S(u"ΚΩΔΙΚΟΣ ΕΙΔΙΚΟΤΗΤΑΣ")) },
            { S("Text34"), S("x"), Numeric(S(u"ΕΙΔ. ΠΕΡΙΠΤ. ΑΣΦ.")) },
            { S("Text35"), S(""), Filled(S(u"ΠΑΚΕΤΟ ΚΑΛΥΨΗΣ")) },
            { S("Text36"), S("1"), WrongDate(S(u"ΑΠΟ ΗΜ/ΝΙΑ ΑΠΑΣΧΟΛΗΣΗΣ")) },
            { S("Text37"), S("1"), WrongDate(S(u"ΕΩΣ ΗΜ/ΝΙΑ ΑΠΑΣΧΟΛΗΣΗΣ")) },
            { S("Text38"), S(""), Filled(S(u"ΤΥΠΟΣ ΑΠΟΔΟΧΩΝ")) },
            { S("Text39"), S(""), Filled(S(u"ΗΜΕΡΕΣ ΑΠΑΣΧΟΛΗΣΗΣ")) },
            { S("Text40"), S(""), Filled(S(u"ΗΜΕΡΟΜΙΣΘΙΟ")) },
            { S("Text41"), S(""), Filled(S(u"ΑΠΟΔΟΧΕΣ")) },
            { S("Text42"), S("x"), Numeric(S(u"ΚΑΤΑΣΚΕΥΑΣΤΙΚΗ ΦΑΣΗ")) },
            { S("Text43"), S(""), Filled(S(u"ΗΜ. ΑΠΟΛΟΓΙΣΤΙΚΩΝ")) },
            { S("Text44"), S(""), Filled(S(u"ΕΙΣΦΟΡΕΣ ΑΣΦΑΛΙΣΜ.")) },
            { S("Text45"), S(""), Filled(S(u"ΕΙΣΦΟΡΕΣ ΕΡΓΟΔΟΤΗ.")) },
            { S("Text46"), S(""), Filled(S(u"ΣΥΝΟΛΙΚΕΣ ΕΙΣΦΟΡΕΣ")) },
        });
}

struct PeriodCase
{
    // The bounds are written as month then year, "112002" being November 2002. The period to check
    // is split as in the form, a two-digit month and a four-digit year.
    QString from, to, month, year;
    bool passes;
};

TEST_F(RowsRuleOrderTest, ThePayPeriodLiesWithinTheDeclarationsPeriodBothBoundsIncluded)
{
    // The ranges that cross a year show that the year must be compared first. For 12/2002 within
    // 112002 to 012003, 200212 lies between 200211 and 200301 and passes, whereas month first
    // would put 122002 above 012003 and refuse it. The one-month range checks both neighbours of a
    // single valid month.
    const PeriodCase cases[] = {
        { S("012002"), S("032002"), S("12"), S("2001"), false },
        { S("012002"), S("032002"), S("01"), S("2002"), true },
        { S("012002"), S("032002"), S("03"), S("2002"), true },
        { S("012002"), S("032002"), S("04"), S("2002"), false },
        { S("112002"), S("012003"), S("12"), S("2002"), true },
        { S("112002"), S("012003"), S("01"), S("2003"), true },
        { S("112002"), S("012003"), S("02"), S("2003"), false },
        { S("052002"), S("052002"), S("04"), S("2002"), false },
        { S("052002"), S("052002"), S("05"), S("2002"), true },
        { S("052002"), S("052002"), S("06"), S("2002"), false },
    };
    short declaration = 0;
    for (const PeriodCase& c : cases) {
        // Names the period in any failure below, since all cases share one test.
        SCOPED_TRACE((c.from + S(" ") + c.to + S(" ") + c.month + S("/") + c.year).toStdString());
        // A declaration without rows each time: the window opens in new-row mode.
        RowsForm* f = OpenRows(Kind::Ordinary, ++declaration, c.from, c.to);
        Type(f, ValidOrdinary());
        // Replaces the pay period in a form that is otherwise valid, so the period decides the
        // outcome.
        Type(f, { { S("Text33_1"), c.month }, { S("Text33_2"), c.year } });
        rec.clear();
        Click(f, QStringLiteral("OkCmd"));
        if (c.passes) {
            EXPECT_EQ(rec.texts(),
                std::vector<QString> { QStringLiteral(u"Η εισαγωγή των στοιχείων ήταν επιτυχής.") });
        } else {
            EXPECT_EQ(rec.texts(), std::vector<QString> { kPayPeriod });
            EXPECT_TRUE(Box(f, S("Text33_1"))->hasFocus());
            EXPECT_FALSE(Text(f, S("Text33_1"))->hasSelectedText());
            // The window active again once the message box has closed: still nothing selected.
            QFocusEvent back(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
            // Sent straight to the box, so its focus handling runs at once and does not depend on
            // the desktop really activating the window. A box that selects its text on every focus
            // would fail the next check.
            QApplication::sendEvent(Box(f, S("Text33_1")), &back);
            EXPECT_FALSE(Text(f, S("Text33_1"))->hasSelectedText());
        }
        // Each case opens its own window, so this one is closed before the next declaration is
        // used.
        CloseWindows();
    }
}

TEST_F(RowsRuleOrderTest, StoredFormsReadBack)
{
    RowsForm* f = OpenRows(Kind::Ordinary);
    Type(f, ValidOrdinary());
    // Exercises what happens to a name on its way to storage: outer blanks go, accents are dropped
    // and letters become capitals, while the hyphen and apostrophe stay. The result is
    // "ΕΛΕΝΗ-ΜΑΡΙΑ Ο'ΝΙΛ".
    Type(f, { { S("Text24"), S(u" Ελένη-Μαρία Ο'Νιλ ") } });
    Click(f, QStringLiteral("OkCmd"));
    const QVariantMap ordinary = StoredRow(Kind::Ordinary, 1, 1);
    // Shows the stored form of each kind of box: yes and no become "1" and "0", dates gain
    // slashes, and an empty box stays an empty string. The salary keeps its outer blanks, unlike
    // the names.
    const Values expectedOrdinary = {
        { S("id"), S("1") },
        { S("row_num"), S("1") },
        { S("emp_branch_id"), S("0001") },
        { S("kad"), S("5210") },
        { S("insured_id"), S("123456789") },
        { S("amka"), S("") },
        { S("surname"), S(u"ΠΑΠΑΔΟΠΟΥΛΟΣ") },
        { S("name"), S(u"ΓΙΩΡΓΟΣ") },
        { S("father_name"), S(u"ΝΙΚΟΣ") },
        { S("mother_name"), S(u"ΕΛΕΝΗ-ΜΑΡΙΑ Ο'ΝΙΛ") },
        { S("birth_date"), S("15/05/1970") },
        { S("taxation_id"), S("012345678") },
        { S("full_day"), S("1") },
        { S("all_days"), S("0") },
        { S("sundays_sum"), S("0") },
        { S("insur_categ_code"), S("713010") },
        { S("special_insur_code"), S("") },
        { S("covcod_cover_code"), S("0101") },
        { S("sal_month"), S("02") },
        { S("sal_year"), S("2002") },
        { S("sal_from"), S("") },
        { S("sal_to"), S("28/02/2002") },
        { S("wage_code"), S("01") },
        { S("insurance_days"), S("25") },
        { S("daily_wages"), S("") },
        { S("salary"), S(" 1000,5 ") },
        { S("insured_contr"), S("0") },
        { S("payed_contr"), S("0") },
    };
    // The list above names fewer columns than the row has, so the count guards the rest against
    // being added or dropped unnoticed.
    EXPECT_EQ(ordinary.size(), 33);
    for (const auto& [column, value] : expectedOrdinary)
        EXPECT_EQ(ordinary.value(column).toString(), value) << column.toStdString();
    // A null value also reads as an empty string through toString(), so the comparisons above
    // cannot tell the two apart. This loop requires empty boxes to be stored as text, not NULL.
    for (auto it = ordinary.begin(); it != ordinary.end(); ++it)
        EXPECT_FALSE(it.value().isNull()) << it.key().toStdString();
    CloseWindows();

    // The earlier pointer belonged to the closed window, so it is replaced before anything else is
    // typed.
    f = OpenRows(Kind::Construction);
    Type(f, ValidConstruction());
    Click(f, QStringLiteral("OkCmd"));
    const QVariantMap construction = StoredRow(Kind::Construction, 1, 1);
    const Values expectedConstruction = {
        { S("vem_code"), S("") },
        { S("insured_id"), S("123456789") },
        { S("amka"), S("01017012345") },
        { S("surname"), S(u"ΙΩΑΝΝΟΥ") },
        { S("name"), S(u"ΜΑΡΙΑ") },
        { S("father_name"), S(u"ΠΕΤΡΟΣ") },
        { S("mother_name"), S(u"ΑΝΝΑ") },
        { S("birth_date"), S("29/02/1972") },
        { S("taxation_id"), S("987654321") },
        { S("married_status"), S("0") },
        { S("triennium_num"), S("0") },
        { S("sundays_sum"), S("3") },
        { S("special_code"), S("") },
        { S("sal_from"), S("01/05/2004") },
        { S("sal_to"), S("") },
        { S("wage_code"), S("02") },
        { S("insurance_days"), S("20") },
        { S("daily_wages"), S("45,5") },
        { S("salary"), S("910") },
        { S("phase_code"), S("") },
        { S("costing_days"), S("0") },
        { S("total_contr"), S("0") },
    };
    EXPECT_EQ(construction.size(), 28);
    for (const auto& [column, value] : expectedConstruction)
        EXPECT_EQ(construction.value(column).toString(), value) << column.toStdString();
    for (auto it = construction.begin(); it != construction.end(); ++it)
        EXPECT_FALSE(it.value().isNull()) << it.key().toStdString();

    // "ΕΓΓΑΜΟΣ" stores "1".
    Type(f, { { S("Text30"), S(u"ΕΓΓΑΜΟΣ") } });
    // Only the marital box was changed since the first save, so the other boxes must still hold
    // values that pass. The save adds a second row, read back below as row 2.
    Click(f, QStringLiteral("OkCmd"));
    EXPECT_EQ(StoredRow(Kind::Construction, 1, 2).value(S("married_status")).toString(), S("1"));
}

TEST_F(RowsRuleOrderTest, TheMaritalBoxTakesOnlyItsItemsTheYesNoBoxesAlsoTypedText)
{
    RowsForm* f = OpenRows(Kind::Construction);
    QComboBox* marital = Combo(f, S("Text30"));
    EXPECT_FALSE(marital->isEditable());
    EXPECT_EQ(marital->count(), 2);
    EXPECT_EQ(marital->itemText(0), S(u"ΕΓΓΑΜΟΣ"));
    EXPECT_EQ(marital->itemText(1), S(u"ΑΓΑΜΟΣ"));
    marital->setFocus();
    // In a combo box that cannot be edited, keys search the list instead of entering text and may
    // move the choice. The check therefore accepts either item but not the typed word.
    TypeText(marital, S(u"ΧΗΡΟΣ"));
    EXPECT_TRUE(marital->currentText() == S(u"ΕΓΓΑΜΟΣ") || marital->currentText() == S(u"ΑΓΑΜΟΣ"));
    CloseWindows();

    f = OpenRows(Kind::Ordinary);
    for (const char* name : { "Text27", "Text28" }) {
        QComboBox* yesNo = Combo(f, S(name));
        // Being editable, these boxes can hold text outside their two items, which is why the
        // rules must still test for "ΝΑΙ" or "ΟΧΙ".
        EXPECT_TRUE(yesNo->isEditable()) << name;
        EXPECT_EQ(yesNo->count(), 2);
        EXPECT_EQ(yesNo->itemText(0), S(u"ΝΑΙ"));
        EXPECT_EQ(yesNo->itemText(1), S(u"ΟΧΙ"));
    }
}

TEST_F(RowsRuleOrderTest, ABoxSelectsItsWholeTextWhenItGetsTheFocus)
{
    // The row is stored before the window opens, so there is something to edit when UpDateCmd is
    // clicked.
    StoreRow(Kind::Construction, 1, 1);
    RowsForm* f = OpenRows(Kind::Construction);
    Click(f, QStringLiteral("UpDateCmd"));
    EXPECT_TRUE(Box(f, S("Text21"))->hasFocus());
    EXPECT_EQ(Text(f, S("Text21"))->selectedText(), S("045"));
    // Covers focus arriving by keyboard, after the focus set by the command button above.
    QTest::keyClick(Box(f, S("Text21")), Qt::Key_Tab);
    EXPECT_TRUE(Box(f, S("Text22"))->hasFocus());
    EXPECT_EQ(Text(f, S("Text22"))->selectedText(), S("100000001"));
    // Focus set from code is the telling case: QLineEdit selects its text by itself on Tab but not
    // here, so the selection has to come from the form's own handling.
    Date(f, S("Text28"))->setFocus();
    EXPECT_EQ(Date(f, S("Text28"))->selectedText(), S("01/01/1970"));
}

} // namespace
