// Where a declaration is split over several files, and the labels of the files.

#include "submission/SubmissionTestSupport.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

using SubmissionSplitTest = SubmissionFixture;

qint64 SizeOf(const QString& path)
{
    return QFileInfo(path).size();
}

TEST(SubmissionEstimate, FileCountOfTheRowCount)
{
    const struct
    {
        Kind kind;
        qint64 rows;
        int files;
    } cases[] = {
        { Kind::Ordinary, 0, 1 },
        { Kind::Ordinary, 4443, 1 },
        { Kind::Ordinary, 4444, 2 },
        { Kind::Ordinary, 439998, 99 },
        { Kind::Ordinary, 439999, 100 },
        { Kind::Ordinary, 10'000'000, 2251 }, // beyond 32 bits of bytes: no overflow
        { Kind::Construction, 0, 1 },
        { Kind::Construction, 4997, 1 },
        { Kind::Construction, 4998, 2 },
        { Kind::Construction, 5000, 2 },
    };
    for (const auto& c : cases)
        EXPECT_EQ(Submission::EstimatedFileCount(c.rows, c.kind), c.files) << c.rows;
}

// The first file takes 4,373 rows and ends at 1,399,781 bytes; the next row, whose person
// continues from the last row of the first file, opens CSL02 with a record "2" of its own.
// Both labels carry the two files written, where the estimate is one.
TEST_F(SubmissionSplitTest, OrdinarySplitAndAPersonAcrossTwoFiles)
{
    InsertHead(Kind::Ordinary, 1);
    InsertBulkRows(Kind::Ordinary, 1, 4374, 1);
    ASSERT_EQ(Submission::EstimatedFileCount(4374, Kind::Ordinary), 1);
    Write(Kind::Ordinary, 1);
    ASSERT_EQ(rec.texts(), (std::vector<QString> { SuccessText(folder.path()) }));

    const QString first = Out({}, u"CSL01"_s);
    const QString second = Out({}, u"CSL02"_s);
    EXPECT_EQ(SizeOf(first), 1'399'781);
    EXPECT_EQ(SizeOf(second), 416 + 180 + 140 + 5);
    EXPECT_FALSE(QFileInfo::exists(Out({}, u"CSL03"_s)));
    for (const QString& file : { first, second })
        EXPECT_LT(SizeOf(file), 1'400'000) << file.toStdString();

    const std::vector<QByteArray> a = FileLines(first);
    const std::vector<QByteArray> b = FileLines(second);
    ASSERT_EQ(a.size(), 1u + 2 * 4373 + 1);
    ASSERT_EQ(b.size(), 4u);
    EXPECT_EQ(a[0].left(10), QByteArray("10201CSL01"));
    EXPECT_EQ(b[0].left(10), QByteArray("10202CSL02"));
    EXPECT_EQ(a[0].mid(10), b[0].mid(10)) << "the same header string in every file";
    ExpectLine(a[1], ExpectedBulkPerson(Kind::Ordinary, 1), "first row, record 2");
    ExpectLine(a[2], ExpectedBulkInsurance(Kind::Ordinary), "first row, record 3");
    ExpectLine(a[2 * 4373 - 1], ExpectedBulkPerson(Kind::Ordinary, 4373), "row 4373, record 2");
    ExpectLine(a[2 * 4373], ExpectedBulkInsurance(Kind::Ordinary), "row 4373, record 3");
    EXPECT_EQ(a.back(), QByteArray("EOF"));
    ExpectLine(b[1], ExpectedBulkPerson(Kind::Ordinary, 4373), "row 4374, the same person, record 2");
    ExpectLine(b[2], ExpectedBulkInsurance(Kind::Ordinary), "row 4374, record 3");
    EXPECT_EQ(b[3], QByteArray("EOF"));
}

