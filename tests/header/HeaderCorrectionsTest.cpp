/*
 * Opens both kinds of header window and checks where the focus starts, how typed Greek names are
 * stored, and what box a refused write shows. Each test runs its cases in a loop within one body,
 * so a pass closes its windows before the next one opens its own. Typed data goes through the Save
 * button, and the result is read back from the table or from the recorded message boxes.
 */
#include "header/HeaderTestSupport.h"

#include <QApplication>

namespace {

const QString kOrdTable = QStringLiteral("XEL_EMPLOYERS");
const QString kConTable = QStringLiteral("XEL_CON_EMPLOYERS");

class HeaderCorrectionsTest : public HeaderFixture
{
};

// The window opens with the focus where typing begins: the first input in new mode, Save in
// copy mode (every input locked), so that no typed character is lost.
TEST_F(HeaderCorrectionsTest, FirstFocusIsTheFirstEnabledControlOfTheTabOrder)
{
    struct Case
    {
        const char* name;
        Kind kind;
        bool copy;
        const char* focused;
    };
    const Case cases[] = {
        { "ordinary new", Kind::Ordinary, false, "Text2" },
        { "construction new", Kind::Construction, false, "Text2" },
        { "ordinary copy", Kind::Ordinary, true, "SaveCmd" },
        { "construction copy", Kind::Construction, true, "SaveCmd" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.copy) {
            const QString table = c.kind == Kind::Ordinary ? kOrdTable : kConTable;
            // A copy needs a source head. Emptying the table first makes the inserted row, id 1,
            // its sole row, and the copy opens as id 2.
            TestFolder::Exec(QStringLiteral("DELETE FROM ") + table);
            TestFolder::Exec(QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (id) VALUES (1)"));
        }
        HeaderForm* f = OpenHeader(
            c.kind, c.copy ? 2 : 1, QStringLiteral("012002"), QStringLiteral("012002"), c.copy, 1);
        ASSERT_NE(f, nullptr);
        // The next line dereferences the focus widget, so a null must end the test here.
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), QString::fromLatin1(c.focused));
        // The keys go to whatever holds the focus, not to Text2 by name, so a wrong first focus
        // shows as a wrong text.
        if (!c.copy) {
            // The first keys typed land in field 2.
            TypeText(QApplication::focusWidget(), QStringLiteral("045"));
            EXPECT_EQ(Box(f, QStringLiteral("Text2"))->text(), QStringLiteral("045"));
        }
        TestFolder::CloseAllWindows();
    }
}

// Names are stored in capitals one character to one character: ΐ and ΰ stay, ς becomes Σ,
// an accented capital loses its accent with the fold.
TEST_F(HeaderCorrectionsTest, FoldedNamesKeepOneCharacterPerCharacter)
{
    struct Case
    {
        Kind kind;
        std::vector<std::pair<QString, QString>> values;
        QString table;
        QString fatherColumn;
        QString streetColumn;
    };
    const Case cases[] = {
        { Kind::Ordinary, ValidOrdinary(), kOrdTable, QStringLiteral("emp_father_name"),
            QStringLiteral("address_street") },
        { Kind::Construction, ValidConstruction(), kConTable, QStringLiteral("emp_father_name"),
            QStringLiteral("emp_address") },
    };
    for (const Case& c : cases) {
        HeaderForm* f = OpenHeader(c.kind, 1, QStringLiteral("012002"), QStringLiteral("012002"));
        if (c.kind == Kind::Ordinary)
            Type(f, ZeroGrid());
        Type(f, c.values);
        // The full Unicode capital of ΐ is three characters, so this name of six would grow to
        // eight. The size check below catches that.
        Retype(Box(f, QStringLiteral("FatherNmTxt")), QStringLiteral(u"Ευΐππη"));
        const QString street = c.kind == Kind::Ordinary ? QStringLiteral("Text7") : QStringLiteral("Text5");
        // Covers three cases at once: Ύ loses its accent, each final ς becomes Σ, and ΰ stays as
        // typed.
        Retype(Box(f, street), QStringLiteral(u"Ύψους ΰλης"));
        Click(f, QStringLiteral("SaveCmd"));
        ASSERT_EQ(rec.lastText(), QStringLiteral(u"Η αποθήκευση των στοιχείων ήταν επιτυχής."));
        const QVariantMap row = StoredHead(c.table, 1);
        EXPECT_EQ(row.value(c.fatherColumn).toString(), QStringLiteral(u"ΕΥΐΠΠΗ"));
        EXPECT_EQ(row.value(c.fatherColumn).toString().size(), 6);
        EXPECT_EQ(row.value(c.streetColumn).toString(), QStringLiteral(u"ΥΨΟΥΣ ΰΛΗΣ"));
        TestFolder::CloseAllWindows();
        // Without this, the success text of one pass could satisfy the check of the next.
        rec.clear();
    }
}

// A database that cannot be written: the failure box says so in Greek, with the engine's own
// text in parentheses for support.
TEST_F(HeaderCorrectionsTest, SaveOnAReadOnlyDatabaseShowsTheGreekDescription)
{
    const QString description
        = QStringLiteral(u"Η βάση δεδομένων δεν επιτρέπει εγγραφή (attempt to write a readonly database)");
    for (Kind kind : { Kind::Ordinary, Kind::Construction }) {
        HeaderForm* f = OpenHeader(kind, 1, QStringLiteral("012002"), QStringLiteral("012002"));
        if (kind == Kind::Ordinary)
            Type(f, ZeroGrid());
        Type(f, kind == Kind::Ordinary ? ValidOrdinary() : ValidConstruction());
        // SQLite now refuses writes on this connection with code 8, the number in the construction
        // box. It is set after the window has opened and been filled, and lifted before the first
        // assertion that could leave the test.
        TestFolder::Exec(QStringLiteral("PRAGMA query_only = 1"));
        rec.clear();
        Click(f, QStringLiteral("SaveCmd"));
        TestFolder::Exec(QStringLiteral("PRAGMA query_only = 0"));
        ASSERT_EQ(rec.boxes.size(), 1u);
        if (kind == Kind::Ordinary)
            EXPECT_EQ(rec.boxes[0].text, description);
        else
            EXPECT_EQ(rec.boxes[0].text,
                QStringLiteral(
                    u"ΠΡΟΣΟΧΗ!! Παρουσιάστηκε πρόβλημα!\r\nΚωδικός λάθους: 8\r\nΠεριγραφή λάθους: ")
                    + description);
        // A refused write leaves the head unsaved, so the window must not turn to view mode.
        ExpectMode(f, Mode::New);
        TestFolder::CloseAllWindows();
    }
}

} // namespace
