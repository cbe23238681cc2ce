// The printouts as the user reaches them: the buttons of the real header windows.
#include "header/HeaderForm.h"
#include "platform/db/DbError.h"
#include "printouts/PrintoutTestSupport.h"

#include <QPushButton>
#include <QTest>

namespace {

const QString kHeading = QStringLiteral(u"ΠΡΟΣΟΧΗ!! Παρουσιάστηκε πρόβλημα στην εκτύπωση!");
const QString kQuestion = QStringLiteral(u"θέλετε να γίνει εκτύπωση των στοιχείων όλων των εργαζομένων;");

QString failureBox(int number, const QString& description)
{
    return kHeading + QStringLiteral(u"\r\nΚωδικός λάθους: ") + QString::number(number)
        + QStringLiteral(u"\r\nΠεριγραφή λάθους: ") + description;
}

class PrintRoads : public PrintoutFixture
{
protected:
    void SetUp() override
    {
        PrintoutFixture::SetUp();
        SetPointerHandler([this](bool busy) { pointer.push_back(busy); });
    }
    void TearDown() override
    {
        SetPointerHandler({});
        PrintoutFixture::TearDown();
    }

    /// Stores a declaration with rows and opens its header window in view mode.
    HeaderForm* OpenStored(Kind kind, int rows)
    {
        if (kind == Kind::Ordinary) {
            Insert(QStringLiteral("XEL_EMPLOYERS"), OrdinaryHead());
            for (int i = 1; i <= rows; ++i)
                Insert(QStringLiteral("XEL_EMPLOYEES"), OrdinaryRow(1, i, QString::number(100000000 + i)));
            Vars::PeriodFrom = QStringLiteral("012002");
            Vars::PeriodTo = QStringLiteral("032002");
        } else {
            Insert(QStringLiteral("XEL_CON_EMPLOYERS"), ConstructionHead());
            for (int i = 1; i <= rows; ++i)
                Insert(QStringLiteral("XEL_CON_EMPLOYEES"),
                    ConstructionRow(1, i, QString::number(200000000 + i)));
            Vars::PeriodFrom = QStringLiteral("052003");
        }
        Vars::DeclId = 1;
        auto* form = qobject_cast<HeaderForm*>(Roads::ShowHeaderForm(kind));
        EXPECT_NE(form, nullptr);
        EXPECT_TRUE(rec.boxes.empty()) << rec.lastText().toStdString();
        EXPECT_TRUE(QTest::qWaitForWindowActive(form, 2000));
        pointer.clear();
        return form;
    }

    static void Click(HeaderForm* form, const char* button)
    {
        auto* b = form->findChild<QPushButton*>(QString::fromLatin1(button));
        ASSERT_NE(b, nullptr) << button;
        ASSERT_TRUE(b->isEnabled()) << button;
        QTest::mouseClick(b, Qt::LeftButton);
    }

    /// The pointer was busy while the printout ran and is normal again.
    void ExpectPointerRestored()
    {
        ASSERT_FALSE(pointer.empty());
        EXPECT_TRUE(pointer.front());
        EXPECT_FALSE(pointer.back());
        EXPECT_FALSE(IsBusyPointer());
    }