// The first construction file takes 5,070 rows and ends at 1,399,940 bytes.
TEST_F(SubmissionSplitTest, ConstructionSplit)
{
    InsertHead(Kind::Construction, 1);
    InsertBulkRows(Kind::Construction, 1, 5071);
    Write(Kind::Construction, 1);
    ASSERT_EQ(rec.texts(), (std::vector<QString> { SuccessText(folder.path()) }));

    EXPECT_EQ(SizeOf(Out({}, u"CSC01"_s)), 1'399'940);
    const std::vector<QByteArray> a = FileLines(Out({}, u"CSC01"_s));
    const std::vector<QByteArray> b = FileLines(Out({}, u"CSC02"_s));
    ASSERT_EQ(a.size(), 1u + 2 * 5070 + 1);
    ASSERT_EQ(b.size(), 4u);
    EXPECT_EQ(a[0].left(10), QByteArray("10201CSC01"));
    EXPECT_EQ(b[0].left(10), QByteArray("10202CSC02"));
    EXPECT_EQ(a[0].size(), 613);
    EXPECT_EQ(a[0].mid(10), b[0].mid(10));
    ExpectLine(a[2 * 5070 - 1], ExpectedBulkPerson(Kind::Construction, 5070), "row 5070, record 2");
    ExpectLine(a[2 * 5070], ExpectedBulkInsurance(Kind::Construction), "row 5070, record 3");
    ExpectLine(b[1], ExpectedBulkPerson(Kind::Construction, 5071), "row 5071, record 2");
    ExpectLine(b[2], ExpectedBulkInsurance(Kind::Construction), "row 5071, record 3");
}

// 5,000 construction rows fit one file, whose label carries one file although the estimate
// is two; rows of one person share one record "2" and fit more rows into a file.
TEST_F(SubmissionSplitTest, LabelsCarryTheFilesWritten)
{
    InsertHead(Kind::Construction, 1);
    InsertBulkRows(Kind::Construction, 1, 5000);
    ASSERT_EQ(Submission::EstimatedFileCount(5000, Kind::Construction), 2);
    Write(Kind::Construction, 1);
    EXPECT_EQ(FileLines(Out({}, u"CSC01"_s)).front().left(10), QByteArray("10101CSC01"));
    EXPECT_FALSE(QFileInfo::exists(Out({}, u"CSC02"_s)));

    // 9,000 rows of one person: one record "2", 9,000 records "3" in one file.
    InsertHead(Kind::Ordinary, 2);
    InsertBulkRows(Kind::Ordinary, 2, 9000, 8999);
    rec.clear();
    Write(Kind::Ordinary, 2);
    ASSERT_EQ(rec.texts(), (std::vector<QString> { SuccessText(folder.path()) }));
    const std::vector<QByteArray> lines = FileLines(Out({}, u"CSL01"_s));
    ASSERT_EQ(lines.size(), 1u + 1 + 9000 + 1);
    EXPECT_EQ(lines.front().left(10), QByteArray("10101CSL01")) << "the estimate was three";
    EXPECT_EQ(SizeOf(Out({}, u"CSL01"_s)), 416 + 180 + 9000 * 140 + 5);
}

