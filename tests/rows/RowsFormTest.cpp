// The rows windows of both kinds: load, modes, navigation, search, insert, correction,
// deletion, cancel, the roads and the close question.
#include "rows/RowsTestSupport.h"

#include "platform/db/DbError.h"
#include "rows/VemForm2.h"
#include "rows/VemForm4.h"

#include <QLabel>
#include <QPointer>

namespace {

const QString kNoNext = QStringLiteral(u"Δεν υπάρχει επόμενη εγγραφή");
const QString kNoPrevious = QStringLiteral(u"Δεν υπάρχει προηγούμενη εγγραφή");
const QString kInserted = QStringLiteral(u"Η εισαγωγή των στοιχείων ήταν επιτυχής.");
const QString kCorrected = QStringLiteral(u"Η διόρθωση των στοιχείων ήταν επιτυχής.");
const QString kDeleteQuestion = QStringLiteral(u"Να γίνει η διαγραφή ;");
// Insertions and corrections that store no row both report with this text. The tests compare whole
// strings, so the missing blank after the first full stop is part of what they expect.
const QString kNotStored
    = QStringLiteral(u"ΠΡΟΣΟΧΗ!! Η αποθήκευση των στοιχείων δεν ήταν επιτυχής.Παρακαλώ ξαναπροσπαθήστε.");
const QString kAppTitle = QStringLiteral(u"Ξ.Ε.Λ.");

/// What differs between the kinds for the tests.
struct KindCase
{
    // Names the case wherever GoogleTest prints the parameter, through PrintTo below.
    const char* label;
    Kind kind;
    QString form;
    QString caption;
    // The box that must have the focus whenever entry begins: on opening without rows, after
    // "new", after "correct" and after a cancel that has no row to return to.
    QString firstBox;
    // Shows the column insured_id, the first key of the order of the rows and part of what the
    // window remembers about the shown row in CurInsuredId.
    QString registryBox;
    QString surnameBox;
    // Object name of the window that must be the only visible one after BackCmd.
    QString header;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of KindCase. Without it a failing case would be printed as the raw bytes of the struct.
void PrintTo(const KindCase& c, std::ostream* os)
{
    *os << c.label;
}

// The same box name can stand for different fields in the two windows: Text21 is the surname in
// the ordinary one and the first box in the construction one. Tests for both kinds therefore take
// their box names from here instead of writing them out.
const KindCase kKinds[] = {
    { "ordinary", Kind::Ordinary, QStringLiteral("VemForm2"),
        QStringLiteral(u"ΞΕΛΙΚΗ ΔΗΛΩΣΗ ΚΟΙΝΩΝ ΕΠΙΧΕΙΡΗΣΕΩΝ"), QStringLiteral("Text18_1"),
        QStringLiteral("Text19"), QStringLiteral("Text21"), QStringLiteral("VemForm1") },
    { "construction", Kind::Construction, QStringLiteral("VemForm4"),
        QStringLiteral(u"ΞΕΛΙΚΗ ΔΗΛΩΣΗ ΟΙΚΟΔΟΜΟΤΕΧΝΙΚΩΝ ΕΡΓΟΥ"), QStringLiteral("Text21"),
        QStringLiteral("Text22"), QStringLiteral("Text24"), QStringLiteral("VemForm3") },
};

// Each TEST_P of this fixture runs once per entry of kKinds. Behaviour that differs between the
// kinds is either a field of KindCase or a branch on k.kind inside the test.
class RowsFormTest : public RowsFixture, public ::testing::WithParamInterface<KindCase>
{
protected:
    // Entry covers both a new row and a correction, because the buttons and boxes look the same in
    // the two. Tests that need to tell them apart also check NewMode and UpdateMode.
    enum class Mode { Browse, Entry };

    /// Asserts the buttons of a mode and the enabling of the inputs.
    static void ExpectMode(RowsForm* f, Mode mode)
    {
        const bool browse = mode == Mode::Browse;
        // Moving and searching stay visible in both modes and are only disabled during entry, so
        // that typed values cannot be lost by going to another row.
        for (const char* name : { "FirstCmd", "PrevCmd", "Nextcmd", "LastCmd", "SeekCmd" }) {
            EXPECT_TRUE(Button(f, QString::fromLatin1(name))->isVisible()) << name;
            EXPECT_EQ(Button(f, QString::fromLatin1(name))->isEnabled(), browse) << name;
        }
        // These three and the three of the next loop replace each other: exactly one of the groups
        // is visible at a time.
        for (const char* name : { "OkCmd", "ClearCmd", "CancelCmd" })
            EXPECT_EQ(Button(f, QString::fromLatin1(name))->isVisible(), !browse) << name;
        for (const char* name : { "UpDateCmd", "NewCmd", "DeleteCmd" })
            EXPECT_EQ(Button(f, QString::fromLatin1(name))->isVisible(), browse) << name;
        // Deletion is held to more than the other two buttons of its group: during entry it must
        // be disabled as well as hidden.
        EXPECT_EQ(Button(f, QStringLiteral("DeleteCmd"))->isEnabled(), browse);
        EXPECT_TRUE(Button(f, QStringLiteral("BackCmd"))->isVisible());
        EXPECT_TRUE(Button(f, QStringLiteral("BackCmd"))->isEnabled());
        // The pattern is anchored at both ends and allows an underscore, so it takes in split
        // fields such as Text18_1 and leaves out children whose names merely begin with "Text".
        // Boxes are open for typing in entry mode only.
        for (QWidget* box : f->findChildren<QWidget*>(QRegularExpression(QStringLiteral("^Text[0-9_]+$"))))
            EXPECT_EQ(box->isEnabled(), !browse) << box->objectName().toStdString();
    }

    /// Stores rows of a declaration with these registry numbers and surnames, numbered 1 to n.
    static void StoreRows(Kind kind, const std::vector<std::pair<QVariant, QString>>& rows, short id = 1)
    {
        // The row number comes from the position in the list: n is raised before use, so the first
        // pair becomes row 1. The registry number is a QVariant so that a test can also store a
        // null.
        int n = 0;
        for (const auto& [registry, surname] : rows)
            StoreRow(kind, id, ++n,
                { { QStringLiteral("insured_id"), registry }, { QStringLiteral("surname"), surname } });
    }

    /// Rows 1 to n of 100000000 ΑΛΦΑ, 200000000 ΒΗΤΑ, 300000000 ΓΑΜΜΑ, in that order.
    static void StoreGreekLetterRows(Kind kind, int n)
    {
        // Row numbers, registry numbers and surnames rise together here. The place of a row in the
        // shown order is therefore also its row number, which lets tests use either to say where
        // the window stands.
        const std::vector<std::pair<QVariant, QString>> rows
            = { { QStringLiteral("100000000"), QStringLiteral(u"ΑΛΦΑ") },
                  { QStringLiteral("200000000"), QStringLiteral(u"ΒΗΤΑ") },
                  { QStringLiteral("300000000"), QStringLiteral(u"ΓΑΜΜΑ") } };
        // Copies the first n rows by an iterator range, so n must lie between 0 and 3. With n = 2
        // only ΑΛΦΑ and ΒΗΤΑ are stored.
        StoreRows(kind, { rows.begin(), rows.begin() + n });
    }

    // Can be static because GetParam() is itself a static member of WithParamInterface. It is
    // valid only while a parameterised test is running.
    static QString RegistryShown(RowsForm* f) { return Shown(f, GetParam().registryBox); }
};

// No name generator is passed, so the test names end in the index of the case: /0 is the ordinary
// kind and /1 the construction kind.
INSTANTIATE_TEST_SUITE_P(Kinds, RowsFormTest, ::testing::ValuesIn(kKinds));

// A declaration without rows has nothing to browse, so the window must start a new row by itself.
// HasRecord false together with NewMode true is the state that later decides what a cancel can
// return to.
TEST_P(RowsFormTest, WithoutRowsOpensInNewRowModeWithTheDesignValues)
{
    const KindCase& k = GetParam();
    RowsForm* f = OpenRows(k.kind);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->objectName(), k.form);
    EXPECT_EQ(f->windowTitle(), k.caption);
    EXPECT_EQ(f->findChild<QLabel*>(QStringLiteral("Label1"))->text(),
        QStringLiteral(u"ΕΙΣΑΓΩΓΗ ΣΤΟΙΧΕΙΩΝ ΕΡΓΑΖΟΜΕΝΩΝ"));
    ExpectMode(f, Mode::Entry);
    EXPECT_FALSE(f->HasRecord);
    EXPECT_TRUE(f->NewMode);
    EXPECT_FALSE(f->UpdateMode);
    EXPECT_TRUE(rec.boxes.empty());
    EXPECT_FALSE(IsBusyPointer());
    // The first box takes what the clerk types first.
    EXPECT_TRUE(Box(f, k.firstBox)->hasFocus());

