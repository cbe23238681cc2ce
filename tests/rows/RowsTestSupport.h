/*
 * Runs rows-window tests on a program folder: a test stores rows straight into the database, opens
 * the window, types and clicks through its controls, then reads the stored rows back. Rows are
 * keyed by database column and control values by the control's object name; the two meet only in
 * the window under test. One Kind selects the table, the default row and the valid values, so all
 * calls of a test must pass the same one. The window takes its declaration and period from Vars,
 * which is filled before it opens. A handler for a modal dialog has to be set before the click
 * that opens the dialog.
 */
#pragma once

#include "Roads.h"
#include "platform/ui/ModalDialog.h"
#include "platform/ui/TextBox.h"
#include "rows/RowsForm.h"
#include "rows/SearchForm.h"
#include "support/Keys.h"
#include "support/MsgRecorder.h"
#include "support/TestFolder.h"

#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <utility>
#include <vector>

using Roads::Kind;

using Values = std::vector<std::pair<QString, QString>>;

/// A program folder with an open database, a message recorder, and helpers to store rows,
/// open a rows window and drive it through its controls.
class RowsFixture : public ::testing::Test
{
protected:
    // gtest constructs the fixture and its members before SetUp, so folder and rec are in place
    // when the database is opened.
    void SetUp() override { TestFolder::Open(); }
    void TearDown() override
    {
        // Removes a handler left by AnswerSearch, so that it cannot answer a dialog of a later
        // test.
        SetModalHandler({});
        // Members are destroyed after TearDown, so the windows go while the folder and the
        // recorder are still there for their destructors.
        CloseWindows();
    }

    /// Deletes every window still alive, without any unload question. A combo box's list is
    /// a window of its own that goes with its box, so only windows without a parent are
    /// deleted, one at a time.
    static void CloseWindows()
    {
        // Widgets already given to deleteLater are destroyed first, so the loop below does not
        // meet them.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The window list is fetched anew on each pass, because deleting one window also deletes
        // its child windows and would leave dangling pointers in a list that was kept.
        for (;;) {
            QWidget* victim = nullptr;
            // There is no break, so the last parentless window in the list is taken; the order in
            // which they go does not matter here.
            for (QWidget* w : QApplication::topLevelWidgets())
                if (!w->parentWidget())
                    victim = w;
            if (!victim)
                return;
            // A plain delete sends no close event, which is why no window gets the chance to ask
            // or to refuse.
            delete victim;
        }
    }

    // A kind other than Ordinary gets the construction table. DefaultRow and Valid make the same
    // choice, so the three stay in step.
    static QString Table(Kind kind)
    {
        return kind == Kind::Ordinary ? QStringLiteral("XEL_EMPLOYEES") : QStringLiteral("XEL_CON_EMPLOYEES");
    }

    /// Opens the rows window of a kind for a declaration, as the header window would.
    RowsForm* OpenRows(Kind kind, short declId = 1, const QString& from = QStringLiteral("012002"),
        const QString& to = QStringLiteral("032002"))
    {
        // The window gets these three values through Vars and not as arguments, so they are set
        // before ShowRowsForm. The default period, 01/2002 to 03/2002, is the one ValidOrdinary is
        // written for.
        Vars::DeclId = declId;
        Vars::PeriodFrom = from;
        Vars::PeriodTo = to;
        // The cast gives null both when no window comes back and when it is of another class. Null
        // is returned without a recorded failure, so a caller that needs the window must check it.
        auto* form = qobject_cast<RowsForm*>(Roads::ShowRowsForm(kind));
        if (form) {
            // Focus and typed keys need an active window. A timeout after two seconds is recorded
            // as a failure, but the form is still returned.
            EXPECT_TRUE(QTest::qWaitForWindowActive(form, 2000));
        }
        return form;
    }

