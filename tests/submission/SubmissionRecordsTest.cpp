// The bytes of the submission files of both kinds, compared with lines built here from the
// record layouts field by field.

#include "submission/SubmissionTestSupport.h"

using namespace Qt::StringLiterals;

namespace {

// The head and row tables of the two kinds. A test picks the pair that matches the Kind it passes
// to Write; the rows belong to a head through the same id.
const QString kOrdHead = QStringLiteral("XEL_EMPLOYERS");
const QString kOrdRows = QStringLiteral("XEL_EMPLOYEES");
const QString kConHead = QStringLiteral("XEL_CON_EMPLOYERS");
const QString kConRows = QStringLiteral("XEL_CON_EMPLOYEES");

/// Columns with some values replaced or added.
Columns With(Columns base, const Columns& changes)
{
    // Works on its own copy, so the caller's set stays as it was. A column that base does not have
    // is added without complaint, unlike in the version for lines below, so the names in the
    // changes need care.
    for (const auto& [column, value] : changes)
        base.insert_or_assign(column, value);
    return base;
}

/// An expected line with the texts of some fields replaced.
ExpectedLine With(ExpectedLine line, const std::vector<ExpectedField>& changes)
{
    // The changed texts take the place of the old ones, so the order of the fields stays and every
    // position after them holds as long as the new text has the old width. The width is not
    // checked here; callers pass Blanks, Zeros or full-length texts.
    for (const ExpectedField& c : changes) {
        bool found = false;
        for (ExpectedField& f : line) {
            if (f.name == c.name) {
                f.text = c.text;
                found = true;
            }
        }
        // Without this a misspelt field name would change nothing and the comparison would fail
        // far from its cause.
        EXPECT_TRUE(found) << "no field " << c.name;
    }
    return line;
}

// A complete first-quarter head whose sums agree: 25 + 24 + 26 = 75 days, 283,5 + 283 + 284 =
// 850,5 in salaries and three times 411,52 = 1234,56 in contributions. The monthly parts, the
// saldate columns, the description of the type and the id have no field in the record "1"; only
// the totals go there.
Columns OrdinaryQuarterHead()
{
    return {
        { "id", 1 },
        { "declaration_type", "01" },
        { "declaration_descr", u"ΚΑΝΟΝΙΚΗ"_s },
        { "orgbra_branch_code", "12" },
        { "orgbra_branch_descr", u"ΑΘΗΝΑΣ ΚΕΝΤΡΟ"_s },
        { "employer_name", u"ΠΑΠΑΔΟΠΟΥΛΟΣ Α.Ε."_s },
        { "emp_employer_id", "0123456789" },
        { "taxation_number", "123456789" },
        { "address_street", u"ΠΑΤΗΣΙΩΝ"_s },
        { "num", u"12Α"_s },
        { "zip_code", "10434" },
        { "city", u"ΑΘΗΝΑ"_s },
        { "from_month", "01" },
        { "from_year", "2002" },
        { "to_month", "03" },
        { "to_year", "2002" },
        { "total_days1", "25" },
        { "total_days2", "24" },
        { "total_days3", "26" },
        { "total_days", "75" },
        { "total_salaries1", "283,5" },
        { "total_salaries2", "283" },
        { "total_salaries3", "284" },
        { "total_salaries", "850,5" },
        { "total_contributions1", "411,52" },
        { "total_contributions2", "411,52" },
        { "total_contributions3", "411,52" },
        { "total_contributions", "1234,56" },
        { "saldate1", "01/2002" },
        { "saldate2", "02/2002" },
        { "saldate3", "03/2002" },
        { "emp_first_name", u"ΓΙΩΡΓΟΣ"_s },
        { "emp_father_name", u"ΝΙΚΟΣ"_s },
        { "createfldate", "15/04/2002" },
        { "stop_date", "" },
    };
}

// The line that OrdinaryQuarterHead must give. Codes are filled with zeros on the left, so "12" is
// 012; texts are filled with blanks on the right; amounts lose their comma and count hundredths,
// so "850,5" is 000000085050. An empty date is eight blanks, not zeros. The widths add up to 414
// characters, which a later test checks, and the offsets 70 and 294 used there are the sums of the
// widths before the employer's name and the city.
ExpectedLine OrdinaryQuarterRecord1()
{
    return {
        { "file label", "10101CSL01" },
        { "fixed start", "   01" },
        { "declaration_type", "01" },
        { "orgbra_branch_code", "012" },
        { "orgbra_branch_descr", Left(u"ΑΘΗΝΑΣ ΚΕΝΤΡΟ"_s, 50) },
        { "employer_name", Left(u"ΠΑΠΑΔΟΠΟΥΛΟΣ Α.Ε."_s, 80) },
        { "emp_first_name", Left(u"ΓΙΩΡΓΟΣ"_s, 30) },
        { "emp_father_name", Left(u"ΝΙΚΟΣ"_s, 30) },
        { "emp_employer_id", "0123456789" },
        { "taxation_number", "123456789" },
        { "address_street", Left(u"ΠΑΤΗΣΙΩΝ"_s, 50) },
        { "num", Left(u"12Α"_s, 10) },
        { "zip_code", "10434" },
        { "city", Left(u"ΑΘΗΝΑ"_s, 30) },
        { "from_month", "01" },
        { "from_year", "2002" },
        { "to_month", "03" },
        { "to_year", "2002" },
        { "total_days", "00000075" },
        { "total_salaries", "000000085050" },
        { "total_contributions", "000000123456" },
        { "createfldate", "15042002" },
        { "stop_date", Blanks(8) },
        { "fixed end", Blanks(30) },
    };
}

// A valid row of declaration 1, for January 2002. The changes are laid on last, so they can also
// replace what the parameters set. The figures agree with each other: 25 days at 30,5 make 762,5,
// and 120 + 200,1 make 320,1.
Columns OrdinaryRow(int rowNum, Text insuredId, Text surname, const Columns& changes = {})
{
    return With(
        {
            { "id", 1 },
            { "row_num", rowNum },
            { "emp_branch_id", "1" },
            { "kad", "5211" },
            { "insured_id", insuredId.s },
            { "amka", "12345678901" },
            { "surname", surname.s },
            { "name", u"ΜΑΡΙΑ"_s },
            { "father_name", u"ΙΩΑΝΝΗΣ"_s },
            { "mother_name", u"ΕΛΕΝΗ"_s },
            { "birth_date", "05/03/1970" },
            { "taxation_id", "111222333" },
            { "full_day", "1" },
            { "all_days", "0" },
            { "sundays_sum", "2" },
            { "insur_categ_code", "101010" },
            { "special_insur_code", "" },
            { "covcod_cover_code", "1" },
            { "sal_month", "01" },
            { "sal_year", "2002" },
            { "sal_from", "01/01/2002" },
            { "sal_to", "31/01/2002" },
            { "wage_code", "01" },
            { "insurance_days", "25" },
            { "daily_wages", "30,5" },
            { "salary", "762,5" },
            { "insured_contr", "120" },
            { "employer_contr", "200,1" },
            { "total_contr", "320,1" },
            { "subsidy_amount", "0" },
            { "emp_subsidy_percent", "12,5" },
            { "emp_subsidy_amount", "0" },
            { "payed_contr", "320,1" },
        },
        changes);
}

// The person's part of a row, written once for consecutive rows with the same registry number. Its
// widths before the surname are 1 + 9 + 11, which puts the surname at offset 21.
ExpectedLine OrdinaryRecord2(Text insuredId, Text surname)
{
    return {
        { "record", "2" },
        { "insured_id", insuredId.s },
        { "amka", "12345678901" },
        { "surname", Left(surname.s, 50) },
        { "name", Left(u"ΜΑΡΙΑ"_s, 30) },
        { "father_name", Left(u"ΙΩΑΝΝΗΣ"_s, 30) },
        { "mother_name", Left(u"ΕΛΕΝΗ"_s, 30) },
        { "birth_date", "05031970" },
        { "taxation_id", "111222333" },
    };
}

// The employment part of a row, one line for each row. The percentage counts hundredths like the
// amounts: "12,5" is 01250. total_contr and payed_contr have eleven places where the other amounts
// have ten, and an empty special_insur_code is written as 00, since it is treated as a number and
// not as a text.
ExpectedLine OrdinaryRecord3()
{
    return {
        { "record", "3" },
        { "emp_branch_id", "0001" },
        { "kad", "5211" },
        { "full_day", "1" },
        { "all_days", "0" },
        { "sundays_sum", "2" },
        { "insur_categ_code", "101010" },
        { "special_insur_code", "00" },
        { "covcod_cover_code", "0001" },
        { "sal_month", "01" },
        { "sal_year", "2002" },
        { "sal_from", "01012002" },
        { "sal_to", "31012002" },
        { "wage_code", "01" },
        { "insurance_days", "025" },
        { "daily_wages", "0000003050" },
        { "salary", "0000076250" },
        { "insured_contr", "0000012000" },
        { "employer_contr", "0000020010" },
        { "total_contr", "00000032010" },
        { "subsidy_amount", "0000000000" },
        { "emp_subsidy_percent", "01250" },
        { "emp_subsidy_amount", "0000000000" },
        { "payed_contr", "00000032010" },
    };
}

// A head for one month, February 2003. It leaves three columns empty, ame, emp_father_name and
// stop_date, which cover three ways of writing an empty value: the zeros of a number, the blanks
// of a text and the blanks of a date.
Columns ConstructionHead()
{
    return {
        { "id", 1 },
        { "declare_type", "03" },
        { "vem_code", "45" },
        { "vem_name", u"ΠΕΙΡΑΙΑ"_s },
        { "emp_name", u"ΔΟΜΙΚΗ Α.Τ.Ε."_s },
        { "emp_address", u"ΑΚΤΗ ΜΙΑΟΥΛΗ"_s },
        { "emp_num", u"5Β"_s },
        { "emp_zip_code", "18535" },
        { "emp_city", u"ΠΕΙΡΑΙΑΣ"_s },
        { "con_descr", u"ΑΝΕΓΕΡΣΗ ΠΟΛΥΚΑΤΟΙΚΙΑΣ"_s },
        { "ame", "" },
        { "amoe", "1234567890" },
        { "afm", "987654321" },
        { "con_address", u"ΕΡΜΟΥ"_s },
        { "con_num", "1" },
        { "con_zip_code", "10563" },
        { "con_city", u"ΑΘΗΝΑ"_s },
        { "from_month", "02" },
        { "from_year", "2003" },
        { "sum_salaries", "1500,75" },
        { "sum_days", "22" },
        { "sum_contr", "400" },
        { "emp_first_name", u"ΕΛΕΝΗ"_s },
        { "emp_father_name", "" },
        { "createfldate", "10/03/2003" },
        { "stop_date", "" },
    };
}

// Not the ordinary layout with other names: it has a work description of 100 characters and a
// second address, it has no end month, and the salaries stand before the days. The empty ame gives
// ten zeros, while the empty stop_date gives eight blanks.
ExpectedLine ConstructionRecord1()
{
    return {
        { "file label", "10101CSC01" },
        { "fixed start", "   01" },
        { "declare_type", "03" },
        { "vem_code", "045" },
        { "vem_name", Left(u"ΠΕΙΡΑΙΑ"_s, 50) },
        { "emp_name", Left(u"ΔΟΜΙΚΗ Α.Τ.Ε."_s, 80) },
        { "emp_first_name", Left(u"ΕΛΕΝΗ"_s, 30) },
        { "emp_father_name", Blanks(30) },
        { "emp_address", Left(u"ΑΚΤΗ ΜΙΑΟΥΛΗ"_s, 50) },
        { "emp_num", Left(u"5Β"_s, 10) },
        { "emp_zip_code", "18535" },
        { "emp_city", Left(u"ΠΕΙΡΑΙΑΣ"_s, 30) },
        { "con_descr", Left(u"ΑΝΕΓΕΡΣΗ ΠΟΛΥΚΑΤΟΙΚΙΑΣ"_s, 100) },
        { "ame", Zeros(10) },
        { "amoe", "1234567890" },
        { "afm", "987654321" },
        { "con_address", Left(u"ΕΡΜΟΥ"_s, 50) },
        { "con_num", Left(u"1"_s, 10) },
        { "con_zip_code", "10563" },
        { "con_city", Left(u"ΑΘΗΝΑ"_s, 30) },
        { "from_month", "02" },
        { "from_year", "2003" },
        { "sum_salaries", "000000150075" },
        { "sum_days", "00000022" },
        { "sum_contr", "000000040000" },
        { "createfldate", "10032003" },
        { "stop_date", Blanks(8) },
        { "fixed end", Blanks(30) },
    };
}

// A valid row for February 2003, with the changes applied last as in OrdinaryRow. 25 days at 45,2
// make 1130, and 180,8 + 300 make 480,8. The married_status is "1", which the record shows as 2.
Columns ConstructionRow(int rowNum, Text insuredId, Text surname, const Columns& changes = {})
{
    return With(
        {
            { "id", 1 },
            { "row_num", rowNum },
            { "vem_code", "45" },
            { "insured_id", insuredId.s },
            { "amka", "23456789012" },
            { "surname", surname.s },
            { "name", u"ΝΙΚΟΣ"_s },
            { "father_name", u"ΠΕΤΡΟΣ"_s },
            { "mother_name", u"ΑΝΝΑ"_s },
            { "birth_date", "01/12/1965" },
            { "taxation_id", "222333444" },
            { "married_status", "1" },
            { "triennium_num", "2" },
            { "sundays_sum", "1" },
            { "categ_code", "202020" },
            { "special_code", "" },
            { "cover_code", "12" },
            { "sal_from", "01/02/2003" },
            { "sal_to", "28/02/2003" },
            { "wage_code", "01" },
            { "insurance_days", "25" },
            { "daily_wages", "45,2" },
            { "salary", "1130" },
            { "phase_code", "3" },
            { "costing_days", "20" },
            { "insured_contr", "180,8" },
            { "employer_contr", "300" },
            { "total_contr", "480,8" },
        },
        changes);
}

// The marital text is the code as written in the file, not as stored: callers pass "2" for a
// stored "1" and "1" for anything else.
ExpectedLine ConstructionRecord2(Text insuredId, Text surname, Text marital)
{
    return {
        { "record", "2" },
        { "insured_id", insuredId.s },
        { "amka", "23456789012" },
        { "surname", Left(surname.s, 50) },
        { "name", Left(u"ΝΙΚΟΣ"_s, 30) },
        { "father_name", Left(u"ΠΕΤΡΟΣ"_s, 30) },
        { "mother_name", Left(u"ΑΝΝΑ"_s, 30) },
        { "birth_date", "01121965" },
        { "taxation_id", "222333444" },
        { "married_status", marital.s },
    };
}

// The vem_code comes from the row and not from the head, so it is a field of each record "3". The
// insurance days have two places here, where the ordinary record has three, and "3" as phase_code
// is written as 03.
ExpectedLine ConstructionRecord3()
{
    return {
        { "record", "3" },
        { "vem_code", "045" },
        { "triennium_num", "2" },
        { "sundays_sum", "1" },
        { "categ_code", "202020" },
        { "special_code", "00" },
        { "cover_code", "0012" },
        { "sal_from", "01022003" },
        { "sal_to", "28022003" },
        { "wage_code", "01" },
        { "insurance_days", "25" },
        { "daily_wages", "0000004520" },
        { "salary", "0000113000" },
        { "phase_code", "03" },
        { "costing_days", "20" },
        { "insured_contr", "0000018080" },
        { "employer_contr", "0000030000" },
        { "total_contr", "00000048080" },
    };
}

using SubmissionRecordsTest = SubmissionFixture;

// A quarter: rows sharing a registry number (one record "2"), ties on every key in row_num
// order, a registry number stored with a blank (the same person), consecutive rows without a
// registry number (a record "2" each) and empty optional values.
TEST_F(SubmissionRecordsTest, OrdinaryQuarter)
{
    Insert(kOrdHead, OrdinaryQuarterHead());
    const QString g = u"ΓΕΩΡΓΙΟΥ"_s;
    // A February row stored first. The file has to put it after the January rows 2 and 7 of the
    // same person, so the order cannot come from the storage.
    Insert(kOrdRows,
        OrdinaryRow(1, "200000002", g,
            { { "sal_month", "02" }, { "sal_from", "01/02/2002" }, { "sal_to", "28/02/2002" } }));
    Insert(kOrdRows, OrdinaryRow(2, "200000002", g));
    Insert(kOrdRows, OrdinaryRow(3, "", u"ΑΝΤΩΝΙΟΥ"_s, { { "amka", "" } }));
    // An amka of blanks has to end up like the empty one of the row before: eleven blanks, not
    // zeros.
    Insert(kOrdRows, OrdinaryRow(4, "", u"ΒΑΣΙΛΕΙΟΥ"_s, { { "amka", "  " } }));
    // The row with the optional values missing, some as empty texts and some as NULL; both kinds
    // must be written alike, as blanks or zeros according to the field.
    Insert(kOrdRows,
        OrdinaryRow(5, "100000001", u"ΔΗΜΗΤΡΙΟΥ"_s,
            { { "amka", "" }, { "taxation_id", "" }, { "special_insur_code", "" }, { "sal_from", "" },
                { "sal_to", "" }, { "daily_wages", "" }, { "emp_subsidy_percent", QVariant() },
                { "father_name", QVariant() } }));
    // The blank after the number must not make a new person: a second record "2" for this number
    // would show in the file.
    Insert(kOrdRows, OrdinaryRow(6, "200000002 ", g, { { "sal_month", "03" } }));
    // Equal to row 2 in everything but row_num and salary, so the salary shows which of the two is
    // written first.
    Insert(kOrdRows, OrdinaryRow(7, "200000002", g, { { "salary", "100" } }));
    // A row of declaration 2. Its number would sort last, and it must not appear in the file of
    // declaration 1.
    Insert(kOrdRows, OrdinaryRow(1, "999999999", u"ΑΛΛΗΣ ΔΗΛΩΣΗΣ"_s, { { "id", 2 } }));

    Write(Kind::Ordinary, 1);
    ASSERT_EQ(rec.texts(), (std::vector<QString> { SuccessText(folder.path()) }));
    EXPECT_EQ(rec.boxes.front().title, kWriterTitle);

    // Both numbers are missing, but they are written differently: insured_id as nine zeros, amka
    // as eleven blanks.
    const ExpectedLine noPersonNumbers = { { "insured_id", Zeros(9) }, { "amka", Blanks(11) } };
    // The order of the rows is 3, 4, 5, then 2, 7, 1, 6. Rows 3 and 4 share an empty number and
    // still get a record "2" each; the four rows of 200000002 share one and follow by month, with
    // 2 before 7 by row_num. The final "EOF" line is not in the list.
    ExpectFile(Out({}, u"CSL01"_s),
        {
            OrdinaryQuarterRecord1(),
            With(OrdinaryRecord2(Zeros(9), u"ΑΝΤΩΝΙΟΥ"_s), noPersonNumbers),
            OrdinaryRecord3(),
            With(OrdinaryRecord2(Zeros(9), u"ΒΑΣΙΛΕΙΟΥ"_s), noPersonNumbers),
            OrdinaryRecord3(),
            With(OrdinaryRecord2("100000001", u"ΔΗΜΗΤΡΙΟΥ"_s),
                { { "amka", Blanks(11) }, { "taxation_id", Zeros(9) }, { "father_name", Blanks(30) } }),
            With(OrdinaryRecord3(),
                { { "special_insur_code", "00" }, { "sal_from", Blanks(8) }, { "sal_to", Blanks(8) },
                    { "daily_wages", Zeros(10) }, { "emp_subsidy_percent", Zeros(5) } }),
            OrdinaryRecord2("200000002", g),
            OrdinaryRecord3(),
            With(OrdinaryRecord3(), { { "salary", "0000010000" } }),
            With(OrdinaryRecord3(),
                { { "sal_month", "02" }, { "sal_from", "01022002" }, { "sal_to", "28022002" } }),
            With(OrdinaryRecord3(), { { "sal_month", "03" } }),
        });
    EXPECT_EQ(FolderEntries(folder.path()), (QStringList { u"CSL01"_s, u"XelDb.conf"_s, u"XelDb.mdb"_s }))
        << "one file, no temporary file left";
}

// A one-month declaration of type 02 with its stop date and empty optional names, and a
// declaration without rows: one file of record "1" and "EOF".
TEST_F(SubmissionRecordsTest, OrdinaryMonthWithoutRows)
{
    // With replaces the id as well, so this head is declaration 2 and Write is asked for that
    // number. The emptied saldate2 and saldate3 leave no trace in the expected line, because it
    // has no field for them.
    Insert(kOrdHead,
        With(OrdinaryQuarterHead(),
            { { "id", 2 }, { "declaration_type", "02" }, { "declaration_descr", u"ΕΚΤΑΚΤΗ"_s },
                { "orgbra_branch_code", "5" }, { "from_month", "05" }, { "to_month", "05" },
                { "total_days", "0" }, { "total_salaries", "0" }, { "total_contributions", "0,5" },
                { "saldate2", "" }, { "saldate3", "" }, { "emp_first_name", "" },
                { "emp_father_name", QVariant() }, { "createfldate", "31/05/2002" },
                { "stop_date", "20/05/2002" } }));
    Write(Kind::Ordinary, 2);
    ASSERT_EQ(rec.texts(), (std::vector<QString> { SuccessText(folder.path()) }));
    // "0,5" becomes 50 hundredths in twelve places. An empty and a NULL name give the same 30
    // blanks.
    ExpectFile(Out({}, u"CSL01"_s),
        {
            With(OrdinaryQuarterRecord1(),
                { { "declaration_type", "02" }, { "orgbra_branch_code", "005" }, { "from_month", "05" },
                    { "to_month", "05" }, { "total_days", Zeros(8) }, { "total_salaries", Zeros(12) },
                    { "total_contributions", "000000000050" }, { "emp_first_name", Blanks(30) },
                    { "emp_father_name", Blanks(30) }, { "createfldate", "31052002" },
                    { "stop_date", "20052002" } }),
        });
}

// Married and unmarried persons, an empty branch of a row, one-digit days, a person with two
// rows and an empty Α.Μ.Ε. of the head.
TEST_F(SubmissionRecordsTest, Construction)
{
    Insert(kConHead, ConstructionHead());
    const QString k = u"ΚΩΝΣΤΑΝΤΙΝΟΥ"_s;
    Insert(kConRows, ConstructionRow(1, "300000003", k));
    // An empty vem_code in the row is written as 000; the 45 of the head does not stand in for it.
    // The single digit of the days gains a zero, 05.
    Insert(kConRows,
        ConstructionRow(2, "300000004", u"ΛΑΜΠΡΟΥ"_s,
            { { "married_status", "0" }, { "insurance_days", "5" }, { "vem_code", "" } }));
    // No number and a NULL marital value: the row sorts first and its marital code is 1, as for
    // anything that is not exactly "1".
    Insert(
        kConRows, ConstructionRow(3, "", u"ΜΑΚΡΗΣ"_s, { { "amka", "" }, { "married_status", QVariant() } }));
    // Same number as row 1, stored after other persons. It has to come directly after row 1 in the
    // file, without a record "2" of its own.
    Insert(kConRows, ConstructionRow(4, "300000003", k, { { "wage_code", "02" }, { "phase_code", "" } }));
    Insert(kConRows, ConstructionRow(5, "300000005", u"ΝΙΚΟΥ"_s, { { "married_status", "1 " } }));

    Write(Kind::Construction, 1);
    ASSERT_EQ(rec.texts(), (std::vector<QString> { SuccessText(folder.path()) }));
    ExpectFile(Out({}, u"CSC01"_s),
        {
            ConstructionRecord1(),
            With(ConstructionRecord2(Zeros(9), u"ΜΑΚΡΗΣ"_s, "1"), { { "amka", Blanks(11) } }),
            ConstructionRecord3(),
            ConstructionRecord2("300000003", k, "2"),
            ConstructionRecord3(),
            With(ConstructionRecord3(), { { "wage_code", "02" }, { "phase_code", "00" } }),
            ConstructionRecord2("300000004", u"ΛΑΜΠΡΟΥ"_s, "1"),
            With(ConstructionRecord3(), { { "vem_code", "000" }, { "insurance_days", "05" } }),
            // The marital code compares the stored text: "1 " is no "1".
            ConstructionRecord2("300000005", u"ΝΙΚΟΥ"_s, "1"),
            ConstructionRecord3(),
        });
}

TEST_F(SubmissionRecordsTest, ConstructionWithoutRows)
{
    // Declaration type 02 comes with a stop date here, so this is the case in which the eight
    // places hold digits and not blanks.
    Insert(kConHead, With(ConstructionHead(), { { "declare_type", "02" }, { "stop_date", "15/02/2003" } }));
    Write(Kind::Construction, 1);
    ExpectFile(Out({}, u"CSC01"_s),
        { With(ConstructionRecord1(), { { "declare_type", "02" }, { "stop_date", "15022003" } }) });
}

// Greek letters in the code page's own bytes: accents, final sigma, a decomposed accent
// composed first, and the euro sign.
TEST_F(SubmissionRecordsTest, GreekLettersInTheirCodePageBytes)
{
    // The name holds Α and its accent as two characters. They have to be joined into one letter
    // first, since the code page has a byte for the joined Ά.
    Insert(kOrdHead,
        With(OrdinaryQuarterHead(),
            { { "employer_name", u"Ψαράς \u0391\u0301ννα €"_s }, { "city", u"ΐΰϊϋ"_s } }));
    Write(Kind::Ordinary, 1);
    const std::vector<QByteArray> lines = FileLines(Out({}, u"CSL01"_s));
    // The head and the "EOF" line; there are no rows.
    ASSERT_EQ(lines.size(), 2u);
    // One byte for each letter: Ψαράς is d8 e1 f1 dc f2, the joined Ά is a2 and the euro sign is
    // 80. That makes 12 bytes with the two blanks, so 68 blanks fill the field of 80.
    const QByteArray name = QByteArray::fromHex("d8e1f1dcf2"
                                                "20"
                                                "a2edede1"
                                                "20"
                                                "80");
    EXPECT_EQ(lines[0].mid(70, 80), name + QByteArray(80 - name.size(), ' '));
    EXPECT_EQ(lines[0].mid(294, 30), QByteArray::fromHex("c0e0fafb") + QByteArray(26, ' '));
    // Bytes, not characters. Text left in UTF-8 would take two bytes for a Greek letter and make
    // the line longer, or shift all that follows.
    EXPECT_EQ(lines[0].size(), 414);
}

// Rows that tie on every key of the order follow their row numbers, even when they were
// stored the other way round: the record "2" is the first row's (its first name) and the
// records "3" come in row_num order (their earnings).
TEST_F(SubmissionRecordsTest, TiedRowsFollowTheirRowNumbers)
{
    const QString names[] = { u"ΠΡΩΤΗ"_s, u"ΔΕΥΤΕΡΗ"_s, u"ΤΡΙΤΗ"_s };
    // Both kinds run in the same folder. Their tables and files have different names, so the
    // second run neither reads nor replaces what the first one left.
    for (Kind kind : { Kind::Ordinary, Kind::Construction }) {
        const bool ordinary = kind == Kind::Ordinary;
        SCOPED_TRACE(ordinary ? "ordinary" : "construction");
        Insert(ordinary ? kOrdHead : kConHead, ordinary ? OrdinaryQuarterHead() : ConstructionHead());
        // Inserted as 3, 2, 1, so a file in storage order would come out reversed and fail.
        for (int r = 3; r >= 1; --r) {
            // The name shows which row gave the record "2", the salary which row gave each record
            // "3".
            const Columns changes = { { "name", names[r - 1] }, { "salary", QString::number(r) } };
            Insert(ordinary ? kOrdRows : kConRows,
                ordinary ? OrdinaryRow(r, "400000004", u"ΧΡΗΣΤΟΥ"_s, changes)
                         : ConstructionRow(r, "400000004", u"ΧΡΗΣΤΟΥ"_s, changes));
        }
        // The messages of the first kind would otherwise still be in the recorder when the second
        // is checked.
        rec.clear();
        Write(kind, 1);
        ASSERT_EQ(rec.texts(), (std::vector<QString> { SuccessText(folder.path()) }));

        std::vector<ExpectedLine> expected;
        if (ordinary) {
            expected.push_back(OrdinaryQuarterRecord1());
            // One record "2" for three rows with different names: a new person is told by the
            // registry number, and the name is taken from the first row only.
            expected.push_back(
                With(OrdinaryRecord2("400000004", u"ΧΡΗΣΤΟΥ"_s), { { "name", Left(names[0], 30) } }));
        } else {
            expected.push_back(ConstructionRecord1());
            expected.push_back(With(
                ConstructionRecord2("400000004", u"ΧΡΗΣΤΟΥ"_s, "2"), { { "name", Left(names[0], 30) } }));
        }
        // The amount counts hundredths: row 2 stores "2", which is 200 and is written as
        // 0000000200.
        for (int r = 1; r <= 3; ++r)
            expected.push_back(With(
                ordinary ? OrdinaryRecord3() : ConstructionRecord3(), { { "salary", Digits(r * 100, 10) } }));
        ExpectFile(Out({}, ordinary ? u"CSL01"_s : u"CSC01"_s), expected);
    }
}

// The Greek question mark is the semicolon once composed: byte 0x3B of the code page.
TEST_F(SubmissionRecordsTest, GreekQuestionMarkIsTheSemicolonByte)
{
    Insert(kOrdHead, With(OrdinaryQuarterHead(), { { "city", u"ΠΟΥ\u037E"_s } }));
    Insert(kOrdRows, OrdinaryRow(1, "100000001", u"ΑΛΦΑ\u037EΒΗΤΑ"_s));
    Write(Kind::Ordinary, 1);
    ASSERT_EQ(rec.texts(), (std::vector<QString> { SuccessText(folder.path()) }));
    const std::vector<QByteArray> lines = FileLines(Out({}, u"CSL01"_s));
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].mid(294, 30),
        QByteArray::fromHex("d0cfd5"
                            "3b")
            + QByteArray(26, ' '));
    // Nine bytes at offset 21, with 3b between the letters, and 41 blanks up to 50: the sign takes
    // one place like any letter.
    EXPECT_EQ(lines[1].mid(21, 50),
        QByteArray::fromHex("c1cbd6c1"
                            "3b"
                            "c2c7d4c1")
            + QByteArray(41, ' '));
}

