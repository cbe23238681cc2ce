// Entering rows as a clerk does in both rows windows: Enter on a focused button, typed yes/no
// answers, stored texts longer than their boxes, locked boxes, the picture buttons' names and
// the spacing of the lines.
#include "rows/RowsTestSupport.h"
#include "support/Looks.h"

#include <QLabel>

namespace {

const QString kInserted = QStringLiteral(u"Η εισαγωγή των στοιχείων ήταν επιτυχής.");
const QString kCorrected = QStringLiteral(u"Η διόρθωση των στοιχείων ήταν επιτυχής.");

class RowsEntryTest : public RowsFixture, public ::testing::WithParamInterface<Kind>
{
protected:
    /// The name box (field 22 or 25), 30 characters at most.
    QString NameBox() const
    {
        return GetParam() == Kind::Ordinary ? QStringLiteral("Text22") : QStringLiteral("Text25");
    }
};

// Enter on a focused button presses it; Enter in a box presses nothing, as the window has no
// default button.
TEST_P(RowsEntryTest, EnterPressesTheFocusedButtonOnly)
{
    RowsForm* f = OpenRows(GetParam());
    ASSERT_NE(f, nullptr);
    Type(f, Valid(GetParam()));
    QWidget* first
        = Box(f, GetParam() == Kind::Ordinary ? QStringLiteral("Text18_1") : QStringLiteral("Text21"));
    first->setFocus();
    QTest::keyClick(first, Qt::Key_Return);
    EXPECT_TRUE(rec.boxes.empty());

    QPushButton* save = Button(f, QStringLiteral("OkCmd"));
    EXPECT_EQ(save->text(), QStringLiteral(u"Αποθήκευση"));
    save->setFocus();
    QTest::keyClick(save, Qt::Key_Return);
    EXPECT_EQ(rec.texts(), std::vector<QString> { kInserted });
    EXPECT_EQ(Column(GetParam(), 1, QStringLiteral("row_num")), QStringList { QStringLiteral("1") });

    // "Ακύρωση" by the keypad's Enter: browse mode on the stored row; then "Επόμενη εγγραφή"
    // by Enter on its picture.
    QPushButton* cancel = Button(f, QStringLiteral("CancelCmd"));
    cancel->setFocus();
    QTest::keyClick(cancel, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_TRUE(Button(f, QStringLiteral("UpDateCmd"))->isVisible());
    rec.clear();
    QPushButton* next = Button(f, QStringLiteral("Nextcmd"));
    next->setFocus();
    QTest::keyClick(next, Qt::Key_Return);
    EXPECT_EQ(rec.texts(), std::vector<QString> { QStringLiteral(u"Δεν υπάρχει επόμενη εγγραφή") });
}

// A stored name longer than its box is shown whole and stored whole by a correction that does
// not touch it.
TEST_P(RowsEntryTest, AStoredNameLongerThanItsBoxStaysWhole)
{
    const QString name35 = QString(35, QChar(u'Λ'));
    StoreRow(GetParam(), 1, 1, { { QStringLiteral("name"), name35 } });
    RowsForm* f = OpenRows(GetParam());
    ASSERT_NE(f, nullptr);
    TextBox* name = Text(f, NameBox());
    EXPECT_EQ(name->maxLength(), 30);
    EXPECT_EQ(name->text(), name35);

    Click(f, QStringLiteral("UpDateCmd"));
    name->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(name->SelLength(), 35);
    name->end(false);
    TypeText(name, QStringLiteral(u"Μ"));
    EXPECT_EQ(name->text(), name35);
    Click(f, QStringLiteral("OkCmd"));
    EXPECT_EQ(rec.texts(), std::vector<QString> { kCorrected });
    EXPECT_EQ(StoredRow(GetParam(), 1, 1).value(QStringLiteral("name")).toString(), name35);
    EXPECT_EQ(name->text(), name35) << "shown again whole";
}

// In browse mode every box is locked and its text legible.
TEST_P(RowsEntryTest, LockedBoxesAreLegible)
{
    StoreRow(GetParam(), 1, 1);
    RowsForm* f = OpenRows(GetParam());
    ASSERT_NE(f, nullptr);
    int seen = 0;
    for (QWidget* box : f->findChildren<QWidget*>(QRegularExpression(QStringLiteral("^Text[0-9_]+$")))) {
        EXPECT_FALSE(box->isEnabled()) << box->objectName().toStdString();
        EXPECT_GE(LockedTextContrast(box), 4.5) << box->objectName().toStdString();
        if (qobject_cast<QComboBox*>(box)) {
            ++seen;
            const QPalette& p = box->palette();
            EXPECT_GE(Contrast(p.color(QPalette::Disabled, QPalette::Text),
                          p.color(QPalette::Disabled, QPalette::Button)),
                4.5)
                << box->objectName().toStdString();
        }
    }
    EXPECT_EQ(seen, GetParam() == Kind::Ordinary ? 2 : 1) << "the choice boxes";
}

// The four picture buttons have no caption: a screen reader names them.
TEST_P(RowsEntryTest, PictureButtonsHaveAccessibleNames)
{
    RowsForm* f = OpenRows(GetParam());
    ASSERT_NE(f, nullptr);
    const std::pair<const char*, QString> names[] = {
        { "FirstCmd", QStringLiteral(u"Πρώτη εγγραφή") },
        { "PrevCmd", QStringLiteral(u"Προηγούμενη εγγραφή") },
        { "Nextcmd", QStringLiteral(u"Επόμενη εγγραφή") },
        { "LastCmd", QStringLiteral(u"Τελευταία εγγραφή") },
    };
    for (const auto& [button, name] : names) {
        EXPECT_TRUE(Button(f, QString::fromLatin1(button))->text().isEmpty()) << button;
        EXPECT_EQ(Button(f, QString::fromLatin1(button))->accessibleName(), name) << button;
    }
}

// Boxes of adjacent lines keep a gap between them, and every caption (two-line ones too)
// keeps clear of the boxes below it.
TEST_P(RowsEntryTest, LinesOfBoxesKeepApart)
{
    ProgramFontInUse font;
    RowsForm* f = OpenRows(GetParam());
    ASSERT_NE(f, nullptr);
    ExpectLinesKeepApart(f);
}

INSTANTIATE_TEST_SUITE_P(BothKinds, RowsEntryTest, ::testing::Values(Kind::Ordinary, Kind::Construction),
    [](const auto& info) { return std::string(info.param == Kind::Ordinary ? "ordinary" : "construction"); });

// The yes/no boxes take typed text without completing it: the rule sees what was typed.
TEST_F(RowsFixture, AYesNoBoxKeepsWhatWasTypedForItsRule)
{
    RowsForm* f = OpenRows(Kind::Ordinary);
    ASSERT_NE(f, nullptr);
    Type(f, ValidOrdinary());
    QComboBox* fullDay = Combo(f, QStringLiteral("Text27"));
    Retype(fullDay->lineEdit(), QStringLiteral(u"ν"));
    QTest::keyClick(fullDay->lineEdit(), Qt::Key_Tab);
    EXPECT_EQ(fullDay->currentText(), QStringLiteral(u"ν"));
    Click(f, QStringLiteral("OkCmd"));
    EXPECT_EQ(rec.texts(),
        std::vector<QString> {
            QStringLiteral(u"ΠΡΟΣΟΧΗ!! Το πεδίο 'ΠΛΗΡΕΣ ΩΡΑΡΙΟ' πρέπει να είναι 'ΝΑΙ' ή 'ΟΧΙ'") });
    EXPECT_TRUE(fullDay->lineEdit()->hasFocus());
    EXPECT_EQ(fullDay->lineEdit()->selectedText(), QStringLiteral(u"ν"));
    EXPECT_TRUE(Column(Kind::Ordinary, 1, QStringLiteral("full_day")).isEmpty()) << "nothing stored";

    // "ναι" typed in full is an answer of the box.
    rec.clear();
    Retype(fullDay->lineEdit(), QStringLiteral(u"ναι"));
    Click(f, QStringLiteral("OkCmd"));
    EXPECT_EQ(rec.texts(), std::vector<QString> { kInserted });
    EXPECT_EQ(Column(Kind::Ordinary, 1, QStringLiteral("full_day")), QStringList { QStringLiteral("1") });
}

// Field 36 of the construction window stands in the column of the boxes above and below it.
TEST_F(RowsFixture, ConstructionField36StandsInItsColumn)
{
    RowsForm* f = OpenRows(Kind::Construction);
    ASSERT_NE(f, nullptr);
    for (const char* name : { "Text35", "Text38", "Text40" })
        EXPECT_EQ(Box(f, QStringLiteral("Text36"))->x(), Box(f, QString::fromLatin1(name))->x()) << name;
}

} // namespace
