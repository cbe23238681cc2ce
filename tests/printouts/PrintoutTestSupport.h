/*
 * Builds declarations in a test database, captures what a printout sends to the printer and
 * compares the captured pages with expected text. A test inserts a head and its rows from
 * ready-made column maps, runs a printout, then reads the printer log and the recorded message
 * boxes. The fixture and the printers it supplies share one log, so the test sees the pages after
 * the printout has finished. SetUp has to run before any insert, and a derived fixture that
 * overrides SetUp or TearDown must call the ones here.
 */
#pragma once

#include "Roads.h"
#include "platform/print/RecordingPrinter.h"
#include "platform/ui/Pointer.h"
#include "printouts/Printouts.h"
#include "start/Vars.h"
#include "support/MsgRecorder.h"
#include "support/TestFolder.h"

#include <QStringList>
#include <QVariantMap>
#include <gtest/gtest.h>

using Roads::Kind;

/// A label or literal filled with blanks on the right to its width; fails the test when the
/// text is already wider.
inline QString L(const QString& text, int width)
{
    // The check does not stop the test, and leftJustified does not cut by default, so a text that
    // is too wide comes back whole and also shifts the rest of the expected line.
    EXPECT_LE(text.size(), width) << text.toStdString();
    return text.leftJustified(width, QLatin1Char(' '));
}
/// A value right-aligned in its width.
inline QString R(const QString& text, int width)
{
    // Unlike L, this reports nothing when the text is too wide and returns it unchanged. R("72",
    // 5) gives three blanks and then 72.
    return text.rightJustified(width, QLatin1Char(' '));
}
// A run of n blanks for the gaps between printed fields; 0 gives an empty text.
inline QString B(int n)
{
    return QString(n, QLatin1Char(' '));
}

/// The lines of a page text: the text split at every CR LF (a text that ends with a line end
/// gives an empty last piece).
inline QStringList PageLines(const QString& page)
{
    // Empty pieces are kept, so an index is a line's position on the page: at(4) is the fifth line
    // even when blank lines come before it. "a\r\nb\r\n" gives "a", "b" and "".
    return page.split(QStringLiteral("\r\n"));
}

/// Compares a page text with its expected lines one by one, naming the first lines that differ.
inline void ExpectPage(const QString& page, const QStringList& expected, const std::string& what)
{
    const QStringList actual = PageLines(page);
    const qsizetype n = std::max(actual.size(), expected.size());
    int shown = 0;
    // Stops after five differing lines, because one inserted line shifts all that follow and would
    // flood the output. ADD_FAILURE does not end the test, so the loop can go on to the next
    // difference.
    for (qsizetype i = 0; i < n && shown < 5; ++i) {
        const QString a = i < actual.size() ? actual.at(i) : QStringLiteral("<no line>");
        const QString e = i < expected.size() ? expected.at(i) : QStringLiteral("<no line>");
        if (a != e) {
            ADD_FAILURE() << what << ", line " << (i + 1) << ":\n  actual:   \"" << a.toStdString()
                          << "\"\n  expected: \"" << e.toStdString() << "\"";
            ++shown;
        }
    }
    // Still needed after the loop: when five differences end it early, a wrong length further down
    // would otherwise go unmentioned.
    EXPECT_EQ(actual.size(), expected.size()) << what << ": count of lines";
}

/// Appends n empty lines.
inline void Empties(QStringList& lines, int n)
{
    // A null QString compares equal to the empty piece that PageLines yields for a blank line, so
    // these match in ExpectPage.
    for (int i = 0; i < n; ++i)
        lines << QString();
}