// A value that would break its record, or that the institution could not read, ends the run
// with a description that names the field as the window shows it and the row (or the head);
// nothing is written and an earlier file of the same name stays as it was.
TEST_F(SubmissionRecordsTest, ValueThatWouldBreakItsRecord)
{
    // One character more than the 50 places of the field, the smallest length that must be
    // refused.
    const QString longSurname = QString(51, QChar(u'Σ'));
    const QString hugeSurname = QString(100000, QChar(u'Σ'));
    // The description quotes the first 20 characters of a long surname and marks the cut, so both
    // long surnames give the same quotation.
    const QString cutSurname = QString(20, QChar(u'Σ')) + u"…"_s;
    const QString ordRow = u" του εργαζομένου με Α.Μ. '100000001' και επώνυμο 'ΔΗΜΗΤΡΙΟΥ'"_s;
    const QString conRow = u" του εργαζομένου με Α.Μ. '300000001' και επώνυμο 'ΔΗΜΗΤΡΙΟΥ'"_s;
    const QString head = u" των στοιχείων του εργοδότη"_s;
    const QString field = u"Η τιμή του πεδίου '"_s;
    const QString tooLong = u" δεν χωράει στο πεδίο του αρχείου (θέσεις: %1)."_s;
    const QString lineBreak = u" περιέχει αλλαγή γραμμής."_s;
    const QString control = u" περιέχει τον χαρακτήρα ελέγχου %1."_s;
    const QString notInCodePage
        = u" περιέχει τον χαρακτήρα %1, που δεν υπάρχει στην κωδικοσελίδα Windows-1253."_s;
    const QString notText = u" δεν είναι έγκυρο κείμενο."_s;
    const QString notNumber = u" δεν είναι αριθμός."_s;
    const QString notDate = u" δεν είναι σωστή ημερομηνία."_s;
    // Each case lays its changes over a valid head or row and gives the whole description expected
    // for it. A character that cannot be seen is named by its code point only, a visible one also
    // by itself. A surname with a TAB is quoted only up to it.
    const struct
    {
        const char* what;
        Kind kind;
        Columns head;
        Columns row;
        QString description;
        const char* afterwards = nullptr; // a statement that stores bytes of no valid text
    } cases[] = {
        { "surname longer than its field", Kind::Ordinary, {}, { { "surname", longSurname } },
            field + u"ΕΠΩΝΥΜΟ (21)' του εργαζομένου με Α.Μ. '100000001' και επώνυμο '"_s + cutSurname + u"'"_s
                + tooLong.arg(50) },
        { "amount with more digits than its field", Kind::Ordinary, {}, { { "salary", "123456789" } },
            field + u"ΑΠΟΔΟΧΕΣ (39)'"_s + ordRow + tooLong.arg(10) },
        { "line break in a name", Kind::Ordinary, {}, { { "name", u"ΜΑΡΙΑ\r\nΕΛΕΝΗ"_s } },
            field + u"ΟΝΟΜΑ (22)'"_s + ordRow + lineBreak },
        { "character outside the code page, row without registry number", Kind::Ordinary, {},
            { { "insured_id", "  " }, { "father_name", u"ЖОРЖ"_s } },
            field + u"ΟΝ. ΠΑΤΡΟΣ (23)' του εργαζομένου χωρίς Α.Μ. με επώνυμο 'ΔΗΜΗΤΡΙΟΥ'"_s
                + notInCodePage.arg(u"'Ж' (U+0416)"_s) },
        { "character outside the plane of the code page", Kind::Ordinary, {},
            { { "mother_name", u"ΕΛΕΝΗ 🙂"_s } },
            field + u"ΟΝ. ΜΗΤΡΟΣ (24)'"_s + ordRow + notInCodePage.arg(u"'🙂' (U+1F642)"_s) },
        { "character that cannot be seen", Kind::Ordinary, {}, { { "name", u"ΜΑΡΙΑ\uE000"_s } },
            field + u"ΟΝΟΜΑ (22)'"_s + ordRow + notInCodePage.arg(u"U+E000"_s) },
        { "head value longer than its field", Kind::Ordinary,
            { { "employer_name", QString(81, QChar(u'Α')) } }, {},
            field + u"ΕΠΩΝΥΜΙΑ ΕΡΓΟΔΟΤΗ (4)'"_s + head + tooLong.arg(80) },
        { "line feed in the head", Kind::Ordinary, { { "city", u"ΑΘΗΝΑ\n"_s } }, {},
            field + u"ΠΟΛΗ (10)'"_s + head + lineBreak },
        { "date longer than its field", Kind::Ordinary, { { "createfldate", "15/04/20022" } }, {},
            field + u"ΗΜ/ΝΙΑ ΥΠΟΒΟΛΗΣ ΔΗΛΩΣΗΣ'"_s + head + notDate },
        { "incomplete UTF-8 tail", Kind::Ordinary, {}, {},
            field + u"ΕΠΩΝΥΜΟ (21)' του εργαζομένου με Α.Μ. '100000001' και επώνυμο 'ΠΡ\uFFFD'"_s + notText,
            "UPDATE XEL_EMPLOYEES SET surname = CAST(X'CEA0CEA1CE' AS TEXT) WHERE row_num = 2" },
        { "NUL", Kind::Ordinary, {}, { { "name", u"ΚΩΣΤΑ\u0000ΚΗΣ"_s } },
            field + u"ΟΝΟΜΑ (22)'"_s + ordRow + control.arg(u"U+0000"_s) },
        { "TAB in the surname, which names the row up to it", Kind::Ordinary, {},
            { { "surname", u"ΚΩΣΤΑ\tΚΗΣ"_s } },
            field + u"ΕΠΩΝΥΜΟ (21)' του εργαζομένου με Α.Μ. '100000001' και επώνυμο 'ΚΩΣΤΑ…'"_s
                + control.arg(u"U+0009"_s) },
        { "TAB", Kind::Ordinary, {}, { { "father_name", u"ΙΩΑΝΝΗΣ\t"_s } },
            field + u"ΟΝ. ΠΑΤΡΟΣ (23)'"_s + ordRow + control.arg(u"U+0009"_s) },
        { "DEL", Kind::Ordinary, { { "emp_father_name", u"ΝΙΚΟΣ\u007F"_s } }, {},
            field + u"ΟΝΟΜΑ ΠΑΤΡΟΣ'"_s + head + control.arg(u"U+007F"_s) },
        { "C1 control", Kind::Ordinary, {}, { { "mother_name", u"ΕΛ\u0085ΕΝΗ"_s } },
            field + u"ΟΝ. ΜΗΤΡΟΣ (24)'"_s + ordRow + control.arg(u"U+0085"_s) },
        { "feminine ordinal", Kind::Ordinary, {}, { { "name", u"ΜΑΡΙª"_s } },
            field + u"ΟΝΟΜΑ (22)'"_s + ordRow + notInCodePage.arg(u"'ª' (U+00AA)"_s) },
        { "negative amount", Kind::Ordinary, {}, { { "salary", "-5" } },
            field + u"ΑΠΟΔΟΧΕΣ (39)'"_s + ordRow + notNumber },
        { "amount with an exponent", Kind::Ordinary, {}, { { "daily_wages", "1e300" } },
            field + u"ΗΜΕΡΟΜΙΣΘΙΟ (38)'"_s + ordRow + notNumber },
        { "amount with group points", Kind::Ordinary, { { "total_salaries", "1.234,50" } }, {},
            field + u"ΣΥΝΟΛΑ (17) – ΑΠΟΔΟΧΩΝ'"_s + head + notNumber },
        { "letter in a code", Kind::Ordinary, {}, { { "kad", "52x1" } },
            field + u"ΑΡ.ΠΑΡΑΡΤ. / Κ.Α.Δ (18) – Κ.Α.Δ'"_s + ordRow + notNumber },
        { "Greek letter in a year", Kind::Ordinary, {}, { { "sal_year", u"2ΟΟ2"_s } },
            field + u"ΜΙΣΘΟΛ. ΠΕΡΙΟΔΟΣ (33) – έτος'"_s + ordRow + notNumber },
        { "no such day", Kind::Ordinary, {}, { { "birth_date", "31/02/2002" } },
            field + u"ΗΜ/ΝΙΑ ΓΕΝΝΗΣΗΣ (25)'"_s + ordRow + notDate },
        { "no date at all", Kind::Ordinary, {}, { { "sal_from", "abc" } },
            field + u"ΑΠΟ ΗΜ/ΝΙΑ ΑΠΑΣΧ. (34)'"_s + ordRow + notDate },
        { "start month with a sign", Kind::Ordinary, { { "from_month", "+1" } }, {},
            field + u"ΑΠΟ ΜΗΝΑ/ΕΤΟΣ (11) – μήνας'"_s + head + notNumber },
        { "100,000-character surname", Kind::Ordinary, {}, { { "surname", hugeSurname } },
            field + u"ΕΠΩΝΥΜΟ (21)' του εργαζομένου με Α.Μ. '100000001' και επώνυμο '"_s + cutSurname + u"'"_s
                + tooLong.arg(50) },
        { "construction: incomplete UTF-8 tail", Kind::Construction, {}, {},
            field + u"ΕΠΩΝΥΜΟ (24)' του εργαζομένου με Α.Μ. '300000001' και επώνυμο 'ΠΡ\uFFFD'"_s + notText,
            "UPDATE XEL_CON_EMPLOYEES SET surname = CAST(X'CEA0CEA1CE' AS TEXT) WHERE row_num = 2" },
        { "construction: NUL", Kind::Construction, {}, { { "name", u"ΚΩΣΤΑ\u0000ΚΗΣ"_s } },
            field + u"ΟΝΟΜΑ (25)'"_s + conRow + control.arg(u"U+0000"_s) },
        { "construction: TAB in the head", Kind::Construction,
            { { "con_descr", u"ΑΝΕΓΕΡΣΗ\tΠΟΛΥΚΑΤΟΙΚΙΑΣ"_s } }, {},
            field + u"ΕΙΔΟΣ ΕΡΓΟΥ(9)'"_s + head + control.arg(u"U+0009"_s) },
        { "construction: DEL, row without registry number", Kind::Construction, {},
            { { "insured_id", "" }, { "mother_name", u"ΑΝΝΑ\u007F"_s } },
            field + u"ΟΝ. ΜΗΤΡΟΣ (27)' του εργαζομένου χωρίς Α.Μ. με επώνυμο 'ΔΗΜΗΤΡΙΟΥ'"_s
                + control.arg(u"U+007F"_s) },
        { "construction: C1 control", Kind::Construction, {}, { { "father_name", u"\u0085ΠΕΤΡΟΣ"_s } },
            field + u"ΟΝ. ΠΑΤΡΟΣ (26)'"_s + conRow + control.arg(u"U+0085"_s) },
        { "construction: feminine ordinal in the head", Kind::Construction,
            { { "emp_first_name", u"ΕΛΕΝΗª"_s } }, {},
            field + u"ΟΝΟΜΑ'"_s + head + notInCodePage.arg(u"'ª' (U+00AA)"_s) },
        { "construction: negative amount", Kind::Construction, {}, { { "salary", "-5" } },
            field + u"ΑΠΟΔΟΧΕΣ* (41)'"_s + conRow + notNumber },
        { "construction: amount with an exponent", Kind::Construction, { { "sum_contr", "1e300" } }, {},
            field + u"ΕΙΣΦΟΡΩΝ (20)'"_s + head + notNumber },
        { "construction: letter in a code", Kind::Construction, {}, { { "phase_code", u"Α1"_s } },
            field + u"ΚΑΤΑΣΚ. ΦΑΣΗ ή ΕΡΓΑ ΔΗΜΟΣΙΟΥ (42)'"_s + conRow + notNumber },
        { "construction: no such day", Kind::Construction, {}, { { "sal_to", "31/02/2002" } },
            field + u"ΕΩΣ ΗΜ. ΑΠΑΣΧΟΛΗΣΗΣ (37)'"_s + conRow + notDate },
        { "construction: no date at all", Kind::Construction, { { "stop_date", "abc" } }, {},
            field + u"ΗΜ/ΝΙΑ ΔΙΑΚΟΠΗΣ ΕΡΓΑΣΙΩΝ'"_s + head + notDate },
        { "construction: start month with a sign", Kind::Construction, { { "from_month", "+1" } }, {},
            field + u"ΜΗΝΑΣ/ΕΤΟΣ (17) – μήνας'"_s + head + notNumber },
        { "construction: 100,000-character surname", Kind::Construction, {}, { { "surname", hugeSurname } },
            field + u"ΕΠΩΝΥΜΟ (24)' του εργαζομένου με Α.Μ. '300000001' και επώνυμο '"_s + cutSurname + u"'"_s
                + tooLong.arg(50) },
    };
    // Content unlike any line of a submission, so a rewriting of the file would be noticed.
    const QByteArray earlier("an earlier submission file\r\n");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const bool ordinary = c.kind == Kind::Ordinary;
        const QString name = ordinary ? u"CSL01"_s : u"CSC01"_s;
        // All four tables, since each case inserts the same ids and row numbers again.
        for (const QString& table : { kOrdHead, kOrdRows, kConHead, kConRows })
            TestFolder::Exec(u"DELETE FROM "_s + table);
        if (ordinary) {
            Insert(kOrdHead, With(OrdinaryQuarterHead(), c.head));
            // A valid row that sorts before the changed one wherever that keeps its number. The
            // writer then meets the fault after a good row, which is what tests that nothing of
            // the earlier lines stays behind.
            Insert(kOrdRows, OrdinaryRow(1, "000000001", u"ΑΛΦΑ"_s));
            Insert(kOrdRows, With(OrdinaryRow(2, "100000001", u"ΔΗΜΗΤΡΙΟΥ"_s), c.row));
        } else {
            Insert(kConHead, With(ConstructionHead(), c.head));
            Insert(kConRows, ConstructionRow(1, "000000001", u"ΑΛΦΑ"_s));
            Insert(kConRows, With(ConstructionRow(2, "300000001", u"ΔΗΜΗΤΡΙΟΥ"_s), c.row));
        }
        // Such bytes cannot be given as a QString, so the row is stored valid and then overwritten
        // by SQL.
        if (c.afterwards)
            TestFolder::Exec(QString::fromUtf8(c.afterwards));
        QFile old(Out({}, name));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write(earlier);
        old.close();
        rec.clear();

        Write(c.kind, 1);
        ASSERT_EQ(rec.boxes.size(), 1u);
        EXPECT_EQ(rec.boxes[0].text, WriterFailureText(0, c.description));
        // A bound for the long surnames: with 100,000 characters in the value the message still
        // has to stay short.
        EXPECT_LT(rec.boxes[0].text.size(), 400);
        EXPECT_EQ(rec.boxes[0].title, kWriterTitle);
        // Byte for byte the old content: a run that fails may not leave its mark on the file under
        // the final name.
        EXPECT_EQ(FileBytes(Out({}, name)), earlier);
        // Lists the whole folder, so a temporary file left by the failed run would show.
        EXPECT_EQ(FolderEntries(folder.path()), (QStringList { name, u"XelDb.conf"_s, u"XelDb.mdb"_s }));
        EXPECT_FALSE(IsBusyPointer());
        // The next case may be of the other kind, and its list of the folder would then show this
        // file too.
        QFile::remove(Out({}, name));
    }
}

} // namespace