    // 10320 by 8175 twips less the border and the title bar, at 15 twips a pixel.
    EXPECT_EQ(f->size(), QSize(680, 518));
    // The window has a fixed size, so a resize must leave it unchanged. In pixels the design
    // measures 688 by 545, and the frame takes 8 of the width and 27 of the height.
    f->resize(400, 300);
    EXPECT_EQ(f->size(), QSize(680, 518));

    // Pairs of box name and expected text for an untouched new row. An empty date box shows its
    // mask, not an empty string, and the choice boxes start with an answer already filled in.
    Values design;
    if (k.kind == Kind::Ordinary) {
        design = { { QStringLiteral("Text18_1"), QString() }, { QStringLiteral("Text21"), QString() },
            { QStringLiteral("Text25"), QStringLiteral("__/__/____") },
            { QStringLiteral("Text27"), QStringLiteral(u"ΝΑΙ") },
            { QStringLiteral("Text28"), QStringLiteral(u"ΝΑΙ") },
            { QStringLiteral("Text34"), QStringLiteral("__/__/____") },
            { QStringLiteral("Text35"), QStringLiteral("__/__/____") },
            { QStringLiteral("Text38"), QString() } };
        // Fields 39 to 46 start at zero in the ordinary window. In the construction window only 43
        // to 46 do, while 40 to 42 start empty, hence the different ranges of the two loops.
        for (int i = 39; i <= 46; ++i)
            design.emplace_back(QStringLiteral("Text%1").arg(i), QStringLiteral("0"));
    } else {
        design = { { QStringLiteral("Text21"), QString() },
            { QStringLiteral("Text28"), QStringLiteral("__/__/____") },
            { QStringLiteral("Text30"), QStringLiteral(u"ΕΓΓΑΜΟΣ") },
            { QStringLiteral("Text36"), QStringLiteral("__/__/____") },
            { QStringLiteral("Text37"), QStringLiteral("__/__/____") },
            { QStringLiteral("Text40"), QString() }, { QStringLiteral("Text41"), QString() },
            { QStringLiteral("Text42"), QString() } };
        for (int i = 43; i <= 46; ++i)
            design.emplace_back(QStringLiteral("Text%1").arg(i), QStringLiteral("0"));
    }
    for (const auto& [box, value] : design)
        EXPECT_EQ(Shown(f, box), value) << box.toStdString();
}

// With HasRecord false there is no row to go back to, so a cancel may neither clear the typed text
// nor leave entry mode. The text also keeps its small letters and its accent while it is only in
// the box.
TEST_P(RowsFormTest, CancelWithoutAStoredRowOnlyMovesTheFocus)
{
    const KindCase& k = GetParam();
    RowsForm* f = OpenRows(k.kind);
    Type(f, { { k.surnameBox, QStringLiteral(u"Κάτι") } });
    Click(f, QStringLiteral("CancelCmd"));
    EXPECT_TRUE(Box(f, k.firstBox)->hasFocus());
    EXPECT_EQ(Shown(f, k.surnameBox), QStringLiteral(u"Κάτι"));
    ExpectMode(f, Mode::Entry);
    EXPECT_TRUE(rec.boxes.empty());
}

// The order is registry number, then month (ordinary kind only), then wage code, and last the row
// number. A null registry number sorts before the others. Rows 3 to 6 share one registry number,
// so the later keys decide between them.
TEST_P(RowsFormTest, RowsShowInTheKindsOrderWithTheRowNumberAsLastKey)
{
    const KindCase& k = GetParam();
    const bool ordinary = k.kind == Kind::Ordinary;
    // The first name plays no part in the order. It serves as a mark that shows which of the tied
    // rows 5 and 6 is really in the boxes.
    const QString nameBox = ordinary ? QStringLiteral("Text22") : QStringLiteral("Text25");
    // Rows 5 and 6 tie on every key of the order; only their first names tell them apart.
    const std::vector<QVariantMap> rows = {
        { { QStringLiteral("insured_id"), QStringLiteral("300000000") } },
        { { QStringLiteral("insured_id"), QVariant() },
            { QStringLiteral("surname"), QStringLiteral(u"ΖΗΤΑ") } },
        { { QStringLiteral("insured_id"), QStringLiteral("100000000") },
            { QStringLiteral("sal_month"), QStringLiteral("02") },
            { QStringLiteral("wage_code"), ordinary ? QStringLiteral("01") : QStringLiteral("03") } },
        { { QStringLiteral("insured_id"), QStringLiteral("100000000") },
            { QStringLiteral("sal_month"), QStringLiteral("01") },
            { QStringLiteral("wage_code"), QStringLiteral("02") } },
        { { QStringLiteral("insured_id"), QStringLiteral("100000000") },
            { QStringLiteral("sal_month"), QStringLiteral("01") },
            { QStringLiteral("wage_code"), QStringLiteral("01") },
            { QStringLiteral("name"), QStringLiteral(u"ΠΕΜΠΤΗ") } },
        { { QStringLiteral("insured_id"), QStringLiteral("100000000") },
            { QStringLiteral("sal_month"), QStringLiteral("01") },
            { QStringLiteral("wage_code"), QStringLiteral("01") },
            { QStringLiteral("name"), QStringLiteral(u"ΕΚΤΗ") } },
    };
    // Stored from the last row number to the first, so that the engine's own order of the
    // tied rows is the reverse of their row numbers.
    for (size_t i = rows.size(); i-- > 0;) {
        // The shared list is const, so each round works on a copy from which the month can be
        // removed. Row 3 still follows row 4 without it, as its wage code is "03" for the
        // construction kind. For the ordinary kind its code is "01" and the month "02" puts it
        // later.
        QVariantMap row = rows[i];
        if (!ordinary)
            row.remove(QStringLiteral("sal_month"));
        StoreRow(k.kind, 1, static_cast<int>(i + 1), row);
    }
    // A row of another declaration whose registry number would place it second, right after the
    // null. If the rows were not limited to the open declaration, it would show up in the sequence
    // below.
    StoreRow(k.kind, 2, 1, { { QStringLiteral("insured_id"), QStringLiteral("000000001") } });

    RowsForm* f = OpenRows(k.kind);
    ASSERT_NE(f, nullptr);
    ExpectMode(f, Mode::Browse);
    EXPECT_TRUE(f->HasRecord);
    // The boxes are locked: the first button has the focus.
    EXPECT_TRUE(Button(f, QStringLiteral("FirstCmd"))->hasFocus());
    // Row 2 comes first because of its null registry number, which the window keeps as an empty
    // string in CurInsuredId.
    EXPECT_EQ(f->CurRowNum, QStringLiteral("2"));
    EXPECT_EQ(f->CurInsuredId, QString());
    EXPECT_EQ(Shown(f, k.surnameBox), QStringLiteral(u"ΖΗΤΑ"));

    const QStringList expected = { QStringLiteral("2"), QStringLiteral("5"), QStringLiteral("6"),
        QStringLiteral("4"), QStringLiteral("3"), QStringLiteral("1") };
    // The list starts with the row shown on opening, so five clicks complete the six rows and
    // never reach the message at the end. The first two clicks land on the tied rows, whose names
    // are collected as well.
    QStringList seen { f->CurRowNum };
    QStringList tiedNames;
    for (int i = 1; i < 6; ++i) {
        Click(f, QStringLiteral("Nextcmd"));
        seen << f->CurRowNum;
        if (i <= 2)
            tiedNames << Shown(f, nameBox);
    }
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(tiedNames, (QStringList { QStringLiteral(u"ΠΕΜΠΤΗ"), QStringLiteral(u"ΕΚΤΗ") }));
    EXPECT_EQ(f->CurInsuredId, QStringLiteral("300000000"));
    EXPECT_TRUE(rec.boxes.empty());
}

// Stepping past either end must give a message and leave the same row both shown and current. Each
// end is therefore followed by a step in the other direction, which would skip or repeat a row if
// the set had stayed outside its ends.
TEST_P(RowsFormTest, NavigationStopsAtBothEndsWithItsMessages)
{
    const KindCase& k = GetParam();
    StoreGreekLetterRows(k.kind, 3);
    RowsForm* f = OpenRows(k.kind);
    Click(f, QStringLiteral("PrevCmd"));
    // This is an ASSERT because the next lines index into rec.boxes, which would be out of bounds
    // if no box had been shown.
    ASSERT_EQ(rec.texts(), std::vector<QString> { kNoPrevious });
    EXPECT_EQ(rec.boxes[0].title, kAppTitle);
    EXPECT_EQ(rec.boxes[0].style, MsgStyle::OkOnly);
    EXPECT_EQ(RegistryShown(f), QStringLiteral("100000000"));
    // The set stands on the first row again: next shows the second.
    Click(f, QStringLiteral("Nextcmd"));
    EXPECT_EQ(RegistryShown(f), QStringLiteral("200000000"));

    Click(f, QStringLiteral("LastCmd"));
    EXPECT_EQ(Shown(f, k.surnameBox), QStringLiteral(u"ΓΑΜΜΑ"));
    rec.clear();
    Click(f, QStringLiteral("Nextcmd"));
    ASSERT_EQ(rec.texts(), std::vector<QString> { kNoNext });
    EXPECT_EQ(rec.boxes[0].title, kAppTitle);
    EXPECT_EQ(RegistryShown(f), QStringLiteral("300000000"));
    EXPECT_EQ(f->CurRowNum, QStringLiteral("3"));
    Click(f, QStringLiteral("PrevCmd"));
    EXPECT_EQ(RegistryShown(f), QStringLiteral("200000000"));

    Click(f, QStringLiteral("FirstCmd"));
    EXPECT_EQ(RegistryShown(f), QStringLiteral("100000000"));
    EXPECT_EQ(f->CurInsuredId, QStringLiteral("100000000"));
    // Only the message at the last row counts, as the record was cleared just before it. The steps
    // back and to the first row must have been silent.
    EXPECT_EQ(rec.boxes.size(), 1u);
}

// After an insertion the window stays ready for a further row, yet the stored row becomes the
// current one. So NewMode and HasRecord are true together, and it is this remembered row that the
// cancel at the end goes to.
TEST_P(RowsFormTest, InsertNumbersTheRowsAndASecondSaveAddsTheNextRow)
{
    const KindCase& k = GetParam();
    RowsForm* f = OpenRows(k.kind);
    Type(f, Valid(k.kind));
    Click(f, QStringLiteral("OkCmd"));
    ASSERT_EQ(rec.texts(), std::vector<QString> { kInserted });
    EXPECT_EQ(rec.boxes[0].title, kAppTitle);
    EXPECT_EQ(Column(k.kind, 1, QStringLiteral("row_num")), QStringList { QStringLiteral("1") });
    ExpectMode(f, Mode::Entry);
    EXPECT_TRUE(f->HasRecord);
    EXPECT_TRUE(f->NewMode);
    EXPECT_EQ(f->CurRowNum, QStringLiteral("1"));
    EXPECT_EQ(f->CurInsuredId, QStringLiteral("123456789"));
    EXPECT_EQ(RegistryShown(f), QStringLiteral("123456789"));
    EXPECT_FALSE(IsBusyPointer());

    // The same values once more: a further row with the next number.
    Type(f, { { k.registryBox, QStringLiteral("223456789") } });
    // The first click stores row 2 and the second, with nothing typed in between, stores row 3
    // with the same registry number. Equal values are accepted, and only the row number keeps such
    // rows apart.
    Click(f, QStringLiteral("OkCmd"));
    Click(f, QStringLiteral("OkCmd"));
    EXPECT_EQ(Column(k.kind, 1, QStringLiteral("row_num")),
        (QStringList { QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3") }));
    EXPECT_EQ(Column(k.kind, 1, QStringLiteral("insured_id")),
        (QStringList {
            QStringLiteral("123456789"), QStringLiteral("223456789"), QStringLiteral("223456789") }));
    // One success box per save. The record is not cleared in this test, so the first insertion is
    // included.
    EXPECT_EQ(rec.boxes.size(), 3u);

    // Cancel shows the last row stored, in browse mode.
    Click(f, QStringLiteral("CancelCmd"));
    ExpectMode(f, Mode::Browse);
    EXPECT_EQ(f->CurRowNum, QStringLiteral("3"));
    EXPECT_EQ(RegistryShown(f), QStringLiteral("223456789"));
}

// The ordinary window shows its success box while the pointer is still busy, and the construction
// window restores the pointer first. Both must end with the normal pointer.
TEST_P(RowsFormTest, TheNormalPointerComesBackAroundTheInsertBoxInTheKindsOrder)
{
    const KindCase& k = GetParam();
    RowsForm* f = OpenRows(k.kind);
    Type(f, Valid(k.kind));
    std::vector<bool> busyAtBox;
    // The pointer has to be read while the box is up, since after the click only the final state
    // can be seen. This handler therefore takes the place of the recording one and answers Ok
    // itself.
    SetMsgBoxHandler([&](const QString&, MsgStyle, const QString&) {
        busyAtBox.push_back(IsBusyPointer());
        return MsgAnswer::Ok;
    });
    Click(f, QStringLiteral("OkCmd"));
    ASSERT_EQ(busyAtBox.size(), 1u);
    EXPECT_EQ(busyAtBox[0], k.kind == Kind::Ordinary);
    EXPECT_FALSE(IsBusyPointer());
}

// The window is moved to the second row before the new row is started. A cancel that went to the
// first row instead of the one shown before would display ΑΛΦΑ and fail.
TEST_P(RowsFormTest, NewRowStartsFromTheDefaultsAndCancelReturnsToTheShownRow)
{
    const KindCase& k = GetParam();
    StoreGreekLetterRows(k.kind, 2);
    RowsForm* f = OpenRows(k.kind);
    Click(f, QStringLiteral("Nextcmd"));
    Click(f, QStringLiteral("NewCmd"));
    ExpectMode(f, Mode::Entry);
    EXPECT_TRUE(f->NewMode);
    EXPECT_FALSE(f->UpdateMode);
    EXPECT_TRUE(Box(f, k.firstBox)->hasFocus());
    EXPECT_EQ(Shown(f, k.surnameBox), QString());
    EXPECT_EQ(Shown(f, QStringLiteral("Text46")), QStringLiteral("0"));

    Type(f, { { k.surnameBox, QStringLiteral(u"Νέος") } });
    // Clearing brings back the starting values but does not end the entry, unlike the cancel
    // further down.
    Click(f, QStringLiteral("ClearCmd"));
    EXPECT_EQ(Shown(f, k.surnameBox), QString());
    ExpectMode(f, Mode::Entry);

    Click(f, QStringLiteral("CancelCmd"));
    ExpectMode(f, Mode::Browse);
    EXPECT_EQ(Shown(f, k.surnameBox), QStringLiteral(u"ΒΗΤΑ"));
    EXPECT_TRUE(rec.boxes.empty());
}

// A cancelled correction must put the stored values back in the boxes and write nothing. Row 2 is
// used so that falling back to the first row would be noticed.
TEST_P(RowsFormTest, CancelOfACorrectionShowsTheRowAsStored)
{
    const KindCase& k = GetParam();
    StoreGreekLetterRows(k.kind, 2);
    RowsForm* f = OpenRows(k.kind);
    Click(f, QStringLiteral("LastCmd"));
    Click(f, QStringLiteral("UpDateCmd"));
    ExpectMode(f, Mode::Entry);
    EXPECT_TRUE(f->UpdateMode);
    EXPECT_TRUE(Box(f, k.firstBox)->hasFocus());
    EXPECT_EQ(Shown(f, k.surnameBox), QStringLiteral(u"ΒΗΤΑ"));
    // The registry number is changed too. The cancel has to return to the row by its stored key
    // 200000000, as no row has the typed 999999999.
    Type(f, { { k.surnameBox, QStringLiteral(u"Άλλο") }, { k.registryBox, QStringLiteral("999999999") } });
    Click(f, QStringLiteral("CancelCmd"));
    ExpectMode(f, Mode::Browse);
    EXPECT_EQ(Shown(f, k.surnameBox), QStringLiteral(u"ΒΗΤΑ"));
    EXPECT_EQ(RegistryShown(f), QStringLiteral("200000000"));
    EXPECT_EQ(f->CurRowNum, QStringLiteral("2"));
    EXPECT_EQ(Column(k.kind, 1, QStringLiteral("surname")),
        (QStringList { QStringLiteral(u"ΑΛΦΑ"), QStringLiteral(u"ΒΗΤΑ") }));
}

// The registry number is both a value the clerk can change and part of what identifies the shown
// row. After a correction the remembered key has to change with it, or the next correction or
// deletion would look for a number that is no longer stored. The row number stays as it was.
TEST_P(RowsFormTest, ACorrectionThatChangesTheRegistryNumberKeysTheRowByTheNewNumber)
{
    const KindCase& k = GetParam();
    StoreGreekLetterRows(k.kind, 2);
    RowsForm* f = OpenRows(k.kind);
    ASSERT_EQ(f->CurRowNum, QStringLiteral("1"));
    Click(f, QStringLiteral("UpDateCmd"));
    Type(f, { { k.registryBox, QStringLiteral("900000000") } });
    Click(f, QStringLiteral("OkCmd"));
    ASSERT_EQ(rec.texts(), std::vector<QString> { kCorrected });
    EXPECT_EQ(rec.boxes[0].title, kAppTitle);
    ExpectMode(f, Mode::Browse);
    EXPECT_EQ(Column(k.kind, 1, QStringLiteral("insured_id")),
        (QStringList { QStringLiteral("900000000"), QStringLiteral("200000000") }));
    EXPECT_EQ(f->CurInsuredId, QStringLiteral("900000000"));
    EXPECT_EQ(f->CurRowNum, QStringLiteral("1"));
    EXPECT_EQ(RegistryShown(f), QStringLiteral("900000000"));

    // The corrected row now stands last in the order, and a second correction finds it.
    rec.clear();
    // Row 1 now has 900000000 and sorts after 200000000 of row 2. The window must stand at that
    // new place, so a step forward finds no further row.
    Click(f, QStringLiteral("Nextcmd"));
    EXPECT_EQ(rec.texts(), std::vector<QString> { kNoNext });
    Click(f, QStringLiteral("UpDateCmd"));
    // Typed as "Δέλτα" and stored as "ΔΕΛΤΑ": saving turns the surname into capitals without
    // accents.
    Type(f, { { k.surnameBox, QStringLiteral(u"Δέλτα") } });
    Click(f, QStringLiteral("OkCmd"));
    EXPECT_EQ(rec.lastText(), kCorrected);
    EXPECT_EQ(StoredRow(k.kind, 1, 1).value(QStringLiteral("surname")).toString(), QStringLiteral(u"ΔΕΛΤΑ"));
    EXPECT_FALSE(IsBusyPointer());
}

// Deleting row 1 closes the gap in the row numbers: 2, 3 and 4 become 1, 2 and 3. The first row by
// registry number is then 100000000, formerly row 3 and now row 2, so the row shown afterwards is
// not the one numbered 1.
TEST_P(RowsFormTest, DeletingRowKOfNRenumbersAndShowsTheFirstRow)
{
    const KindCase& k = GetParam();
    // Row numbers 1 to 4; the order by registry number is 3, 1, 4, 2.
    StoreRows(k.kind,
        { { QStringLiteral("200000000"), QStringLiteral(u"ΑΛΦΑ") },
            { QStringLiteral("400000000"), QStringLiteral(u"ΒΗΤΑ") },
            { QStringLiteral("100000000"), QStringLiteral(u"ΓΑΜΜΑ") },
            { QStringLiteral("300000000"), QStringLiteral(u"ΔΕΛΤΑ") } });
    // Another declaration of the kind, whose numbers the deletion must leave alone.
    StoreRows(k.kind,
        { { QStringLiteral("200000000"), QStringLiteral(u"ΑΛΦΑ") },
            { QStringLiteral("500000000"), QStringLiteral(u"ΕΨΙΛΟΝ") },
            { QStringLiteral("600000000"), QStringLiteral(u"ΖΗΤΑ") } },
        2);
    RowsForm* f = OpenRows(k.kind);
    // The walk goes one row too far and comes back, so the row to be deleted is reached by moving
    // in both directions and is neither the first nor the last of the order.
    Click(f, QStringLiteral("Nextcmd")); // row 1
    Click(f, QStringLiteral("Nextcmd")); // row 4
    ASSERT_EQ(f->CurRowNum, QStringLiteral("4"));
    Click(f, QStringLiteral("PrevCmd")); // row 1
    ASSERT_EQ(f->CurRowNum, QStringLiteral("1"));
    // The answer has to be queued before the click, because the question is asked and answered
    // while the click is being handled.
    rec.answers.push_back(MsgAnswer::Yes);
    Click(f, QStringLiteral("DeleteCmd"));
    ASSERT_EQ(rec.texts(), std::vector<QString> { kDeleteQuestion });
    EXPECT_EQ(rec.boxes[0].title, QStringLiteral(u"Επιβεβαίωση Διαγραφής"));
    EXPECT_EQ(rec.boxes[0].style, MsgStyle::YesNoQuestionDefaultNo);
    EXPECT_EQ(Column(k.kind, 1, QStringLiteral("row_num")),
        (QStringList { QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3") }));
    EXPECT_EQ(Column(k.kind, 1, QStringLiteral("insured_id")),
        (QStringList {
            QStringLiteral("400000000"), QStringLiteral("100000000"), QStringLiteral("300000000") }));
    EXPECT_EQ(Column(k.kind, 2, QStringLiteral("row_num")),
        (QStringList { QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3") }));
    EXPECT_EQ(Column(k.kind, 2, QStringLiteral("insured_id")),
        (QStringList {
            QStringLiteral("200000000"), QStringLiteral("500000000"), QStringLiteral("600000000") }));
    ExpectMode(f, Mode::Browse);
    EXPECT_EQ(RegistryShown(f), QStringLiteral("100000000"));
    EXPECT_EQ(f->CurRowNum, QStringLiteral("2"));
    EXPECT_FALSE(IsBusyPointer());

    // A new row takes the highest number plus one.
    Click(f, QStringLiteral("NewCmd"));
    // Three rows are left, numbered 1 to 3, so the new one gets 4. This works without clashes only
    // because the deletion renumbered the rest.
    Type(f, Valid(k.kind));
    Click(f, QStringLiteral("OkCmd"));
    EXPECT_EQ(f->CurRowNum, QStringLiteral("4"));
    EXPECT_EQ(Column(k.kind, 1, QStringLiteral("row_num")).size(), 4);
}

// When the last row of the declaration goes, the window must end up as if it had been opened
// without rows. The row of declaration 2 stays stored and must not be taken for a remaining one.
TEST_P(RowsFormTest, DeletingTheOnlyRowTurnsToNewRowModeWithTheDefaults)
{
    const KindCase& k = GetParam();
    StoreGreekLetterRows(k.kind, 1);
    StoreRow(k.kind, 2, 1);
    RowsForm* f = OpenRows(k.kind);
    rec.answers.push_back(MsgAnswer::Yes);
    Click(f, QStringLiteral("DeleteCmd"));
    EXPECT_EQ(Column(k.kind, 1, QStringLiteral("row_num")), QStringList());
    EXPECT_EQ(Column(k.kind, 2, QStringLiteral("row_num")), QStringList { QStringLiteral("1") });
    ExpectMode(f, Mode::Entry);
    EXPECT_FALSE(f->HasRecord);
    EXPECT_TRUE(f->NewMode);
    EXPECT_FALSE(f->UpdateMode);
    EXPECT_EQ(Shown(f, k.surnameBox), QString());
    EXPECT_EQ(Shown(f, QStringLiteral("Text46")), QStringLiteral("0"));
    EXPECT_TRUE(Box(f, k.firstBox)->hasFocus());
    EXPECT_EQ(rec.boxes.size(), 1u);
    EXPECT_FALSE(IsBusyPointer());
}

// Refusing the question must leave the table, the mode and the pointer as they were. The question
// is the only box, with no message about a deletion that did not take place.
TEST_P(RowsFormTest, AnsweringNoDeletesNothing)
{
    const KindCase& k = GetParam();
    StoreGreekLetterRows(k.kind, 1);
    RowsForm* f = OpenRows(k.kind);
    rec.answers.push_back(MsgAnswer::No);
    Click(f, QStringLiteral("DeleteCmd"));
    EXPECT_EQ(rec.texts(), std::vector<QString> { kDeleteQuestion });
    EXPECT_EQ(Column(k.kind, 1, QStringLiteral("row_num")), QStringList { QStringLiteral("1") });
    ExpectMode(f, Mode::Browse);
    EXPECT_FALSE(IsBusyPointer());
}

TEST_P(RowsFormTest, ADeletionThatWouldNotRemoveExactlyOneRowIsRolledBack)
{
    const KindCase& k = GetParam();
    // The construction message carries a Latin o in "μπoρεί".
    const QString refused = k.kind == Kind::Ordinary
        ? QStringLiteral(u"ΠΡΟΣΟΧΗ!!Η έγγραφη δεν μπ\u03bfρεί να διαγραφεί")
        : QStringLiteral(u"ΠΡΟΣΟΧΗ!!Η έγγραφη δεν μπ\u006fρεί να διαγραφεί");
    // The number of stored rows that the remembered key matches when the delete runs. Only exactly
    // one is acceptable: with none there is nothing to delete, and with two a further row would be
    // lost.
    for (const int count : { 0, 2 }) {
        SCOPED_TRACE(count);
        // Both rounds use the same database, so the rows of the round before have to go first.
        TestFolder::Exec(QStringLiteral("DELETE FROM ") + Table(k.kind));
        StoreGreekLetterRows(k.kind, 2);
        RowsForm* f = OpenRows(k.kind);
        // The table is changed after the window has read its rows, so the window still holds the
        // key of row 1. Round 0 removes that row, and round 2 adds a second one with the same row
        // number and registry number.
        if (count == 0)
            TestFolder::Exec(
                QStringLiteral("DELETE FROM ") + Table(k.kind) + QStringLiteral(" WHERE row_num = 1"));
        else
            StoreRow(k.kind, 1, 1, { { QStringLiteral("insured_id"), QStringLiteral("100000000") } });
        // Taken after the tampering, so it is the state a rollback must restore: only "2" in round
        // 0, and "1", "1", "2" in round 2.
        const QStringList before = Column(k.kind, 1, QStringLiteral("row_num"));
        rec.clear();
        rec.answers.push_back(MsgAnswer::Yes);
        Click(f, QStringLiteral("DeleteCmd"));
        ASSERT_EQ(rec.texts(), (std::vector<QString> { kDeleteQuestion, refused }));
        EXPECT_EQ(rec.boxes[1].title, kAppTitle);
        EXPECT_EQ(Column(k.kind, 1, QStringLiteral("row_num")), before);
        ExpectMode(f, Mode::Browse);
        // The refused deletion leaves the boxes alone, even in round 0, where the row they show is
        // no longer in the table.
        EXPECT_EQ(RegistryShown(f), QStringLiteral("100000000"));
        EXPECT_FALSE(IsBusyPointer());
        CloseWindows();
    }
}

// Stored nulls, empty texts and blanks must not be replaced by the starting values of a new row. A
// missing yes/no answer shows ΟΧΙ and a missing married status ΑΓΑΜΟΣ, although new rows start
// with ΝΑΙ and ΕΓΓΑΜΟΣ.
TEST_P(RowsFormTest, ShownFormsOfEmptyAndNullValues)
{
    const KindCase& k = GetParam();
    if (k.kind == Kind::Ordinary) {
        // Each column holds a different kind of missing value: null and empty text for the yes/no
        // fields, null and blanks for the dates. The surname has blanks around it that must not be
        // shown, and a null daily_wages gives an empty box, not "0".
        StoreRow(k.kind, 1, 1,
            { { QStringLiteral("insured_id"), QStringLiteral("100000000") },
                { QStringLiteral("full_day"), QVariant() },
                { QStringLiteral("all_days"), QStringLiteral("") },
                { QStringLiteral("sal_from"), QVariant() },
                { QStringLiteral("sal_to"), QStringLiteral("  ") },
                { QStringLiteral("surname"), QStringLiteral(u"  ΑΒ  ") },
                { QStringLiteral("daily_wages"), QVariant() } });
        // The blanks around the 1 in full_day show that the value is trimmed before it is
        // compared.
        StoreRow(k.kind, 1, 2,
            { { QStringLiteral("insured_id"), QStringLiteral("200000000") },
                { QStringLiteral("full_day"), QStringLiteral(" 1 ") },
                { QStringLiteral("all_days"), QStringLiteral("1") },
                { QStringLiteral("sal_from"), QStringLiteral("01/02/2002") } });
        RowsForm* f = OpenRows(k.kind);
        EXPECT_EQ(Shown(f, QStringLiteral("Text27")), QStringLiteral(u"ΟΧΙ"));
        EXPECT_EQ(Shown(f, QStringLiteral("Text28")), QStringLiteral(u"ΟΧΙ"));
        EXPECT_EQ(Shown(f, QStringLiteral("Text34")), QStringLiteral("__/__/____"));
        EXPECT_EQ(Shown(f, QStringLiteral("Text35")), QStringLiteral("__/__/____"));
        EXPECT_EQ(Shown(f, QStringLiteral("Text21")), QStringLiteral(u"ΑΒ"));
        EXPECT_EQ(Shown(f, QStringLiteral("Text38")), QString());
        Click(f, QStringLiteral("Nextcmd"));
        EXPECT_EQ(Shown(f, QStringLiteral("Text27")), QStringLiteral(u"ΝΑΙ"));
        EXPECT_EQ(Shown(f, QStringLiteral("Text28")), QStringLiteral(u"ΝΑΙ"));
        EXPECT_EQ(Shown(f, QStringLiteral("Text34")), QStringLiteral("01/02/2002"));
    } else {
        // Null and empty text must both read as unmarried, and only the third row, with "1", as
        // married. The registry numbers fix the order in which the clicks below reach the three
        // rows.
        StoreRow(k.kind, 1, 1,
            { { QStringLiteral("insured_id"), QStringLiteral("100000000") },
                { QStringLiteral("married_status"), QVariant() }, { QStringLiteral("sal_to"), QVariant() } });
        StoreRow(k.kind, 1, 2,
            { { QStringLiteral("insured_id"), QStringLiteral("200000000") },
                { QStringLiteral("married_status"), QStringLiteral("") } });
        StoreRow(k.kind, 1, 3,
            { { QStringLiteral("insured_id"), QStringLiteral("300000000") },
                { QStringLiteral("married_status"), QStringLiteral("1") } });
        RowsForm* f = OpenRows(k.kind);
        EXPECT_EQ(Shown(f, QStringLiteral("Text30")), QStringLiteral(u"ΑΓΑΜΟΣ"));
        EXPECT_EQ(Shown(f, QStringLiteral("Text37")), QStringLiteral("__/__/____"));
        Click(f, QStringLiteral("Nextcmd"));
        EXPECT_EQ(Shown(f, QStringLiteral("Text30")), QStringLiteral(u"ΑΓΑΜΟΣ"));
        Click(f, QStringLiteral("Nextcmd"));
        EXPECT_EQ(Shown(f, QStringLiteral("Text30")), QStringLiteral(u"ΕΓΓΑΜΟΣ"));
    }
}

// A date box accepts only text that fits its mask. If unfit text were just ignored, the box would
// keep the date of the row shown before, so the first row has a good date that would be seen
// again.
TEST_P(RowsFormTest, ADateThatIsNotAFullDateShowsTheBlankMaskNeverThePreviousRowsDate)
{
    const KindCase& k = GetParam();
    const bool ordinary = k.kind == Kind::Ordinary;
    const QString birthBox = ordinary ? QStringLiteral("Text25") : QStringLiteral("Text28");
    const QString fromBox = ordinary ? QStringLiteral("Text34") : QStringLiteral("Text36");
    StoreRow(k.kind, 1, 1,
        { { QStringLiteral("insured_id"), QStringLiteral("100000000") },
            { QStringLiteral("sal_from"), QStringLiteral("05/01/2002") } });
    // Two ways of not fitting: "2002-01-05" has the length of a full date but the wrong shape, and
    // "1/1/1970" lacks the leading zeros.
    StoreRow(k.kind, 1, 2,
        { { QStringLiteral("insured_id"), QStringLiteral("200000000") },
            { QStringLiteral("sal_from"), QStringLiteral("2002-01-05") },
            { QStringLiteral("birth_date"), QStringLiteral("1/1/1970") } });
    RowsForm* f = OpenRows(k.kind);
    ASSERT_EQ(Shown(f, fromBox), QStringLiteral("05/01/2002"));
    Click(f, QStringLiteral("Nextcmd"));
    EXPECT_EQ(Shown(f, fromBox), QStringLiteral("__/__/____"));
    EXPECT_EQ(Shown(f, birthBox), QStringLiteral("__/__/____"));

    // A correction stores what the boxes show.
    Click(f, QStringLiteral("UpDateCmd"));
    // Only the digits are typed, as the mask supplies the slashes: "02021971" is stored as
    // "02/02/1971". The start date is left alone, so its blank mask is what gets saved over the
    // unreadable text.
    Type(f, { { birthBox, QStringLiteral("02021971") } });
    Click(f, QStringLiteral("OkCmd"));
    ASSERT_EQ(rec.lastText(), kCorrected);
    const QVariantMap row = StoredRow(k.kind, 1, 2);
    EXPECT_EQ(row.value(QStringLiteral("sal_from")).toString(), QString());
    // A null would also turn into an empty string through toString(), so this line is needed to
    // show that an empty text was stored.
    EXPECT_FALSE(row.value(QStringLiteral("sal_from")).isNull());
    EXPECT_EQ(row.value(QStringLiteral("birth_date")).toString(), QStringLiteral("02/02/1971"));
}

// A search moves the window to the row found and leaves it in browse mode. SearchKind records
// which of the two ways was used last: "AMA" for the registry number and "NAME" for the surname.
TEST_P(RowsFormTest, SearchFindsByRegistryNumberAndByAFoldedStartOfTheSurname)
{
    const KindCase& k = GetParam();
    StoreRows(k.kind,
        { { QStringLiteral("100000000"), QStringLiteral(u"ΑΛΦΑ") },
            { QStringLiteral("200000000"), QStringLiteral(u"ΠΑΠΑΔΟΠΟΥΛΟΣ") },
            { QStringLiteral("300000000"), QStringLiteral(u"ΠΑΠΑΣ") } });
    RowsForm* f = OpenRows(k.kind);

    AnswerSearch(QString(), QStringLiteral("300000000"));
    Click(f, QStringLiteral("SeekCmd"));
    EXPECT_EQ(f->CurRowNum, QStringLiteral("3"));
    EXPECT_EQ(Vars::SearchKind, QStringLiteral("AMA"));
    ExpectMode(f, Mode::Browse);

    // "παπά" is compared without regard to case or accent and fits the start of both ΠΑΠΑΔΟΠΟΥΛΟΣ
    // and ΠΑΠΑΣ. The window stands on row 3 at this point, so landing on row 2 shows that the
    // first match in the order wins, not the next one from the current row.
    AnswerSearch(QStringLiteral(u"παπά"), QString());
    Click(f, QStringLiteral("SeekCmd"));
    EXPECT_EQ(f->CurRowNum, QStringLiteral("2"));
    EXPECT_EQ(Shown(f, k.surnameBox), QStringLiteral(u"ΠΑΠΑΔΟΠΟΥΛΟΣ"));
    EXPECT_EQ(Vars::SearchKind, QStringLiteral("NAME"));
    EXPECT_TRUE(rec.boxes.empty());
}

// An unsuccessful search must not lose the place. The test starts from the middle row, so that a
// return to the first or the last row would be noticed.
TEST_P(RowsFormTest, ASearchThatFindsNothingReturnsToTheRowShownBefore)
{
    const KindCase& k = GetParam();
    StoreGreekLetterRows(k.kind, 3);
    RowsForm* f = OpenRows(k.kind);
    Click(f, QStringLiteral("Nextcmd"));

    // The quote and the trailing blank are deliberate: a quote in the name must not break the
    // search, and the message has to repeat the text exactly as it was typed.
    AnswerSearch(QStringLiteral(u"ωμέγα' "), QString());
    Click(f, QStringLiteral("SeekCmd"));
    ASSERT_EQ(
        rec.texts(), std::vector<QString> { QStringLiteral(u"Ο ασφαλιζόμενος 'ωμέγα' ' δέν βρέθηκε.") });
    EXPECT_EQ(rec.boxes[0].title, kAppTitle);
    EXPECT_EQ(f->CurRowNum, QStringLiteral("2"));
    EXPECT_EQ(Shown(f, k.surnameBox), QStringLiteral(u"ΒΗΤΑ"));

    rec.clear();
    AnswerSearch(QString(), QStringLiteral("999999999"));
    Click(f, QStringLiteral("SeekCmd"));
    ASSERT_EQ(rec.texts(),
        std::vector<QString> { QStringLiteral(u"Ο ΑΡΙΘΜΟΣ ΜΗΤΡΩΟΥ ΑΣΦΑΛΙΖΟΜΕΝΟΥ δέν βρέθηκε.") });
    EXPECT_EQ(f->CurRowNum, QStringLiteral("2"));
    // The set stands on the row shown: next goes on from it.
    Click(f, QStringLiteral("Nextcmd"));
    EXPECT_EQ(f->CurRowNum, QStringLiteral("3"));
}

// Cancelling the dialog and closing it without a button must both count as no search. Row 2 is
// shown while the left-over answer names row 1, so using that old answer would visibly move the
// window.
TEST_P(RowsFormTest, ACancelledOrClosedSearchLeavesEverythingAsItWas)
{
    const KindCase& k = GetParam();
    StoreGreekLetterRows(k.kind, 2);
    RowsForm* f = OpenRows(k.kind);
    Click(f, QStringLiteral("Nextcmd"));
    // An earlier dialog left an answer behind.
    Vars::DialogResult = QStringLiteral("100000000");
    Vars::SearchKind = QStringLiteral("AMA");

    AnswerSearch(QStringLiteral(u"ΑΛ"), QString(), true);
    Click(f, QStringLiteral("SeekCmd"));
    EXPECT_EQ(f->CurRowNum, QStringLiteral("2"));
    // The left-over answer must be emptied, while SearchKind keeps the value from the earlier
    // search.
    EXPECT_EQ(Vars::DialogResult, QString());
    EXPECT_EQ(Vars::SearchKind, QStringLiteral("AMA"));

    Vars::DialogResult = QStringLiteral("100000000");
    // Replaces the prepared answer by a dialog that is shown and closed at once, so that none of
    // its buttons sets a result.
    SetModalHandler([](QDialog* d) {
        d->show();
        d->close();
    });
    Click(f, QStringLiteral("SeekCmd"));
    EXPECT_EQ(f->CurRowNum, QStringLiteral("2"));
    EXPECT_EQ(Shown(f, k.surnameBox), QStringLiteral(u"ΒΗΤΑ"));
    ExpectMode(f, Mode::Browse);
    EXPECT_TRUE(rec.boxes.empty());
}

TEST_P(RowsFormTest, TheCloseBoxAsksAndNoKeepsTheWindow)
{
    const KindCase& k = GetParam();
    RowsForm* f = OpenRows(k.kind);
    // A QPointer turns null when its object is destroyed. This lets the test ask whether the
    // window still exists without touching memory that may have been freed.
    QPointer<RowsForm> alive(f);
    rec.answers.push_back(MsgAnswer::No);
    f->close();
    // Events are processed before the checks, so that whatever the close has queued is done by
    // then.
    ProcessEvents();
    ASSERT_EQ(rec.texts(), std::vector<QString> { QStringLiteral(u"Να κλείσει η εφαρμογή;") });
    EXPECT_EQ(rec.boxes[0].title, QStringLiteral(u"ΕΙΣΑΓΩΓΗ ΣΤΟΙΧΕΙΩΝ ΕΡΓΑΖΟΜΕΝΩΝ"));
    EXPECT_EQ(rec.boxes[0].style, MsgStyle::YesNo);
    ASSERT_TRUE(alive);
    EXPECT_TRUE(f->isVisible());

    rec.answers.push_back(MsgAnswer::Yes);
    f->close();
    ProcessEvents();
    EXPECT_FALSE(alive);
}

// Going back is not the same as closing the program: the rows window is destroyed without the
// question that the close box asks, and the header window of the same kind takes its place.
TEST_P(RowsFormTest, BackShowsTheHeaderWindowOfTheKindWithoutAsking)
{
    const KindCase& k = GetParam();
    RowsForm* f = OpenRows(k.kind);
    QPointer<RowsForm> alive(f);
    Click(f, QStringLiteral("BackCmd"));
    ProcessEvents();
    EXPECT_FALSE(alive);
    EXPECT_EQ(VisibleWindows(), QStringList { k.header });
    EXPECT_TRUE(rec.boxes.empty());
}

TEST_P(RowsFormTest, TheHeaderWindowsRowsButtonOpensTheRowsWindow)
{
    const KindCase& k = GetParam();
    const QString header
        = k.kind == Kind::Ordinary ? QStringLiteral("XEL_EMPLOYERS") : QStringLiteral("XEL_CON_EMPLOYERS");
    // The header window needs a stored declaration to show, so one with id 1 is inserted, the same
    // id under which the row below is stored.
    TestFolder::Exec(QStringLiteral("INSERT INTO ") + header + QStringLiteral(" (id) VALUES (1)"));
    StoreGreekLetterRows(k.kind, 1);
    // The windows take the declaration and its period from these shared variables, so they are set
    // before the header window is opened.
    Vars::DeclId = 1;
    Vars::PeriodFrom = QStringLiteral("012002");
    Vars::PeriodTo = QStringLiteral("032002");
    FormBase* h = Roads::ShowHeaderForm(k.kind);
    ASSERT_NE(h, nullptr);
    auto* rows = h->findChild<QPushButton*>(
        k.kind == Kind::Ordinary ? QStringLiteral("XelInsert") : QStringLiteral("XelConInsert"));
    ASSERT_NE(rows, nullptr);
    QTest::mouseClick(rows, Qt::LeftButton);
    ProcessEvents();
    // Exactly one window may be visible: the header window has to give way when the rows window
    // opens.
    EXPECT_EQ(VisibleWindows(), QStringList { k.form });
    auto* f = FindWindow<RowsForm>(k.form);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->CurInsuredId, QStringLiteral("100000000"));
}

// ---- Saves that store nothing, the keys of blank registry numbers, failures.

TEST_P(RowsFormTest, AnInsertThatStoresNothingIsNoSuccess)
{
    const KindCase& k = GetParam();
    TestFolder::Exec(QStringLiteral("CREATE TRIGGER skip BEFORE INSERT ON ") + Table(k.kind)
        + QStringLiteral(" BEGIN SELECT RAISE(IGNORE); END"));
    RowsForm* f = OpenRows(k.kind);
    Type(f, Valid(k.kind));
    Click(f, QStringLiteral("OkCmd"));
    ASSERT_EQ(rec.texts(), std::vector<QString> { kNotStored });
    EXPECT_EQ(rec.boxes[0].title, kAppTitle);
    EXPECT_EQ(rec.boxes[0].style, MsgStyle::OkOnly);
    ExpectMode(f, Mode::Entry);
    EXPECT_TRUE(f->NewMode);
    EXPECT_FALSE(f->HasRecord);
    EXPECT_EQ(f->CurRowNum, QString());
    EXPECT_EQ(f->CurInsuredId, QString());
    EXPECT_EQ(RegistryShown(f), QStringLiteral("123456789"));
    EXPECT_FALSE(IsBusyPointer());
}

// An update that matches no row is no error for the database either. The window must stay in the
// correction and keep the old key 100000000, not the typed 555555555, since that number was never
// stored.
TEST_P(RowsFormTest, ACorrectionThatStoresNothingKeepsTheCorrectionMode)
{
    const KindCase& k = GetParam();
    StoreGreekLetterRows(k.kind, 1);
    RowsForm* f = OpenRows(k.kind);
    Click(f, QStringLiteral("UpDateCmd"));
    Type(f, { { k.surnameBox, QStringLiteral(u"Νέο") }, { k.registryBox, QStringLiteral("555555555") } });
    // The row went behind the window's back.
    TestFolder::Exec(QStringLiteral("DELETE FROM ") + Table(k.kind));
    Click(f, QStringLiteral("OkCmd"));
    ASSERT_EQ(rec.texts(), std::vector<QString> { kNotStored });
    ExpectMode(f, Mode::Entry);
    EXPECT_TRUE(f->UpdateMode);
    EXPECT_TRUE(f->HasRecord);
    EXPECT_EQ(f->CurInsuredId, QStringLiteral("100000000"));
    EXPECT_EQ(f->CurRowNum, QStringLiteral("1"));
    EXPECT_EQ(Shown(f, k.surnameBox), QStringLiteral(u"Νέο"));
    EXPECT_FALSE(IsBusyPointer());
}

// Blanks and null both become an empty CurInsuredId, yet the row still has to be found in the
// table. A plain comparison with an empty text would miss it: in SQL a null equals nothing, and
// three blanks differ from an empty string.
TEST_P(RowsFormTest, RowsStoredWithABlankOrNullRegistryNumberCanBeCorrectedAndDeleted)
{
    const KindCase& k = GetParam();
    for (const QVariant& stored : { QVariant(QStringLiteral("   ")), QVariant() }) {
        SCOPED_TRACE(stored.isNull() ? "null" : "blanks");
        TestFolder::Exec(QStringLiteral("DELETE FROM ") + Table(k.kind));
        StoreRows(k.kind,
            { { stored, QStringLiteral(u"ΑΛΦΑ") },
                { QStringLiteral("200000000"), QStringLiteral(u"ΒΗΤΑ") } });
        RowsForm* f = OpenRows(k.kind);
        ASSERT_EQ(f->CurRowNum, QStringLiteral("1"));
        EXPECT_EQ(f->CurInsuredId, QString());
        // Drops the boxes of the round before, which would otherwise be counted in the comparison
        // after the save.
        rec.clear();
        Click(f, QStringLiteral("UpDateCmd"));
        Type(f, { { k.surnameBox, QStringLiteral(u"Γάμμα") } });
        Click(f, QStringLiteral("OkCmd"));
        ASSERT_EQ(rec.texts(), std::vector<QString> { kCorrected });
        EXPECT_EQ(
            StoredRow(k.kind, 1, 1).value(QStringLiteral("surname")).toString(), QStringLiteral(u"ΓΑΜΜΑ"));
        // The registry number box shows the empty text and stores it as typed.
        EXPECT_EQ(StoredRow(k.kind, 1, 1).value(QStringLiteral("insured_id")).toString(), QString());

        // The correction has just replaced the stored value by an empty text. It is put back, so
        // that the deletion also has to deal with the blanks or the null.
        TestFolder::Exec(QStringLiteral("UPDATE ") + Table(k.kind)
                + QStringLiteral(" SET insured_id = ? WHERE row_num = 1"),
            { stored });
        rec.clear();
        rec.answers.push_back(MsgAnswer::Yes);
        Click(f, QStringLiteral("DeleteCmd"));
        ASSERT_EQ(rec.texts(), std::vector<QString> { kDeleteQuestion });
        EXPECT_EQ(
            Column(k.kind, 1, QStringLiteral("insured_id")), QStringList { QStringLiteral("200000000") });
        EXPECT_EQ(Column(k.kind, 1, QStringLiteral("row_num")), QStringList { QStringLiteral("1") });
        CloseWindows();
    }
}

/// A rows window whose next read of the rows fails, as a lost disk would make it.
template <class Form> class FailingRequery : public Form
{
public:
    // Set by the test after the window is open. It works for one read only, as the override clears
    // it.
    bool failNext = false;

protected:
    void RequeryRows() override
    {
        if (failNext) {
            // Cleared before the throw, because nothing after the throw would run. Later reads
            // then succeed, which the deletion at the end of the correction test relies on.
            failNext = false;
            throw DbError(10, QStringLiteral("disk I/O error"));
        }
        Form::RequeryRows();
    }
};

// Opens the window without OpenRows, because it has to create the failing subclass itself. The two
// subclasses share no base that has failNext, so its address is handed back through the reference.
// That pointer is valid only while the window lives. The caller sets Vars::DeclId beforehand.
RowsForm* OpenFailing(Kind kind, bool*& failNext)
{
    RowsForm* f;
    if (kind == Kind::Ordinary) {
        auto* form = new FailingRequery<VemForm2>;
        failNext = &form->failNext;
        f = form;
    } else {
        auto* form = new FailingRequery<VemForm4>;
        failNext = &form->failNext;
        f = form;
    }
    Vars::PeriodFrom = QStringLiteral("012002");
    Vars::PeriodTo = QStringLiteral("032002");
    // failNext is still false here, so the window loads normally and the failure can be aimed at a
    // later read.
    f->Form_Load();
    EXPECT_TRUE(ShowActive(f));
    return f;
}

// The report joins the error code, a Greek explanation and, in brackets, the database's own text.
// Code 10 and that text are the ones thrown by FailingRequery.
const QString kDiskFailure
    = QStringLiteral(u"ΠΡΟΣΟΧΗ!! Παρουσιάστηκε πρόβλημα!\r\nΚωδικός λάθους: 10\r\nΠεριγραφή λάθους: "
                     u"Σφάλμα ανάγνωσης ή εγγραφής στο δίσκο (disk I/O error)");

// The failure comes after the deletion is final, so the deletion can neither be undone nor
// reported as refused. The window cannot know the remaining row, although 200000000 is still
// stored, and so it turns to an empty new row instead of showing the deleted one.
TEST_P(RowsFormTest, ACommittedDeletionStaysDoneWhenTheRowsCannotBeReadAgain)
{
    const KindCase& k = GetParam();
    Vars::DeclId = 1;
    StoreGreekLetterRows(k.kind, 2);
    bool* failNext = nullptr;
    RowsForm* f = OpenFailing(k.kind, failNext);
    *failNext = true;
    rec.answers.push_back(MsgAnswer::Yes);
    Click(f, QStringLiteral("DeleteCmd"));
    ASSERT_EQ(rec.texts(), (std::vector<QString> { kDeleteQuestion, kDiskFailure }));
    EXPECT_EQ(Column(k.kind, 1, QStringLiteral("insured_id")), QStringList { QStringLiteral("200000000") });
    ExpectMode(f, Mode::Entry);
    EXPECT_FALSE(f->HasRecord);
    EXPECT_TRUE(f->NewMode);
    EXPECT_EQ(Shown(f, k.surnameBox), QString());
    EXPECT_FALSE(IsBusyPointer());
}

// The success message comes before the failure, as the row is stored before the rows are read
// again. The window leaves the correction and keeps showing the new values, with the new number as
// its key.
TEST_P(RowsFormTest, AFailedReadAfterACorrectionKeepsTheCorrectedRowShown)
{
    const KindCase& k = GetParam();
    Vars::DeclId = 1;
    StoreGreekLetterRows(k.kind, 1);
    bool* failNext = nullptr;
    RowsForm* f = OpenFailing(k.kind, failNext);
    Click(f, QStringLiteral("UpDateCmd"));
    Type(f, { { k.registryBox, QStringLiteral("700000000") } });
    *failNext = true;
    Click(f, QStringLiteral("OkCmd"));
    ASSERT_EQ(rec.texts(), (std::vector<QString> { kCorrected, kDiskFailure }));
    ExpectMode(f, Mode::Browse);
    EXPECT_EQ(RegistryShown(f), QStringLiteral("700000000"));
    // The row is keyed by its stored number: a deletion finds it.
    rec.clear();
    // Only the question may follow. If the old number 100000000 were still the key, the deletion
    // would match no row and end with the refusal.
    rec.answers.push_back(MsgAnswer::Yes);
    Click(f, QStringLiteral("DeleteCmd"));
    EXPECT_EQ(rec.texts(), std::vector<QString> { kDeleteQuestion });
    EXPECT_EQ(Column(k.kind, 1, QStringLiteral("row_num")), QStringList());
}

// A window that cannot read its rows must not be left on the screen, so OpenRows gives null. No
// other window is open in this test, which is why the list of visible ones has to be empty.
TEST_P(RowsFormTest, AFailedLoadReportsAndTheHeaderWindowStays)
{
    const KindCase& k = GetParam();
    TestFolder::Exec(QStringLiteral("DROP TABLE ") + Table(k.kind));
    EXPECT_EQ(OpenRows(k.kind), nullptr);
    ASSERT_EQ(rec.boxes.size(), 1u);
    EXPECT_EQ(rec.boxes[0].text,
        QStringLiteral(u"ΠΡΟΣΟΧΗ!! Παρουσιάστηκε πρόβλημα!\r\nΚωδικός λάθους: 1\r\nΠεριγραφή λάθους: Λείπει "
                       u"πίνακας από τη "
                       u"βάση δεδομένων (no such table: ")
            + Table(k.kind) + QLatin1Char(')'));
    EXPECT_EQ(rec.boxes[0].title, kAppTitle);
    EXPECT_TRUE(VisibleWindows().isEmpty());
    EXPECT_FALSE(IsBusyPointer());
}

// The cancel has to read the stored row before it leaves entry mode. When that read fails, the
// mode and the typed text must still be there, or the clerk would lose the entry to a row that
// cannot be shown.
TEST_P(RowsFormTest, AFailedReadWhileCancellingKeepsTheEntryAndTheTypedValues)
{
    const KindCase& k = GetParam();
    StoreGreekLetterRows(k.kind, 1);
    RowsForm* f = OpenRows(k.kind);
    Click(f, QStringLiteral("UpDateCmd"));
    Type(f, { { k.surnameBox, QStringLiteral(u"Άλλο") } });
    TestFolder::Exec(QStringLiteral("DROP TABLE ") + Table(k.kind));
    Click(f, QStringLiteral("CancelCmd"));
    ASSERT_EQ(rec.boxes.size(), 1u);
    EXPECT_TRUE(rec.boxes[0].text.startsWith(
        QStringLiteral(u"ΠΡΟΣΟΧΗ!! Παρουσιάστηκε πρόβλημα!\r\nΚωδικός λάθους: 1\r\n")));
    ExpectMode(f, Mode::Entry);
    EXPECT_EQ(Shown(f, k.surnameBox), QStringLiteral(u"Άλλο"));

    // The save and the deletion report the missing table the same way.
    rec.clear();
    // The failed cancel leaves the window in the correction, so a save can follow at once. It must
    // report the database error, and not the message for a save that stored nothing.
    Click(f, QStringLiteral("OkCmd"));
    ASSERT_EQ(rec.boxes.size(), 1u);
    EXPECT_TRUE(rec.boxes[0].text.startsWith(QStringLiteral(u"ΠΡΟΣΟΧΗ!! Παρουσιάστηκε πρόβλημα!\r\n")));
    ExpectMode(f, Mode::Entry);
    EXPECT_FALSE(IsBusyPointer());
}

// The delete and the renumbering form one transaction. With row 1 deleted, row 2 has to become 1,
// and this update sets off the trigger. Two rows are needed, since with a single one nothing would
// be left to renumber.
TEST_P(RowsFormTest, AFailedDeletionIsRolledBackAndReported)
{
    const KindCase& k = GetParam();
    StoreGreekLetterRows(k.kind, 2);
    // The renumbering fails after the delete: nothing of the deletion may stay.
    TestFolder::Exec(QStringLiteral("CREATE TRIGGER stop BEFORE UPDATE ON ") + Table(k.kind)
        + QStringLiteral(" BEGIN SELECT RAISE(ABORT, 'renumbering refused'); END"));
    RowsForm* f = OpenRows(k.kind);
    rec.answers.push_back(MsgAnswer::Yes);
    Click(f, QStringLiteral("DeleteCmd"));
    ASSERT_EQ(rec.boxes.size(), 2u);
    // SQLite reports RAISE(ABORT) as a constraint error, code 19, with the text given in the
    // trigger. That text appears here as it is, without a Greek explanation before it.
    EXPECT_EQ(rec.boxes[1].text,
        QStringLiteral(u"ΠΡΟΣΟΧΗ!! Παρουσιάστηκε πρόβλημα!\r\nΚωδικός λάθους: 19\r\nΠεριγραφή λάθους: "
                       u"renumbering refused"));
    EXPECT_EQ(Column(k.kind, 1, QStringLiteral("row_num")),
        (QStringList { QStringLiteral("1"), QStringLiteral("2") }));
    ExpectMode(f, Mode::Browse);
    EXPECT_EQ(RegistryShown(f), QStringLiteral("100000000"));
    EXPECT_FALSE(IsBusyPointer());
}

} // namespace