    /// Every column of a stored row, by name, as the window's statements would write it.
    static QVariantMap DefaultRow(Kind kind)
    {
        QVariantMap row;
        // These 31 columns and the id and row_num added by StoreRow make the 33 columns of the
        // table. Numbers are texts with a decimal comma and dates are day first. The amounts agree
        // with each other: 160 + 280 = 440 in total_contr, and with subsidies of 0 payed_contr is
        // 440 as well.
        const Values ordinary = {
            { QStringLiteral("emp_branch_id"), QStringLiteral("0001") },
            { QStringLiteral("kad"), QStringLiteral("5210") },
            { QStringLiteral("insured_id"), QStringLiteral("100000001") },
            { QStringLiteral("amka"), QStringLiteral("01017012345") },
            { QStringLiteral("surname"), QStringLiteral(u"ΠΑΠΑΔΟΠΟΥΛΟΣ") },
            { QStringLiteral("name"), QStringLiteral(u"ΓΙΩΡΓΟΣ") },
            { QStringLiteral("father_name"), QStringLiteral(u"ΝΙΚΟΣ") },
            { QStringLiteral("mother_name"), QStringLiteral(u"ΜΑΡΙΑ") },
            { QStringLiteral("birth_date"), QStringLiteral("01/01/1970") },
            { QStringLiteral("taxation_id"), QStringLiteral("123456789") },
            { QStringLiteral("full_day"), QStringLiteral("1") },
            { QStringLiteral("all_days"), QStringLiteral("0") },
            { QStringLiteral("sundays_sum"), QStringLiteral("2") },
            { QStringLiteral("insur_categ_code"), QStringLiteral("713010") },
            { QStringLiteral("special_insur_code"), QStringLiteral("") },
            { QStringLiteral("covcod_cover_code"), QStringLiteral("0101") },
            { QStringLiteral("sal_month"), QStringLiteral("01") },
            { QStringLiteral("sal_year"), QStringLiteral("2002") },
            { QStringLiteral("sal_from"), QStringLiteral("") },
            { QStringLiteral("sal_to"), QStringLiteral("") },
            { QStringLiteral("wage_code"), QStringLiteral("01") },
            { QStringLiteral("insurance_days"), QStringLiteral("25") },
            { QStringLiteral("daily_wages"), QStringLiteral("") },
            { QStringLiteral("salary"), QStringLiteral("1000,50") },
            { QStringLiteral("insured_contr"), QStringLiteral("160") },
            { QStringLiteral("employer_contr"), QStringLiteral("280") },
            { QStringLiteral("total_contr"), QStringLiteral("440") },
            { QStringLiteral("subsidy_amount"), QStringLiteral("0") },
            { QStringLiteral("emp_subsidy_percent"), QStringLiteral("0") },
            { QStringLiteral("emp_subsidy_amount"), QStringLiteral("0") },
            { QStringLiteral("payed_contr"), QStringLiteral("440") },
        };
        // Here 26 columns and the two from StoreRow make 28. The pay adds up: 20 insurance_days at
        // daily_wages of 50 give the salary of 1000. A test that changes one of them has to change
        // the others if it needs a consistent row.
        const Values construction = {
            { QStringLiteral("vem_code"), QStringLiteral("045") },
            { QStringLiteral("insured_id"), QStringLiteral("100000001") },
            { QStringLiteral("amka"), QStringLiteral("01017012345") },
            { QStringLiteral("surname"), QStringLiteral(u"ΠΑΠΑΔΟΠΟΥΛΟΣ") },
            { QStringLiteral("name"), QStringLiteral(u"ΓΙΩΡΓΟΣ") },
            { QStringLiteral("father_name"), QStringLiteral(u"ΝΙΚΟΣ") },
            { QStringLiteral("mother_name"), QStringLiteral(u"ΜΑΡΙΑ") },
            { QStringLiteral("birth_date"), QStringLiteral("01/01/1970") },
            { QStringLiteral("taxation_id"), QStringLiteral("123456789") },
            { QStringLiteral("married_status"), QStringLiteral("1") },
            { QStringLiteral("triennium_num"), QStringLiteral("1") },
            { QStringLiteral("sundays_sum"), QStringLiteral("2") },
            { QStringLiteral("categ_code"), QStringLiteral("713010") },
            { QStringLiteral("special_code"), QStringLiteral("") },
            { QStringLiteral("cover_code"), QStringLiteral("0101") },
            { QStringLiteral("sal_from"), QStringLiteral("") },
            { QStringLiteral("sal_to"), QStringLiteral("") },
            { QStringLiteral("wage_code"), QStringLiteral("01") },
            { QStringLiteral("insurance_days"), QStringLiteral("20") },
            { QStringLiteral("daily_wages"), QStringLiteral("50") },
            { QStringLiteral("salary"), QStringLiteral("1000") },
            { QStringLiteral("phase_code"), QStringLiteral("") },
            { QStringLiteral("costing_days"), QStringLiteral("0") },
            { QStringLiteral("insured_contr"), QStringLiteral("160") },
            { QStringLiteral("employer_contr"), QStringLiteral("280") },
            { QStringLiteral("total_contr"), QStringLiteral("440") },
        };
        for (const auto& [column, value] : kind == Kind::Ordinary ? ordinary : construction)
            row.insert(column, value);
        return row;
    }