// One person's long run: after the first row each row adds only its record "3" (140 bytes).
// The counter before row k is 416 + 180 + 140 * (k - 1), and the split comes at the first k
// where it passes 1,400,000 - 400: k = 9,994. The first file holds 9,993 rows.
TEST_F(SubmissionSplitTest, OrdinaryLongRunOfOnePersonSplitsAtItsMargin)
{
    InsertHead(Kind::Ordinary, 1);
    InsertBulkRows(Kind::Ordinary, 1, 10'000, 9'999);
    Write(Kind::Ordinary, 1);
    ASSERT_EQ(rec.texts(), (std::vector<QString> { SuccessText(folder.path()) }));

    constexpr int firstRows = 9'993;
    const QString first = Out({}, u"CSL01"_s);
    const QString second = Out({}, u"CSL02"_s);
    EXPECT_EQ(SizeOf(first), 416 + 180 + firstRows * 140 + 5);
    EXPECT_EQ(SizeOf(second), 416 + 180 + (10'000 - firstRows) * 140 + 5);
    EXPECT_FALSE(QFileInfo::exists(Out({}, u"CSL03"_s)));
    for (const QString& file : { first, second })
        EXPECT_LT(SizeOf(file), 1'400'000) << file.toStdString();

    const std::vector<QByteArray> a = FileLines(first);
    const std::vector<QByteArray> b = FileLines(second);
    ASSERT_EQ(a.size(), 1u + 1 + firstRows + 1);
    ASSERT_EQ(b.size(), 1u + 1 + (10'000 - firstRows) + 1);
    ExpectLine(a[1], ExpectedBulkPerson(Kind::Ordinary, 1), "the one record 2 of the first file");
    ExpectLine(a[1 + firstRows], ExpectedBulkInsurance(Kind::Ordinary), "row 9993, record 3");
    EXPECT_EQ(a.back(), QByteArray("EOF"));
    ExpectLine(b[1], ExpectedBulkPerson(Kind::Ordinary, 1), "row 9994, the same person, record 2");
    ExpectLine(b[2], ExpectedBulkInsurance(Kind::Ordinary), "row 9994, record 3");
}

// The construction split test at its exact boundary. Before the last row the counter is
// 615 + 181 * persons + 95 * rows so far: with 40 persons and 14,651 rows it is 1,399,700, and
// 1,399,700 + 300 is not greater than 1,400,000, so the last row, of the 40th person, stays in
// the file (1,399,800 bytes with "EOF"). With 61 persons and 14,611 rows it is 1,399,701, and
// the next row opens CSC02.
TEST_F(SubmissionSplitTest, ConstructionSplitAtTheExactBoundary)
{
    const struct
    {
        int persons;
        int rows;
        qint64 firstSize;
        int firstRows;
    } cases[] = {
        { 40, 14'652, 615 + 40 * 181 + 14'652 * 95 + 5, 14'652 },
        { 61, 14'612, 615 + 61 * 181 + 14'611 * 95 + 5, 14'611 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.persons);
        TestFolder::Exec(u"DELETE FROM XEL_CON_EMPLOYERS"_s);
        TestFolder::Exec(u"DELETE FROM XEL_CON_EMPLOYEES"_s);
        QDir(folder.path()).remove(u"CSC01"_s);
        QDir(folder.path()).remove(u"CSC02"_s);
        InsertHead(Kind::Construction, 1);
        // Persons 1 to persons - 1 with a row each, the last person with all the other rows.
        InsertBulkRows(Kind::Construction, 1, c.rows, c.rows - c.persons);
        rec.clear();
        Write(Kind::Construction, 1);
        ASSERT_EQ(rec.texts(), (std::vector<QString> { SuccessText(folder.path()) }));

        EXPECT_EQ(SizeOf(Out({}, u"CSC01"_s)), c.firstSize);
        const std::vector<QByteArray> a = FileLines(Out({}, u"CSC01"_s));
        ASSERT_EQ(a.size(), 1u + c.persons + c.firstRows + 1);
        EXPECT_EQ(a.back(), QByteArray("EOF"));
        if (c.firstRows == c.rows) {
            EXPECT_FALSE(QFileInfo::exists(Out({}, u"CSC02"_s)));
        } else {
            const std::vector<QByteArray> b = FileLines(Out({}, u"CSC02"_s));
            ASSERT_EQ(b.size(), 4u);
            ExpectLine(b[1], ExpectedBulkPerson(Kind::Construction, c.persons), "the last row, record 2");
            ExpectLine(b[2], ExpectedBulkInsurance(Kind::Construction), "the last row, record 3");
            EXPECT_EQ(SizeOf(Out({}, u"CSC02"_s)), 615 + 181 + 95 + 5);
        }
    }
}

// A declaration that reaches a hundredth file although its estimate stayed below 100 fails
// and writes nothing.
TEST_F(SubmissionSplitTest, HundredthFileFails)
{
    InsertHead(Kind::Ordinary, 1);
    constexpr int rows = 99 * 4373 + 1;
    TestFolder::Exec(
        u"INSERT INTO XEL_EMPLOYEES (id, row_num, insured_id) WITH RECURSIVE c(n) AS (SELECT 1 UNION ALL "
        u"SELECT n + 1 FROM c WHERE n < %1) SELECT 1, n, printf('%09d', n) FROM c"_s.arg(rows));
    ASSERT_LT(Submission::EstimatedFileCount(rows, Kind::Ordinary), 100);
    Write(Kind::Ordinary, 1);
    EXPECT_EQ(rec.texts(),
        (std::vector<QString> { WriterFailureText(0,
            u"ΠΡΟΣΟΧΗ!! Η δήλωση χρειάζεται περισσότερα από 99 αρχεία. Η δημιουργία αρχείου δεν είναι δυνατή."_s) }));
    EXPECT_EQ(FolderEntries(folder.path()), (QStringList { u"XelDb.conf"_s, u"XelDb.mdb"_s }));
}

} // namespace