/// A program folder with an open database, a message recorder and a recording printer.
class PrintoutFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TestFolder::Open();
        InstallRecorder();
    }
    // An empty factory replaces the one from InstallRecorder, so neither that lambda nor its share
    // of the log outlives the test.
    void TearDown() override { SetPrinterFactory({}); }

    /// Every later document goes to the recording printer, which fails at the n-th print
    /// call when failAt is not 0.
    void InstallRecorder(int failAt = 0, std::optional<Failure> failure = std::nullopt)
    {
        // A fresh log on each call, so counts and sheets from earlier printouts do not add to
        // later ones. Call this before the printout to be checked; it also brings back recording
        // after a test has set a factory of its own. With failAt 3 the log holds two "Print"
        // entries, for pages 1 and 2, when the third call fails.
        log = std::make_shared<PrinterLog>();
        // The lambda captures this local copy and not the fixture, so the factory keeps writing to
        // the log it was made with even after the member points to a new one.
        auto shared = log;
        SetPrinterFactory([shared, failAt, failure]() {
            return std::make_unique<RecordingPrinter>(shared, failAt, failure);
        });
    }

    static int Exec(const QString& sql) { return TestFolder::Exec(sql); }

    // Stores one row, leaving columns absent from the map out of the statement. Values are bound,
    // so quotes and Greek text need no escaping, but the table and column names go into the SQL as
    // they stand and must be plain identifiers.
    static void Insert(const QString& table, const QVariantMap& values)
    {
        QStringList columns;
        QStringList marks;
        QVariantList params;
        // One pass fills all three lists, which keeps each mark in step with its column and value.
        // A map with id 1 and row_num 2 gives "(id,row_num) VALUES (?,?)" with the parameters 1
        // and 2.
        for (auto it = values.cbegin(); it != values.cend(); ++it) {
            columns << it.key();
            marks << QStringLiteral("?");
            params << it.value();
        }
        TestFolder::Exec(QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (")
                + columns.join(QLatin1Char(',')) + QStringLiteral(") VALUES (") + marks.join(QLatin1Char(','))
                + QLatin1Char(')'),
            params);
    }

    // Varies a ready-made map for one test, for example an ordinary row whose all_days is not a
    // number. The base is taken by value, so the caller's map stays as it was.
    static QVariantMap With(QVariantMap base, const QVariantMap& changes)
    {
        // insert replaces the value of an existing key and adds an unknown one, so a misspelt
        // column name leaves the original value in place and puts an extra column into the INSERT.
        for (auto it = changes.cbegin(); it != changes.cend(); ++it)
            base.insert(it.key(), it.value());
        return base;
    }

    /// A stored ordinary head of a quarter.
    static QVariantMap OrdinaryHead(short id = 1)
    {
        // The totals agree with their monthly parts: days 25 + 24 + 23 = 72, salaries 1234,5 +
        // 1000 + 0,5 = 2235, contributions 300 + 250,25 + 12 = 562,25. They are fixed text with a
        // decimal comma and do not follow the number of rows inserted, so change a part and its
        // total together.
        return {
            { QStringLiteral("id"), id },
            { QStringLiteral("declaration_type"), QStringLiteral("01") },
            { QStringLiteral("declaration_descr"), QStringLiteral(u"ΚΑΝΟΝΙΚΗ") },
            { QStringLiteral("orgbra_branch_code"), QStringLiteral("012") },
            { QStringLiteral("orgbra_branch_descr"), QStringLiteral(u"ΑΘΗΝΑ ΚΕΝΤΡΟ") },
            { QStringLiteral("employer_name"), QStringLiteral(u"ΠΑΠΑΔΟΠΟΥΛΟΣ Α.Ε.") },
            { QStringLiteral("emp_employer_id"), QStringLiteral("0123456789") },
            { QStringLiteral("taxation_number"), QStringLiteral("123456789") },
            { QStringLiteral("address_street"), QStringLiteral(u"ΠΑΤΗΣΙΩΝ") },
            { QStringLiteral("num"), QStringLiteral(u"12Α") },
            { QStringLiteral("zip_code"), QStringLiteral("10434") },
            { QStringLiteral("city"), QStringLiteral(u"ΑΘΗΝΑ") },
            { QStringLiteral("from_month"), QStringLiteral("01") },
            { QStringLiteral("from_year"), QStringLiteral("2002") },
            { QStringLiteral("to_month"), QStringLiteral("03") },
            { QStringLiteral("to_year"), QStringLiteral("2002") },
            { QStringLiteral("total_days1"), QStringLiteral("25") },
            { QStringLiteral("total_days2"), QStringLiteral("24") },
            { QStringLiteral("total_days3"), QStringLiteral("23") },
            { QStringLiteral("total_days"), QStringLiteral("72") },
            { QStringLiteral("total_salaries1"), QStringLiteral("1234,5") },
            { QStringLiteral("total_salaries2"), QStringLiteral("1000") },
            { QStringLiteral("total_salaries3"), QStringLiteral("0,5") },
            { QStringLiteral("total_salaries"), QStringLiteral("2235") },
            { QStringLiteral("total_contributions1"), QStringLiteral("300") },
            { QStringLiteral("total_contributions2"), QStringLiteral("250,25") },
            { QStringLiteral("total_contributions3"), QStringLiteral("12") },
            { QStringLiteral("total_contributions"), QStringLiteral("562,25") },
            { QStringLiteral("saldate1"), QStringLiteral("01/2002") },
            { QStringLiteral("saldate2"), QStringLiteral("02/2002") },
            { QStringLiteral("saldate3"), QStringLiteral("03/2002") },
            { QStringLiteral("emp_first_name"), QStringLiteral(u"ΓΙΩΡΓΟΣ") },
            { QStringLiteral("emp_father_name"), QStringLiteral(u"ΝΙΚΟΣ") },
            { QStringLiteral("createfldate"), QStringLiteral("") },
            { QStringLiteral("stop_date"), QStringLiteral("") },
        };
    }

    /// A stored ordinary row; the registry number sets the order.
    static QVariantMap OrdinaryRow(short id, int rowNum, const QString& insuredId)
    {
        // The id must equal that of the head the row belongs to. Rows differ only in the arguments
        // and in the surname, which carries the row number so that a printed line can be traced to
        // its row: row 5 is ΓΕΩΡΓΙΟΥ5. The amounts fit together: 25 days at 49,38 make 1234,5, and
        // 198,5 + 345 = 543,5.
        return {
            { QStringLiteral("id"), id },
            { QStringLiteral("row_num"), rowNum },
            { QStringLiteral("emp_branch_id"), QStringLiteral("0001") },
            { QStringLiteral("kad"), QStringLiteral("5211") },
            { QStringLiteral("insured_id"), insuredId },
            { QStringLiteral("amka"), QStringLiteral("01017012345") },
            { QStringLiteral("surname"), QStringLiteral(u"ΓΕΩΡΓΙΟΥ") + QString::number(rowNum) },
            { QStringLiteral("name"), QStringLiteral(u"ΜΑΡΙΑ") },
            { QStringLiteral("father_name"), QStringLiteral(u"ΙΩΑΝΝΗΣ") },
            { QStringLiteral("mother_name"), QStringLiteral(u"ΕΛΕΝΗ") },
            { QStringLiteral("birth_date"), QStringLiteral("01/01/1970") },
            { QStringLiteral("taxation_id"), QStringLiteral("987654321") },
            { QStringLiteral("full_day"), QStringLiteral("1") },
            { QStringLiteral("all_days"), QStringLiteral("0") },
            { QStringLiteral("sundays_sum"), QStringLiteral("2") },
            { QStringLiteral("insur_categ_code"), QStringLiteral("7001") },
            { QStringLiteral("special_insur_code"), QStringLiteral("") },
            { QStringLiteral("covcod_cover_code"), QStringLiteral("0101") },
            { QStringLiteral("sal_month"), QStringLiteral("01") },
            { QStringLiteral("sal_year"), QStringLiteral("2002") },
            { QStringLiteral("sal_from"), QStringLiteral("01/01/2002") },
            { QStringLiteral("sal_to"), QStringLiteral("31/01/2002") },
            { QStringLiteral("wage_code"), QStringLiteral("01") },
            { QStringLiteral("insurance_days"), QStringLiteral("25") },
            { QStringLiteral("daily_wages"), QStringLiteral("49,38") },
            { QStringLiteral("salary"), QStringLiteral("1234,5") },
            { QStringLiteral("insured_contr"), QStringLiteral("198,5") },
            { QStringLiteral("employer_contr"), QStringLiteral("345") },
            { QStringLiteral("total_contr"), QStringLiteral("543,5") },
            { QStringLiteral("subsidy_amount"), QStringLiteral("0") },
            { QStringLiteral("emp_subsidy_percent"), QStringLiteral("50") },
            { QStringLiteral("emp_subsidy_amount"), QStringLiteral("12000") },
            { QStringLiteral("payed_contr"), QStringLiteral("543,5") },
        };
    }

    /// A stored construction head.
    static QVariantMap ConstructionHead(short id = 1)
    {
        // Covers a single month, so there is a from_month and from_year but no end month. The
        // three sums equal the salary, days and total contribution of one ConstructionRow, and
        // stay the same when a test inserts more rows.
        return {
            { QStringLiteral("id"), id },
            { QStringLiteral("declare_type"), QStringLiteral("01") },
            { QStringLiteral("vem_code"), QStringLiteral("45") },
            { QStringLiteral("vem_name"), QStringLiteral(u"ΠΕΙΡΑΙΑΣ") },
            { QStringLiteral("emp_name"), QStringLiteral(u"ΔΟΜΙΚΗ Α.Τ.Ε.") },
            { QStringLiteral("emp_address"), QStringLiteral(u"ΑΚΤΗ ΜΙΑΟΥΛΗ") },
            { QStringLiteral("emp_num"), QStringLiteral(u"5Β") },
            { QStringLiteral("emp_zip_code"), QStringLiteral("18535") },
            { QStringLiteral("emp_city"), QStringLiteral(u"ΠΕΙΡΑΙΑΣ") },
            { QStringLiteral("con_descr"), QStringLiteral(u"ΑΝΕΓΕΡΣΗ ΠΟΛΥΚΑΤΟΙΚΙΑΣ") },
            { QStringLiteral("ame"), QStringLiteral("1112223334") },
            { QStringLiteral("amoe"), QStringLiteral("1234567890") },
            { QStringLiteral("afm"), QStringLiteral("987654321") },
            { QStringLiteral("con_address"), QStringLiteral(u"ΕΡΜΟΥ") },
            { QStringLiteral("con_num"), QStringLiteral(u"Α1") },
            { QStringLiteral("con_zip_code"), QStringLiteral("10563") },
            { QStringLiteral("con_city"), QStringLiteral(u"ΑΘΗΝΑ") },
            { QStringLiteral("from_month"), QStringLiteral("05") },
            { QStringLiteral("from_year"), QStringLiteral("2003") },
            { QStringLiteral("sum_salaries"), QStringLiteral("1500,75") },
            { QStringLiteral("sum_days"), QStringLiteral("22") },
            { QStringLiteral("sum_contr"), QStringLiteral("400") },
            { QStringLiteral("emp_first_name"), QStringLiteral(u"ΕΛΕΝΗ") },
            { QStringLiteral("emp_father_name"), QStringLiteral("") },
            { QStringLiteral("createfldate"), QStringLiteral("") },
            { QStringLiteral("stop_date"), QStringLiteral("") },
        };
    }

    /// A stored construction row.
    static QVariantMap ConstructionRow(short id, int rowNum, const QString& insuredId)
    {
        // Several columns have other names than in an ordinary row, such as categ_code for
        // insur_categ_code, so the two maps cannot be swapped between tables. The contributions
        // add up, 150 + 250 = 400, while insurance_days 22 and costing_days 20 differ, so printing
        // one in place of the other shows.
        return {
            { QStringLiteral("id"), id },
            { QStringLiteral("row_num"), rowNum },
            { QStringLiteral("vem_code"), QStringLiteral("7") },
            { QStringLiteral("insured_id"), insuredId },
            { QStringLiteral("amka"), QStringLiteral("02027112345") },
            { QStringLiteral("surname"), QStringLiteral(u"ΝΙΚΟΛΑΟΥ") + QString::number(rowNum) },
            { QStringLiteral("name"), QStringLiteral(u"ΠΕΤΡΟΣ") },
            { QStringLiteral("father_name"), QStringLiteral(u"ΚΩΣΤΑΣ") },
            { QStringLiteral("mother_name"), QStringLiteral(u"ΑΝΝΑ") },
            { QStringLiteral("birth_date"), QStringLiteral("02/02/1971") },
            { QStringLiteral("taxation_id"), QStringLiteral("123123123") },
            { QStringLiteral("married_status"), QStringLiteral("1") },
            { QStringLiteral("triennium_num"), QStringLiteral("3") },
            { QStringLiteral("sundays_sum"), QStringLiteral("1") },
            { QStringLiteral("categ_code"), QStringLiteral("7111") },
            { QStringLiteral("special_code"), QStringLiteral("") },
            { QStringLiteral("cover_code"), QStringLiteral("0201") },
            { QStringLiteral("sal_from"), QStringLiteral("01/05/2003") },
            { QStringLiteral("sal_to"), QStringLiteral("31/05/2003") },
            { QStringLiteral("wage_code"), QStringLiteral("01") },
            { QStringLiteral("insurance_days"), QStringLiteral("22") },
            { QStringLiteral("daily_wages"), QStringLiteral("68,22") },
            { QStringLiteral("salary"), QStringLiteral("1500,75") },
            { QStringLiteral("phase_code"), QStringLiteral("3") },
            { QStringLiteral("costing_days"), QStringLiteral("20") },
            { QStringLiteral("insured_contr"), QStringLiteral("150") },
            { QStringLiteral("employer_contr"), QStringLiteral("250") },
            { QStringLiteral("total_contr"), QStringLiteral("400") },
        };
    }

    // Declared first, so it is built before the other members and destroyed after them.
    TestFolder folder;
    // Tests queue the answer to a question in answers before the click that raises it, and
    // afterwards read the boxes shown from boxes.
    MsgRecorder rec;
    // Null until SetUp has run, and replaced by each InstallRecorder call, so read it through the
    // member and do not keep a reference to its contents across such a call.
    std::shared_ptr<PrinterLog> log;
};