    /// Stores a row directly: the default row with some columns changed (a null QVariant
    /// stores null).
    static void StoreRow(Kind kind, short id, int rowNum, const QVariantMap& changes = {})
    {
        QVariantMap row = DefaultRow(kind);
        // An insert under an existing key replaces the default value, while a new key adds one
        // more column to the statement, so a misspelt column name makes the INSERT fail.
        for (auto it = changes.begin(); it != changes.end(); ++it)
            row.insert(it.key(), it.value());
        QStringList columns { QStringLiteral("id"), QStringLiteral("row_num") };
        QVariantList values { static_cast<int>(id), rowNum };
        // The map runs in order of column name, not in table order. That does no harm, because
        // each name and its value are appended together and the statement names its columns.
        for (auto it = row.begin(); it != row.end(); ++it) {
            columns << it.key();
            values << it.value();
        }
        // One question mark is written and the rest are repeated: 33 columns give "?" and then 32
        // times ", ?". The values are bound, whereas the table and column names become part of the
        // statement text.
        TestFolder::Exec(QStringLiteral("INSERT INTO ") + Table(kind) + QStringLiteral(" (")
                + columns.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (?")
                + QStringLiteral(", ?").repeated(columns.size() - 1) + QStringLiteral(")"),
            values);
    }

    /// Every column of the stored row of a number ("<none>" map when there is none).
    static QVariantMap StoredRow(Kind kind, short id, int rowNum)
    {
        Recordset rs;
        rs.Open(
            QStringLiteral("SELECT * FROM ") + Table(kind) + QStringLiteral(" WHERE id = ? AND row_num = ?"),
            *Vars::DbConn, { static_cast<int>(id), rowNum });
        // With no such row the map stays empty, so isEmpty() tells whether the row exists. A row
        // that is found also brings id and row_num, which DefaultRow does not hold.
        QVariantMap row;
        if (!rs.EOF())
            for (const QString& c : rs.ColumnNames())
                row.insert(c, rs.Field(c));
        rs.Close();
        return row;
    }

    /// The values of one column over the rows of a declaration, by row number.
    static QStringList Column(Kind kind, short id, const QString& column)
    {
        Recordset rs;
        // The column text goes into the statement as it is, and the alias v lets the loop read it
        // under one fixed name. The list follows row_num but does not hold it: rows 1 and 3 come
        // back at positions 0 and 1.
        rs.Open(QStringLiteral("SELECT ") + column + QStringLiteral(" AS v FROM ") + Table(kind)
                + QStringLiteral(" WHERE id = ? ORDER BY row_num"),
            *Vars::DbConn, { static_cast<int>(id) });
        QStringList values;
        for (; !rs.EOF(); rs.MoveNext())
            values << Vars::NzZero(rs.Field(QStringLiteral("v")));
        rs.Close();
        return values;
    }

    // Searches the form's children at every depth. A missing name is recorded as a failure with
    // that name, and null is returned; EXPECT is used because ASSERT cannot leave a function that
    // returns a value.
    static QWidget* Box(QWidget* form, const QString& name)
    {
        auto* box = form->findChild<QWidget*>(name);
        EXPECT_NE(box, nullptr) << name.toStdString();
        return box;
    }
    // Text, Date and Combo answer null when the control exists but is of another class, and in
    // that case Box has recorded no failure.
    static TextBox* Text(QWidget* form, const QString& name)
    {
        return qobject_cast<TextBox*>(Box(form, name));
    }
    static DateBox* Date(QWidget* form, const QString& name)
    {
        return qobject_cast<DateBox*>(Box(form, name));
    }
    static QComboBox* Combo(QWidget* form, const QString& name)
    {
        return qobject_cast<QComboBox*>(Box(form, name));
    }

    /// The text a control shows: a date box's ten characters, a combo box's current text.
    static QString Shown(QWidget* form, const QString& name)
    {
        QWidget* w = Box(form, name);
        // A combo box is no QLineEdit, so it has to be sorted out first. Whatever else is named
        // here is taken for a line edit without a check.
        if (auto* combo = qobject_cast<QComboBox*>(w))
            return combo->currentText();
        // displayText keeps the blanks of an input mask, which text() would strip.
        return static_cast<QLineEdit*>(w)->displayText();
    }

    static QPushButton* Button(QWidget* form, const QString& name)
    {
        auto* b = form->findChild<QPushButton*>(name);
        EXPECT_NE(b, nullptr) << name.toStdString();
        return b;
    }
    static void Click(QWidget* form, const QString& button)
    {
        QPushButton* b = Button(form, button);
        // A hidden or disabled button would not react to the click and the test would go on as if
        // it had. ASSERT leaves only Click, not the calling test.
        ASSERT_TRUE(b->isVisible() && b->isEnabled()) << button.toStdString();
        // The events are delivered at once, so whatever the button does, including a modal dialog,
        // has happened when Click returns.
        QTest::mouseClick(b, Qt::LeftButton);
    }

    /// Types values into controls, replacing what they held.
    static void Type(QWidget* form, const Values& values)
    {
        // The controls are filled in list order, so a control that reacts to being left or changed
        // does so with the later ones still unfilled.
        for (const auto& [name, value] : values) {
            QWidget* w = Box(form, name);
            if (auto* combo = qobject_cast<QComboBox*>(w)) {
                // An editable box is typed into through its line edit, as a user would do. A fixed
                // list is set by text instead, and a text that is not in the list leaves the
                // selection as it was.
                if (combo->isEditable())
                    Retype(combo->lineEdit(), value);
                else
                    combo->setCurrentText(value);
            } else {
                Retype(static_cast<QLineEdit*>(w), value);
            }
        }
    }

    /// Values of an ordinary row that pass every rule in the period 01/2002 to 03/2002.
    static Values ValidOrdinary()
    {
        // These are values as typed, not as stored: some have outer spaces, lower case or accents,
        // and dates are eight digits, day first. Month 02 of 2002 lies inside the period, and
        // 28022002 is the last day of that month. The boxes given as empty text are ones that may
        // stay empty.
        return {
            { QStringLiteral("Text18_1"), QStringLiteral("0001") },
            { QStringLiteral("Text18_2"), QStringLiteral("5210") },
            { QStringLiteral("Text19"), QStringLiteral("123456789") },
            { QStringLiteral("Text20"), QStringLiteral("") },
            { QStringLiteral("Text21"), QStringLiteral(u" παπαδόπουλος ") },
            { QStringLiteral("Text22"), QStringLiteral(u"Γιώργος") },
            { QStringLiteral("Text23"), QStringLiteral(u"Νίκος") },
            { QStringLiteral("Text24"), QStringLiteral(u"Ελένη") },
            { QStringLiteral("Text25"), QStringLiteral("15051970") },
            { QStringLiteral("Text26"), QStringLiteral("012345678") },
            { QStringLiteral("Text27"), QStringLiteral(u"ναι") },
            { QStringLiteral("Text28"), QStringLiteral(u"ΟΧΙ") },
            { QStringLiteral("Text29"), QStringLiteral("0") },
            { QStringLiteral("Text30"), QStringLiteral("713010") },
            { QStringLiteral("Text31"), QStringLiteral("") },
            { QStringLiteral("Text32"), QStringLiteral("0101") },
            { QStringLiteral("Text33_1"), QStringLiteral("02") },
            { QStringLiteral("Text33_2"), QStringLiteral("2002") },
            { QStringLiteral("Text34"), QStringLiteral("") },
            { QStringLiteral("Text35"), QStringLiteral("28022002") },
            { QStringLiteral("Text36"), QStringLiteral("01") },
            { QStringLiteral("Text37"), QStringLiteral("25") },
            { QStringLiteral("Text38"), QStringLiteral("") },
            { QStringLiteral("Text39"), QStringLiteral(" 1000,5 ") },
        };
    }

    /// Values of a construction row that pass every rule.
    static Values ValidConstruction()
    {
        // The same control names mean other fields than in the ordinary window: Text21 is the
        // surname there and an empty box here, so the two lists cannot be exchanged. 29021972 is a
        // real date, as 1972 is a leap year, and 20 days at 45,5 give the 910 of Text41.
        return {
            { QStringLiteral("Text21"), QStringLiteral("") },
            { QStringLiteral("Text22"), QStringLiteral("123456789") },
            { QStringLiteral("Text23"), QStringLiteral("01017012345") },
            { QStringLiteral("Text24"), QStringLiteral(u"Ιωάννου ") },
            { QStringLiteral("Text25"), QStringLiteral(u"Μαρία") },
            { QStringLiteral("Text26"), QStringLiteral(u"Πέτρος") },
            { QStringLiteral("Text27"), QStringLiteral(u"Άννα") },
            { QStringLiteral("Text28"), QStringLiteral("29021972") },
            { QStringLiteral("Text29"), QStringLiteral("987654321") },
            { QStringLiteral("Text30"), QStringLiteral(u"ΑΓΑΜΟΣ") },
            { QStringLiteral("Text31"), QStringLiteral("0") },
            { QStringLiteral("Text32"), QStringLiteral("3") },
            { QStringLiteral("Text33"), QStringLiteral("713010") },
            { QStringLiteral("Text34"), QStringLiteral("") },
            { QStringLiteral("Text35"), QStringLiteral("0101") },
            { QStringLiteral("Text36"), QStringLiteral("01052004") },
            { QStringLiteral("Text37"), QStringLiteral("") },
            { QStringLiteral("Text38"), QStringLiteral("02") },
            { QStringLiteral("Text39"), QStringLiteral("20") },
            { QStringLiteral("Text40"), QStringLiteral("45,5") },
            { QStringLiteral("Text41"), QStringLiteral("910") },
            { QStringLiteral("Text42"), QStringLiteral("") },
        };
    }

    static Values Valid(Kind kind) { return kind == Kind::Ordinary ? ValidOrdinary() : ValidConstruction(); }

    /// Answers the next search dialog: types the surname or the number and presses "Εύρεση"
    /// (or "Ακύρωση" when cancel is set).
    static void AnswerSearch(const QString& surname, const QString& number, bool cancel = false)
    {
        // The handler runs after AnswerSearch has returned, so it captures copies. It takes the
        // dialog for a SearchForm without a check and therefore must be set just before a step
        // that opens that one.
        SetModalHandler([=](QDialog* d) {
            auto* dialog = static_cast<SearchForm*>(d);
            dialog->show();
            // Typing into one search box empties the other, so if both values are given the
            // number, typed last, is the one searched for. If both are empty nothing is typed and
            // "Εύρεση" answers the empty text.
            if (!surname.isEmpty())
                TypeText(dialog->Text2, surname);
            if (!number.isEmpty())
                TypeText(dialog->Text1, number);
            QTest::mouseClick(cancel ? dialog->Command2 : dialog->Command1, Qt::LeftButton);
            // A refused number leaves the dialog open, so it is hidden here in that case too.
            dialog->hide();
        });
    }

    // Declared before rec, so it is constructed first and destroyed last.
    TestFolder folder;
    MsgRecorder rec;
};