    std::vector<bool> pointer;
};

// No to the question: nothing read, nothing printed, not even the pointer changes.
TEST_F(PrintRoads, NoToTheQuestionDoesNothing)
{
    for (const Kind kind : { Kind::Ordinary, Kind::Construction }) {
        HeaderForm* form = OpenStored(kind, 3);
        // Were anything read, the hidden tables would show a failure box.
        const char* tables[] = { "XEL_EMPLOYERS", "XEL_EMPLOYEES", "XEL_CON_EMPLOYERS", "XEL_CON_EMPLOYEES" };
        for (const char* table : tables)
            Exec(QStringLiteral("ALTER TABLE %1 RENAME TO hidden_%1").arg(QString::fromLatin1(table)));
        rec.answers.push_back(MsgAnswer::No);
        Click(form, "PrintCmd");
        ASSERT_EQ(rec.boxes.size(), 1u);
        EXPECT_EQ(rec.boxes[0].text, kQuestion);
        EXPECT_EQ(rec.boxes[0].style, MsgStyle::YesNo);
        EXPECT_EQ(rec.boxes[0].title, QStringLiteral(u"Ξ.Ε.Λ."));
        EXPECT_EQ(log->documents, 0);
        EXPECT_TRUE(pointer.empty());
        for (const char* table : tables)
            Exec(QStringLiteral("ALTER TABLE hidden_%1 RENAME TO %1").arg(QString::fromLatin1(table)));
        TestFolder::CloseAllWindows();
        rec.clear();
    }
}

// Yes prints the whole declaration; the window keeps its mode and its buttons.
TEST_F(PrintRoads, YesPrintsTheDeclaration)
{
    HeaderForm* form = OpenStored(Kind::Ordinary, 3);
    rec.answers.push_back(MsgAnswer::Yes);
    Click(form, "PrintCmd");
    ASSERT_EQ(rec.boxes.size(), 1u);
    EXPECT_EQ(log->sheets.size(), 2);
    EXPECT_TRUE(log->ended);
    ExpectPointerRestored();
    EXPECT_TRUE(form->findChild<QPushButton*>(QStringLiteral("PrintCmd"))->isEnabled());
    EXPECT_TRUE(form->findChild<QPushButton*>(QStringLiteral("UpDateCmd"))->isVisible());
}

// The summary sheet never asks.
TEST_F(PrintRoads, SummarySheetNeverAsks)
{
    for (const Kind kind : { Kind::Ordinary, Kind::Construction }) {
        HeaderForm* form = OpenStored(kind, 2);
        Click(form, "PrintSumCmd");
        EXPECT_TRUE(rec.boxes.empty()) << rec.lastText().toStdString();
        EXPECT_EQ(log->sheets.size(), 1);
        EXPECT_TRUE(log->ended);
        ExpectPointerRestored();
        TestFolder::CloseAllWindows();
        InstallRecorder();
    }
}

// A failure while page 3 of 5 prints: the failure box, the job dropped, the pointer back.
TEST_F(PrintRoads, FailureOnPageThreeOfFive)
{
    struct Case
    {
        const char* what;
        Failure failure;
        QString description;
    };
    const Case cases[] = {
        { "printer", Failure(FailureSource::Printer, 0, PrinterRefusedText()),
            QStringLiteral(u"Ο εκτυπωτής δεν δέχτηκε την εκτύπωση (the printer refused or lost the job)") },
        { "database", DbError(10, QStringLiteral("disk I/O error")),
            QStringLiteral(u"Σφάλμα ανάγνωσης ή εγγραφής στο δίσκο (disk I/O error)") },
    };
    for (const Kind kind : { Kind::Ordinary, Kind::Construction }) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            HeaderForm* form = OpenStored(kind, 8);
            InstallRecorder(3, c.failure);
            rec.answers.push_back(MsgAnswer::Yes);
            Click(form, "PrintCmd");
            ASSERT_EQ(rec.boxes.size(), 2u);
            EXPECT_EQ(rec.boxes[1].text, failureBox(c.failure.number, c.description));
            EXPECT_EQ(rec.boxes[1].style, MsgStyle::OkOnly);
            EXPECT_EQ(rec.boxes[1].title, QStringLiteral(u"Ξ.Ε.Λ."));
            // Pages 1 and 2 went to the printer, page 3 failed: the document is dropped, never ended.
            EXPECT_EQ(log->operations.count(QStringLiteral("Print")), 2);
            EXPECT_EQ(log->operations.last(), QStringLiteral("KillDoc"));
            EXPECT_FALSE(log->ended);
            EXPECT_TRUE(PageLines(log->sheets.at(1)).at(4).endsWith(QStringLiteral(u"Σελίδα: 2 από 5")));
            ExpectPointerRestored();
            TestFolder::CloseAllWindows();
            rec.clear();
            for (const char* table :
                { "XEL_EMPLOYERS", "XEL_EMPLOYEES", "XEL_CON_EMPLOYERS", "XEL_CON_EMPLOYEES" })
                Exec(QStringLiteral("DELETE FROM ") + QString::fromLatin1(table));
        }
    }
}

// A stored yes/no value that is not a number ends the printout on the failure path: the
// program's own failure, naming the field by its caption and the row, the value cut to 20
// characters.
TEST_F(PrintRoads, YesNoValueThatIsNoNumber)
{
    struct Case
    {
        const char* column;
        QString stored;
        QString description;
    };
    const Case cases[] = {
        { "all_days", QStringLiteral(u"ΝΑΙ"),
            QStringLiteral(
                u"Η τιμή 'ΝΑΙ' του πεδίου 'ΟΛΕΣ ΕΡΓΑΣΙΜΕΣ (28)' του εργαζομένου με Α.Μ. '100000005' "
                u"και επώνυμο 'ΓΕΩΡΓΙΟΥ5' δεν είναι αριθμός.") },
        { "full_day", QStringLiteral(u" ΟΧΙ ΚΑΙ ΠΟΤΕ ΠΛΗΡΕΣ ΩΡΑΡΙΟ "),
            QStringLiteral(
                u"Η τιμή 'ΟΧΙ ΚΑΙ ΠΟΤΕ ΠΛΗΡΕΣ …' του πεδίου 'ΠΛΗΡΕΣ ΩΡΑΡΙΟ (27)' του εργαζομένου με "
                u"Α.Μ. '100000005' και επώνυμο 'ΓΕΩΡΓΙΟΥ5' δεν είναι αριθμός.") },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.column);
        HeaderForm* form = OpenStored(Kind::Ordinary, 4);
        Insert(QStringLiteral("XEL_EMPLOYEES"),
            With(OrdinaryRow(1, 5, QStringLiteral("100000005")),
                { { QString::fromLatin1(c.column), c.stored } }));
        InstallRecorder();
        rec.answers.push_back(MsgAnswer::Yes);
        Click(form, "PrintCmd");
        ASSERT_EQ(rec.boxes.size(), 2u);
        EXPECT_EQ(rec.boxes[1].text.toStdString(), failureBox(0, c.description).toStdString());
        // Rows 4 and 5 share page 3, which is never printed.
        EXPECT_EQ(log->operations.count(QStringLiteral("Print")), 2);
        EXPECT_EQ(log->operations.last(), QStringLiteral("KillDoc"));
        ExpectPointerRestored();
        TestFolder::CloseAllWindows();
        rec.clear();
        for (const char* table : { "XEL_EMPLOYERS", "XEL_EMPLOYEES" })
            Exec(QStringLiteral("DELETE FROM ") + QString::fromLatin1(table));
    }
}

// No default printer: the failure box with number 0 and its Greek description; a missing head
// fails the same way before the printer is set up.
TEST_F(PrintRoads, NoPrinterAndNoHead)
{
    SetPrinterFactory(
        []() -> std::unique_ptr<Printer> { throw Failure(FailureSource::Printer, 0, NoPrinterText()); });
    HeaderForm* form = OpenStored(Kind::Construction, 1);
    const QString noPrinter
        = failureBox(0, QStringLiteral(u"Δεν υπάρχει διαθέσιμος εκτυπωτής (no printer available)"));
    Click(form, "PrintSumCmd");
    ASSERT_EQ(rec.boxes.size(), 1u);
    EXPECT_EQ(rec.boxes[0].text, noPrinter);
    ExpectPointerRestored();
    rec.answers.push_back(MsgAnswer::Yes);
    Click(form, "PrintCmd");
    ASSERT_EQ(rec.boxes.size(), 3u);
    EXPECT_EQ(rec.boxes[2].text, noPrinter);

    // A missing head: the program's own failure, before the printer is set up.
    InstallRecorder();
    for (const Kind kind : { Kind::Construction, Kind::Ordinary }) {
        TestFolder::CloseAllWindows();
        rec.clear();
        form = OpenStored(kind, 1);
        for (const char* button : { "PrintSumCmd", "PrintCmd" }) {
            SCOPED_TRACE(button);
            rec.clear();
            Exec(kind == Kind::Ordinary ? QStringLiteral("DELETE FROM XEL_EMPLOYERS")
                                        : QStringLiteral("DELETE FROM XEL_CON_EMPLOYERS"));
            if (QByteArray(button) == "PrintCmd")
                rec.answers.push_back(MsgAnswer::Yes);
            Click(form, button);
            ASSERT_FALSE(rec.boxes.empty());
            EXPECT_EQ(rec.boxes.back().text.toStdString(),
                failureBox(0, QStringLiteral(u"Η δήλωση δεν βρέθηκε στη βάση δεδομένων")).toStdString());
            EXPECT_EQ(log->documents, 0);
            EXPECT_FALSE(IsBusyPointer());
        }
    }
}

} // namespace
