/*
 * Exercises the start window of the declaration program through its widgets, from loading to the
 * opening of a header window. The fixture loads the window in SetUp; its helpers then press a kind
 * button, type a period, press "ΟΚ" and compare the visible windows, the recorded message boxes
 * and the values left in Vars. Heads stored beforehand by direct SQL decide whether the lookup
 * finds a declaration, reserves a new identity or refuses. Plain tests handle the start-ups where
 * the fixture would load the window too early, and parameterised suites run tables of cases
 * through one shared body. The order matters throughout: folder and recorder first, then the
 * window, then the stored rows, then the confirmation.
 */
#include "start/StartForm.h"

#include "Roads.h"
#include "platform/ui/Pointer.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Twips.h"
#include "start/Vars.h"
#include "support/Keys.h"
#include "support/MsgRecorder.h"
#include "support/QtPrinters.h"
#include "support/TestFolder.h"

#include <QFile>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The checks' messages. "To" is a Latin T with a Latin o and "O" of checks 14 and 15 a
// Latin O; every other letter is Greek (check 10 begins with a Greek "Το").
const QString kMonth1Empty = u"ΠΡΟΣΟΧΗ!! Ο μήνας αρχής περιόδου πρέπει να συμπληρωθεί."_s;
// The blank before the final stop belongs to the expected text. Messages are compared whole, so
// the uneven punctuation of these constants has to stay exactly as it is.
const QString kMonth1Short = u"ΠΡΟΣΟΧΗ!! Ο μήνας αρχής περιόδου πρέπει να έχει δύο ψηφία ."_s;
const QString kMonth1Wrong = u"ΠΡΟΣΟΧΗ!! Ο μήνας αρχής περιόδου δεν είναι σωστός."_s;
const QString kYear1Empty = u"ΠΡΟΣΟΧΗ!! To έτος αρχής περιόδου πρέπει να συμπληρωθεί."_s;
const QString kYear1NotNumber = u"ΠΡΟΣΟΧΗ!! To έτος αρχής περιόδου πρέπει να είναι αριθμός."_s;
const QString kYear1Short = u"ΠΡΟΣΟΧΗ!! To έτος αρχής περιόδου πρέπει να έχει τέσσερα ψηφία ."_s;
// Ends without a full stop, unlike kMonth1Empty.
const QString kMonth2Empty = u"ΠΡΟΣΟΧΗ!! Ο μήνας τέλους περιόδου πρέπει να συμπληρωθεί"_s;
const QString kMonth2Short = u"ΠΡΟΣΟΧΗ!! Ο μήνας τέλους περιόδου πρέπει να έχει δύο ψηφία ."_s;
const QString kMonth2Wrong = u"ΠΡΟΣΟΧΗ!! Ο μήνας τέλους περιόδου δεν είναι σωστός."_s;
const QString kYear2Empty = u"ΠΡΟΣΟΧΗ!! Το έτος τέλους περιόδου πρέπει να συμπληρωθεί."_s;
const QString kYear2NotNumber = u"ΠΡΟΣΟΧΗ!! To έτος τέλους περιόδου πρέπει να είναι αριθμός."_s;
const QString kYear2Short = u"ΠΡΟΣΟΧΗ!! To έτος τέλους περιόδου πρέπει να έχει τέσσερα ψηφία ."_s;
const QString kYearsDiffer
    = u"ΠΡΟΣΟΧΗ!! To έτος τέλους περιόδου πρέπει να είναι ίδιο με το έτος αρχής περιόδου."_s;
// Looks the same as kMonth1Wrong on screen, but the different first letter makes the strings
// unequal. A case can therefore tell the quarter check from the plain month check, although both
// complain about the same box.
const QString kStartNotQuarter = u"ΠΡΟΣΟΧΗ!! O μήνας αρχής περιόδου δεν είναι σωστός."_s;
const QString kEndNotQuarter = u"ΠΡΟΣΟΧΗ!! O μήνας τέλους περιόδου δεν είναι σωστός."_s;

// Differs from kYear1Empty only by the missing final stop, so the two kinds need separate
// constants. The message for a short year is the same for both kinds and has no second constant.
const QString kConYearEmpty = u"ΠΡΟΣΟΧΗ!! To έτος αρχής περιόδου πρέπει να συμπληρωθεί"_s;
const QString kConYearNotNumber = u"ΠΡΟΣΟΧΗ!! To έτος αρχής περιόδου πρέπει να είναι αριθμός ."_s;

const QString kFound = u"ΠΡΟΣΟΧΗ!! Βρέθηκε δήλωση για την περίοδο που δηλώσατε."_s;
const QString kNoPrevious = u"ΠΡΟΣΟΧΗ!! Δεν βρέθηκε δήλωση προηγούμενης περιόδου."_s;
const QString kIdentityLimit
    = u"ΠΡΟΣΟΧΗ!! Δεν μπορεί να δημιουργηθεί νέα δήλωση. Έχει συμπληρωθεί ο μέγιστος "
      u"αριθμός δηλώσεων (32767)."_s;
const QString kMissingFile = u"ΠΡΟΣΟΧΗ!! Το αρχείο 'XelDb.mdb' δεν μπορεί να βρεθεί."_s;
const QString kCriticalStart = u"Παρουσιάστηκε κρίσιμο λάθος εφαρμογής."_s;

// Gives the description part of a LookupFailure whose number is 0. For 40000 the identity stands
// in the middle of the sentence as plain digits, without a group separator, because
// QString::number ignores the locale.
QString InvalidIdentity(int id)
{
    return u"Ο αριθμός δήλωσης "_s + QString::number(id)
        + u" που είναι αποθηκευμένος στη βάση δεδομένων δεν είναι έγκυρος."_s;
}

// Builds the three-part text of a failed lookup: the heading, the error number and the
// description, parted by CR LF. The number is 0 when the stored identity itself is refused, and
// nonzero in the cases where the database reports the error, such as 1 for a missing table.
QString LookupFailure(int number, const QString& description)
{
    return u"ΠΡΟΣΟΧΗ!! Παρουσιάστηκε πρόβλημα στην αναζήτηση της δήλωσης."_s + u"\r\n"_s
        + u"Κωδικός λάθους: "_s + QString::number(number) + u"\r\n"_s + u"Περιγραφή λάθους: "_s + description;
}

// The first four boxes belong to the ordinary entry and the last two to the construction entry.
// The tests loop over them without regard to order.
const QStringList kBoxNames
    = { u"Month1"_s, u"Year1"_s, u"Month2"_s, u"Year2"_s, u"ConMonth"_s, u"ConYear"_s };
const QStringList kStartButtons
    = { u"Command1"_s, u"Command2"_s, u"Command3"_s, u"Command4"_s, u"Command5"_s };

// Decides four things together in the helpers: the button pressed, the boxes typed into, the table
// a head is stored in and the header window expected afterwards.
enum class Kind { Ordinary, Construction };

/// The name of a case of a parameterised test.
template <class Case> std::string CaseName(const ::testing::TestParamInfo<Case>& info)
{
    // The name becomes part of the test's name, so GoogleTest accepts only ASCII letters, digits
    // and underscores in it, and it must be unique within its instantiation.
    return info.param.name;
}

/// A period as the user types it: for the construction kind only month1 and year1 are used.
struct Period
{
    // Kept as text because the cases depend on the exact characters: "01" and " 1" are different
    // periods, and "2E03" or "1α" must reach the box as typed.
    QString month1, year1, month2, year2;
};

/// A head already stored: its table is that of the kind; the id may be of any kind of value.
struct StoredHead
{
    Kind kind;
    // A QVariant lets a case store identities that a short cannot hold, such as 40000, or the word
    // "abc", to see how the lookup treats them.
    QVariant id;
    Period period;
};

/// Drives the start window through its widgets.
class StartFormTest : public ::testing::Test
{
protected:
    // Runs after the members are built, so the folder and the recorder are already in place when
    // the window loads. A fatal failure here keeps GoogleTest from running the test body, which
    // would otherwise work on a null form.
    void SetUp() override
    {
        Start();
        ASSERT_NE(form, nullptr);
    }

    // Also called by tests that close everything and load again; it then points form at the new
    // window. The cast yields null when no window was returned, and the caller has to check for
    // that.
    StartForm* Start()
    {
        form = qobject_cast<StartForm*>(Roads::ShowStartForm());
        if (form) {
            // Focus is reported by the application only for an active window, so the tests that
            // read focusWidget() depend on this wait.
            EXPECT_TRUE(QTest::qWaitForWindowActive(form));
        }
        return form;
    }

    // Searches the whole tree below the window, so boxes inside Frame1 and Frame2 are found by
    // name alone. A missing widget, a wrong type or an unloaded window is recorded as a failure
    // and gives null, while the test goes on.
    template <class T = QWidget> T* Get(const QString& name) const
    {
        T* w = form ? form->findChild<T*>(name) : nullptr;
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }
    TextBox* Box(const QString& name) const { return Get<TextBox>(name); }
    QPushButton* Button(const QString& name) const { return Get<QPushButton>(name); }

    void Click(const QString& name) { QTest::mouseClick(Button(name), Qt::LeftButton); }

    /// The kind button for a kind, with or without the copy of the previous declaration.
    static QString KindButton(Kind kind, bool withPrevious)
    {
        // The pairs are not in numeric order: ordinary is Command1 and, with the copy, Command4;
        // construction is Command2 and, with the copy, Command5.
        if (kind == Kind::Ordinary)
            return withPrevious ? u"Command4"_s : u"Command1"_s;
        return withPrevious ? u"Command5"_s : u"Command2"_s;
    }

    // Expects the entry of the kind to be open already, so callers press a kind button first. For
    // the construction kind month2 and year2 are ignored, which is why the cases leave them empty
    // or reuse an ordinary period.
    void TypePeriod(Kind kind, const Period& p)
    {
        if (kind == Kind::Ordinary) {
            TypeText(Box(u"Month1"_s), p.month1);
            TypeText(Box(u"Year1"_s), p.year1);
            TypeText(Box(u"Month2"_s), p.month2);
            TypeText(Box(u"Year2"_s), p.year2);
        } else {
            TypeText(Box(u"ConMonth"_s), p.month1);
            TypeText(Box(u"ConYear"_s), p.year1);
        }
    }

    /// Chooses the kind, types the period and presses "ΟΚ".
    void Confirm(Kind kind, bool withPrevious, const Period& p)
    {
        Click(KindButton(kind, withPrevious));
        TypePeriod(kind, p);
        Click(u"OkCmd"_s);
        // Lets pending events run before the caller asks which windows are left and whether the
        // start window is gone.
        ProcessEvents();
    }

    // Writes straight to the table and so passes by the checks of the window. That is how a case
    // gets a month of " 1" or an identity of -3 into the database, which typing could not do.
    static void Store(const StoredHead& head)
    {
        // A construction head has no end of period: storing kQ1 as one keeps "01" and "2002" and
        // drops "03" and its year.
        if (head.kind == Kind::Ordinary)
            TestFolder::Exec(u"INSERT INTO XEL_EMPLOYERS (id, from_month, from_year, to_month, to_year) "
                             u"VALUES (?,?,?,?,?)"_s,
                { head.id, head.period.month1, head.period.year1, head.period.month2, head.period.year2 });
        else
            TestFolder::Exec(u"INSERT INTO XEL_CON_EMPLOYERS (id, from_month, from_year) VALUES (?,?,?)"_s,
                { head.id, head.period.month1, head.period.year1 });
    }

    /// The start window still shows its period entry and no header window is open.
    void ExpectStillInPeriodEntry() const
    {
        // An ASSERT leaves only this helper, not the test that called it. A caller that goes on to
        // use form must check it again itself.
        ASSERT_NE(form, nullptr) << "the start window was unloaded";
        EXPECT_TRUE(form->isVisible());
        EXPECT_TRUE(Get<QFrame>(u"Frame1"_s)->isVisible());
        EXPECT_EQ(VisibleWindows(), QStringList { u"StartForm"_s });
    }

    /// The header window of the kind is the only window and the start window is gone.
    void ExpectHeaderWindow(Kind kind) const
    {
        // The pointer empties itself when the window object is destroyed, so a start window that
        // was merely hidden fails here.
        EXPECT_TRUE(form.isNull()) << "the start window is still loaded";
        EXPECT_EQ(VisibleWindows(), QStringList { kind == Kind::Ordinary ? u"VemForm1"_s : u"VemForm3"_s });
    }

    // Declared first, so it is built before the recorder and the window pointer and destroyed
    // after them. The tests without the fixture declare their locals in the same order.
    TestFolder folder;
    MsgRecorder rec;
    // A QPointer, because a confirmed period or an exit destroys the window during the test. A raw
    // pointer would dangle, while this one turns null and can be tested.
    QPointer<StartForm> form;
};

// ---------------------------------------------------------------------------------------------
// Start-up

TEST_F(StartFormTest, LoadShowsTheStartButtonsWithTitlePositionAndOpenDatabase)
{
    EXPECT_EQ(form->objectName(), u"StartForm"_s);
    EXPECT_EQ(form->windowTitle(), u"ΞΕΛΙΚΗ ΔΗΛΩΣΗ  (εκδ. 1.4)"_s);
    // Position and size are expected in twips and converted by the Twips helpers, so no pixel
    // values that depend on the screen's resolution are written here.
    EXPECT_EQ(form->pos(), Twips::Pos(3400, 2000));
    EXPECT_EQ(form->size(), Twips::Size(5385, 4335));
    EXPECT_TRUE(rec.boxes.empty());
    EXPECT_EQ(rec.endCalls, 0);
    // The flag and the connection are checked separately, because the exit tests expect both to be
    // reset: the flag to false and the pointer to null.
    EXPECT_TRUE(Vars::DbOpen);
    ASSERT_NE(Vars::DbConn, nullptr);
    EXPECT_EQ(Vars::DbConn->State(), ObjectState::Open);

    for (const QString& name : kStartButtons)
        EXPECT_TRUE(Button(name)->isVisible()) << name.toStdString();
    // The entry frame and the start buttons take turns: one is hidden while the other shows. A
    // child of a hidden frame counts as not visible either, so checking the frame covers its
    // boxes.
    EXPECT_FALSE(Get<QFrame>(u"Frame1"_s)->isVisible());
    for (const QString& name : kBoxNames)
        EXPECT_TRUE(Box(name)->text().isEmpty()) << name.toStdString();
    // The window opens with the focus on the first button of its tab order.
    EXPECT_EQ(QApplication::focusWidget(), Button(u"Command1"_s));
}

TEST_F(StartFormTest, ControlsCarryTheirCaptionsAndMaximumLengths)
{
    // Double and trailing blanks are part of the captions, since the whole text is compared.
    const std::vector<std::pair<QString, QString>> captions = {
        { u"Command3"_s, u"Έξοδος"_s },
        { u"Command1"_s, u"Ξελική Δήλωση  Κοινών Επιχειρήσεων "_s },
        { u"Command4"_s, u"Ξελική Δήλωση Κοινών Επιχειρήσεων   (Με στοιχεία προηγούμενης περιόδου)"_s },
        { u"Command2"_s, u"Ξελική Δήλωση Οικοδομοτεχνικών Έργων "_s },
        { u"Command5"_s, u"Ξελική Δήλωση Οικοδομοτεχνικών Έργων (Με στοιχεία προηγούμενης περιόδου)"_s },
        { u"OkCmd"_s, u"ΟΚ"_s },
        { u"CancelCmd"_s, u"Άκυρο"_s },
    };
    for (const auto& [name, caption] : captions)
        EXPECT_EQ(Button(name)->text(), caption) << name.toStdString();

    const std::vector<std::pair<QString, QString>> labels = {
        { u"Label2"_s, u"Αρχή περιόδου    ΜΜ        ΕΕΕΕ"_s },
        { u"Label3"_s, u"Τέλος περιόδου    ΜΜ        ΕΕΕΕ"_s },
        { u"Label6"_s, u"ΗΜ/ΝΙΑ ΠΕΡΙΟΔΟΥ ΕΡΓΟΥ ΜΜ        ΕΕΕΕ"_s },
        { u"Label1"_s, u"/"_s },
        { u"Label4"_s, u"/"_s },
        { u"Label5"_s, u"/"_s },
    };
    for (const auto& [name, caption] : labels)
        EXPECT_EQ(Get<QLabel>(name)->text(), caption) << name.toStdString();

    // These limits are why the period checks have cases for too few characters but none for too
    // many: a third month digit or a fifth year digit cannot be typed.
    const std::vector<std::pair<QString, int>> lengths = { { u"Month1"_s, 2 }, { u"Year1"_s, 4 },
        { u"Month2"_s, 2 }, { u"Year2"_s, 4 }, { u"ConMonth"_s, 2 }, { u"ConYear"_s, 4 } };
    for (const auto& [name, length] : lengths)
        EXPECT_EQ(Box(name)->maxLength(), length) << name.toStdString();
}

TEST_F(StartFormTest, ControlsLieWhereTheLayoutPutsThem)
{
    // Measures are in twips and relative to the named parent, not to the window. Moving a control
    // into another frame therefore changes its expected left and top as well.
    struct Placed
    {
        QString name;
        QString parent;
        int left, top, width, height;
    };
    // Frame1 starts at the top of Command4 and lies over the lower three kind buttons, which works
    // because they are hidden during entry. Its controls end at 2160 + 1440 + 495 = 4095, within
    // the window's height of 4335. Frame2 covers the ordinary boxes completely: Year2 ends at 2880
    // + 735 = 3615 across and 700 + 360 = 1060 down, inside 3735 by 1095.
    const std::vector<Placed> layout = {
        { u"Img"_s, u"StartForm"_s, 120, 240, 2415, 975 },
        { u"Command3"_s, u"StartForm"_s, 3000, 720, 2175, 495 },
        { u"Command1"_s, u"StartForm"_s, 120, 1440, 5055, 520 },
        { u"Command4"_s, u"StartForm"_s, 120, 2160, 5055, 520 },
        { u"Command2"_s, u"StartForm"_s, 120, 2880, 5055, 520 },
        { u"Command5"_s, u"StartForm"_s, 120, 3600, 5055, 520 },
        { u"Frame1"_s, u"StartForm"_s, 120, 2160, 5535, 2655 },
        { u"Label2"_s, u"Frame1"_s, 0, 200, 1335, 495 },
        { u"Month1"_s, u"Frame1"_s, 0, 700, 375, 360 },
        { u"Label4"_s, u"Frame1"_s, 480, 700, 135, 375 },
        { u"Year1"_s, u"Frame1"_s, 600, 700, 735, 360 },
        { u"Label3"_s, u"Frame1"_s, 2280, 200, 1335, 495 },
        { u"Month2"_s, u"Frame1"_s, 2280, 700, 375, 360 },
        { u"Label5"_s, u"Frame1"_s, 2760, 700, 135, 375 },
        { u"Year2"_s, u"Frame1"_s, 2880, 700, 735, 360 },
        { u"Frame2"_s, u"Frame1"_s, 0, 0, 3735, 1095 },
        { u"OkCmd"_s, u"Frame1"_s, 0, 1440, 1575, 495 },
        { u"CancelCmd"_s, u"Frame1"_s, 2040, 1440, 1695, 495 },
        { u"Label6"_s, u"Frame2"_s, 0, 0, 1935, 375 },
        { u"ConMonth"_s, u"Frame2"_s, 0, 600, 375, 360 },
        { u"Label1"_s, u"Frame2"_s, 420, 600, 135, 375 },
        { u"ConYear"_s, u"Frame2"_s, 550, 600, 735, 360 },
    };
    for (const Placed& p : layout) {
        // Looked up as a plain QWidget because the rows mix labels, boxes, buttons and frames.
        const QWidget* w = Get(p.name);
        ASSERT_NE(w, nullptr);
        // Checked along with the geometry, since the same left and top under another parent would
        // be another place on the window.
        EXPECT_EQ(w->parentWidget()->objectName(), p.parent) << p.name.toStdString();
        EXPECT_EQ(w->geometry(), QRect(Twips::Pos(p.left, p.top), Twips::Size(p.width, p.height)))
            << p.name.toStdString();
    }
    // The caption labels name their boxes.
    EXPECT_EQ(Get<QLabel>(u"Label2"_s)->buddy(), Box(u"Month1"_s));
    EXPECT_EQ(Get<QLabel>(u"Label3"_s)->buddy(), Box(u"Month2"_s));
    EXPECT_EQ(Get<QLabel>(u"Label6"_s)->buddy(), Box(u"ConMonth"_s));
}

// Tries a larger and then a smaller size, so a window that limits only one direction fails.
TEST_F(StartFormTest, ResizeSnapsBackToTheFixedSize)
{
    const QSize fixed = Twips::Size(5385, 4335);
    form->resize(fixed.width() + 200, fixed.height() + 100);
    // The size is read only after events have run, giving the window the chance to answer the
    // resize.
    ProcessEvents();
    EXPECT_EQ(form->size(), fixed);
    form->resize(50, 40);
    ProcessEvents();
    EXPECT_EQ(form->size(), fixed);
}

TEST_F(StartFormTest, ReturningLoadsAfreshWithoutOpeningTheDatabaseAgain)
{
    Confirm(Kind::Ordinary, false, { u"01"_s, u"2002"_s, u"03"_s, u"2002"_s });
    ExpectHeaderWindow(Kind::Ordinary);
    // Remembers the address of the connection object, to show later that the second load kept this
    // very object and did not replace it with an equal one.
    const Connection* connection = Vars::DbConn.get();

    // Without the file a second open would fail: the load must not test it again.
    ASSERT_TRUE(QFile::remove(Vars::DatabasePath()));
    // Set on purpose, so that the check for a normal pointer after the second load has something
    // to detect.
    SetBusyPointer();
    TestFolder::CloseAllWindows();
    ASSERT_NE(Start(), nullptr);

    EXPECT_TRUE(rec.boxes.empty());
    EXPECT_EQ(rec.endCalls, 0);
    EXPECT_EQ(Vars::DbConn.get(), connection);
    EXPECT_TRUE(Vars::DbOpen);
    EXPECT_FALSE(IsBusyPointer());
    // A fresh window: the start buttons and empty boxes.
    EXPECT_TRUE(Button(u"Command1"_s)->isVisible());
    EXPECT_FALSE(Get<QFrame>(u"Frame1"_s)->isVisible());
    for (const QString& name : kBoxNames)
        EXPECT_TRUE(Box(name)->text().isEmpty()) << name.toStdString();
}

// Does not use the fixture, because its SetUp would load the window before the pointer could be
// set busy.
TEST(StartFormStartUp, LoadResetsABusyPointer)
{
    TestFolder folder;
    MsgRecorder rec;
    SetBusyPointer();
    ASSERT_NE(Roads::ShowStartForm(), nullptr);
    EXPECT_FALSE(IsBusyPointer());
}

// Runs both rounds in one test, each with its own folder and recorder, so pictures written for one
// round are not left for the other. Without the files the label and the icon stay empty, and the
// window must still open without a message.
TEST(StartFormStartUp, PicturesAreOptional)
{
    for (const bool withPictures : { false, true }) {
        SCOPED_TRACE(withPictures ? "with pictures" : "without pictures");
        TestFolder folder;
        MsgRecorder rec;
        if (withPictures) {
            folder.WritePicture(u"vem.gif"_s);
            folder.WritePicture(u"xelmain.ico"_s);
        }
        auto* form = qobject_cast<StartForm*>(Roads::ShowStartForm());
        ASSERT_NE(form, nullptr);
        const QLabel* img = form->findChild<QLabel*>(u"Img"_s);
        ASSERT_NE(img, nullptr);
        // One comparison serves both rounds: the picture must be missing without the files and
        // present with them.
        EXPECT_EQ(img->pixmap().isNull(), !withPictures);
        EXPECT_EQ(form->windowIcon().isNull(), !withPictures);
        EXPECT_TRUE(rec.boxes.empty());
        EXPECT_TRUE(form->isVisible());
    }
}

TEST(StartFormStartUp, ADatabaseThatCannotBeOpenedEndsTheProgramBeforeAnyWindow)
{
    // With wholeMessage set, the box must equal message; otherwise it need only begin with it, as
    // the critical box adds more text after its first sentence.
    struct Case
    {
        const char* what;
        bool writeDamagedFile;
        QString message; // the whole message, or its beginning for the critical box
        bool wholeMessage;
    };
    const std::vector<Case> cases = {
        { "file missing", false, kMissingFile, true },
        { "file is no database", true, kCriticalStart, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The argument false makes a folder without a database file. The first case uses it as it
        // is; the second puts a file of its own there.
        TestFolder folder(false);
        MsgRecorder rec;
        if (c.writeDamagedFile) {
            QFile db(Vars::DatabasePath());
            ASSERT_TRUE(db.open(QIODevice::WriteOnly));
            // Four kilobytes of one repeated letter: the file exists, so the missing-file message
            // does not apply, but its content is no database.
            db.write(QByteArray(4096, 'x'));
            db.close();
            QFile setting(Vars::SettingPath());
            ASSERT_TRUE(setting.open(QIODevice::WriteOnly));
            setting.write("password=abcd1234\n");
            setting.close();
        }
        EXPECT_EQ(Roads::ShowStartForm(), nullptr);
        ProcessEvents();
        // Fatal, because boxes[0] is read next and would not exist if nothing had been shown.
        ASSERT_EQ(rec.boxes.size(), 1u);
        if (c.wholeMessage)
            EXPECT_EQ(rec.boxes[0].text, c.message);
        else
            EXPECT_TRUE(rec.boxes[0].text.startsWith(c.message)) << rec.boxes[0].text.toStdString();
        EXPECT_EQ(rec.boxes[0].style, MsgStyle::OkOnly);
        EXPECT_EQ(rec.boxes[0].title, u"Ξ.Ε.Λ."_s);
        // The program is ended once, with a failure status, and nothing was shown.
        EXPECT_EQ(rec.endCalls, 1);
        EXPECT_NE(ProgramEndStatus(), 0);
        EXPECT_TRUE(VisibleWindows().isEmpty());
        EXPECT_FALSE(Vars::DbOpen);
    }
}

// ---------------------------------------------------------------------------------------------
// Kind buttons, "Άκυρο", keys and tab order

TEST_F(StartFormTest, KindButtonsShowTheEntryOfTheirKind)
{
    // The row gives what a press of the button must lead to: whether the construction frame shows,
    // what the copy request becomes and which box has the focus.
    struct Case
    {
        QString button;
        bool construction;
        bool withPrevious;
        QString focused;
    };
    const std::vector<Case> cases = {
        { u"Command1"_s, false, false, u"Month1"_s },
        { u"Command4"_s, false, true, u"Month1"_s },
        { u"Command2"_s, true, false, u"ConMonth"_s },
        { u"Command5"_s, true, true, u"ConMonth"_s },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button.toStdString());
        // Each kind button sets the copy request, whatever it was before.
        Vars::WithPrevious = !c.withPrevious;
        Click(c.button);
        for (const QString& name : kStartButtons)
            EXPECT_FALSE(Button(name)->isVisible()) << name.toStdString();
        EXPECT_TRUE(Get<QFrame>(u"Frame1"_s)->isVisible());
        // Frame2 lies inside Frame1 and is shown on top for the construction kind only. For the
        // ordinary kind it has to be hidden, or it would cover the boxes.
        EXPECT_EQ(Get<QFrame>(u"Frame2"_s)->isVisible(), c.construction);
        EXPECT_TRUE(Button(u"OkCmd"_s)->isVisible());
        EXPECT_TRUE(Button(u"CancelCmd"_s)->isVisible());
        EXPECT_EQ(Vars::WithPrevious, c.withPrevious);
        EXPECT_EQ(QApplication::focusWidget(), Box(c.focused));
        if (c.construction) {
            // The construction entry lies over the ordinary boxes: a click there reaches it.
            QWidget* frame1 = Get(u"Frame1"_s);
            // The geometry of a box is relative to Frame1, which is also what childAt expects. The
            // centre of Month1 lies at about 187 by 880 twips, inside ConMonth, so the hit is a
            // child of Frame2. The centre of Month2 lies at about 2467 by 880, right of ConYear,
            // so the hit is Frame2 itself. Both outcomes count as covered.
            for (const QString& name : { u"Month1"_s, u"Year1"_s, u"Month2"_s, u"Year2"_s }) {
                const QWidget* hit = frame1->childAt(Box(name)->geometry().center());
                EXPECT_TRUE(hit == Get(u"Frame2"_s) || Get(u"Frame2"_s)->isAncestorOf(hit))
                    << name.toStdString();
            }
        }
        // Ends the round in the start state, so the next kind button is showing when it is
        // clicked.
        Click(u"CancelCmd"_s);
        EXPECT_FALSE(Get<QFrame>(u"Frame1"_s)->isVisible());
        for (const QString& name : kStartButtons)
            EXPECT_TRUE(Button(name)->isVisible()) << name.toStdString();
        // "Άκυρο" leaves the copy request as the kind button set it.
        EXPECT_EQ(Vars::WithPrevious, c.withPrevious);
    }
    EXPECT_TRUE(rec.boxes.empty());
}

// Fills the boxes of both kinds, then comes back through the other button of each kind. Command1
// and Command4 share their boxes, as do Command2 and Command5, so the values must survive a change
// of button as well as "Άκυρο".
TEST_F(StartFormTest, CancelKeepsTheTypedValuesOfBothKinds)
{
    Click(u"Command1"_s);
    TypePeriod(Kind::Ordinary, { u"04"_s, u"2003"_s, u"06"_s, u"2003"_s });
    Click(u"CancelCmd"_s);
    Click(u"Command5"_s);
    EXPECT_EQ(QApplication::focusWidget(), Box(u"ConMonth"_s));
    TypePeriod(Kind::Construction, { u"11"_s, u"2004"_s, {}, {} });
    Click(u"CancelCmd"_s);

    Click(u"Command4"_s);
    EXPECT_EQ(Box(u"Month1"_s)->text(), u"04"_s);
    EXPECT_EQ(Box(u"Year1"_s)->text(), u"2003"_s);
    EXPECT_EQ(Box(u"Month2"_s)->text(), u"06"_s);
    EXPECT_EQ(Box(u"Year2"_s)->text(), u"2003"_s);
    Click(u"CancelCmd"_s);
    Click(u"Command2"_s);
    EXPECT_EQ(Box(u"ConMonth"_s)->text(), u"11"_s);
    EXPECT_EQ(Box(u"ConYear"_s)->text(), u"2004"_s);
    EXPECT_TRUE(rec.boxes.empty());
}

TEST_F(StartFormTest, TabVisitsTheControlsOfTheShownState)
{
    struct Case
    {
        const char* state;
        QString button; // empty: the start buttons after "Άκυρο"
        // The first name appears again at the end, to prove that the round closes. The start
        // buttons follow their place from top to bottom, with "Έξοδος" last, and not the numbers
        // in their names.
        QStringList order; // from the focused control, one Tab each, back to it
    };
    const std::vector<Case> cases = {
        { "ordinary entry", u"Command1"_s,
            { u"Month1"_s, u"Year1"_s, u"Month2"_s, u"Year2"_s, u"OkCmd"_s, u"CancelCmd"_s, u"Month1"_s } },
        { "construction entry", u"Command2"_s,
            { u"ConMonth"_s, u"ConYear"_s, u"OkCmd"_s, u"CancelCmd"_s, u"ConMonth"_s } },
        { "start buttons", QString(),
            { u"Command1"_s, u"Command4"_s, u"Command2"_s, u"Command5"_s, u"Command3"_s, u"Command1"_s } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        if (c.button.isEmpty()) {
            Click(u"Command1"_s);
            Click(u"CancelCmd"_s);
            // The focus is set explicitly, so the round starts at a known button wherever "Άκυρο"
            // left it.
            Button(u"Command1"_s)->setFocus();
        } else {
            Click(c.button);
        }
        QStringList visited;
        // Notes the focused control before pressing Tab. For the construction entry the five steps
        // give ConMonth, ConYear, OkCmd, CancelCmd and ConMonth again; the Tab after the last one
        // is not recorded.
        for (qsizetype i = 0; i < c.order.size(); ++i) {
            QWidget* focused = QApplication::focusWidget();
            ASSERT_NE(focused, nullptr);
            visited << focused->objectName();
            QTest::keyClick(focused, Qt::Key_Tab);
        }
        EXPECT_EQ(visited, c.order);
        if (!c.button.isEmpty())
            Click(u"CancelCmd"_s);
    }
}

// Esc stands for a press of "Έξοδος", so the second half expects the same results as the exit test
// below: window gone, connection released, no message.
TEST_F(StartFormTest, EscapePressesExitOnlyWhileTheStartButtonsShow)
{
    // In the period entry "Έξοδος" is hidden: Esc does nothing.
    Click(u"Command1"_s);
    // The key is sent to the box, where the focus of a user typing a period would be, and not to
    // the window directly.
    QTest::keyClick(Box(u"Month1"_s), Qt::Key_Escape);
    ProcessEvents();
    ExpectStillInPeriodEntry();
    EXPECT_TRUE(Vars::DbOpen);

    Click(u"CancelCmd"_s);
    QTest::keyClick(Button(u"Command1"_s), Qt::Key_Escape);
    ProcessEvents();
    EXPECT_TRUE(form.isNull());
    EXPECT_TRUE(VisibleWindows().isEmpty());
    EXPECT_EQ(Vars::DbConn, nullptr);
    EXPECT_FALSE(Vars::DbOpen);
    EXPECT_TRUE(rec.boxes.empty());
}

// Contrast with confirming a period, which also unloads the start window but keeps the connection
// open for the header window.
TEST_F(StartFormTest, ExitClosesTheConnectionAndUnloads)
{
    Click(u"Command3"_s);
    ProcessEvents();
    EXPECT_TRUE(form.isNull());
    EXPECT_TRUE(VisibleWindows().isEmpty());
    EXPECT_EQ(Vars::DbConn, nullptr);
    EXPECT_FALSE(Vars::DbOpen);
    EXPECT_TRUE(rec.boxes.empty());
}

// Tries the last box and the first, since Enter must work wherever the user stands in the entry.
// Each round closes the windows and loads again, because a successful confirmation unloads the
// start window.
TEST_F(StartFormTest, EnterInAPeriodBoxPressesOk)
{
    for (const QString& box : { u"Year2"_s, u"Month1"_s }) {
        SCOPED_TRACE(box.toStdString());
        TestFolder::CloseAllWindows();
        ASSERT_NE(Start(), nullptr);
        Click(u"Command1"_s);
        TypePeriod(Kind::Ordinary, { u"05"_s, u"2002"_s, u"05"_s, u"2002"_s });
        QTest::keyClick(Box(box), Qt::Key_Return);
        ProcessEvents();
        ExpectHeaderWindow(Kind::Ordinary);
        // Stays 1 in both rounds: opening the header window reserves the identity in Vars without
        // writing a head, so the second round finds an empty table again.
        EXPECT_EQ(Vars::DeclId, 1);
    }
    TestFolder::CloseAllWindows();
    ASSERT_NE(Start(), nullptr);
    Click(u"Command2"_s);
    TypePeriod(Kind::Construction, { u"05"_s, u"2002"_s, {}, {} });
    // The Enter key of the number pad is a separate key from Return in Qt and is therefore tested
    // on its own.
    QTest::keyClick(Box(u"ConYear"_s), Qt::Key_Enter, Qt::KeypadModifier);
    ProcessEvents();
    ExpectHeaderWindow(Kind::Construction);
    EXPECT_TRUE(rec.boxes.empty());
}

TEST_F(StartFormTest, EnterOnAFocusedButtonPressesThatButton)
{
    Click(u"Command1"_s);
    // A period that "ΟΚ" would accept, as in the test above. If Enter pressed OkCmd by mistake, a
    // header window would open and the test would notice.
    TypePeriod(Kind::Ordinary, { u"05"_s, u"2002"_s, u"05"_s, u"2002"_s });
    Button(u"CancelCmd"_s)->setFocus();
    QTest::keyClick(Button(u"CancelCmd"_s), Qt::Key_Return);
    ProcessEvents();
    // "Άκυρο" took the key, not the hidden or the default button.
    ASSERT_FALSE(form.isNull());
    EXPECT_FALSE(Get<QFrame>(u"Frame1"_s)->isVisible());
    EXPECT_TRUE(Button(u"Command1"_s)->isVisible());
    EXPECT_EQ(VisibleWindows(), QStringList { u"StartForm"_s });

    // With the start buttons showing, Enter on the window itself presses nothing.
    QTest::keyClick(form, Qt::Key_Return);
    ProcessEvents();
    EXPECT_EQ(VisibleWindows(), QStringList { u"StartForm"_s });
    EXPECT_TRUE(Button(u"Command1"_s)->isVisible());
    EXPECT_TRUE(rec.boxes.empty());
}

// ---------------------------------------------------------------------------------------------
// Period checks

struct CheckCase
{
    // One failing input with what the user must then see: the message, the name of the box that
    // gets the focus, and the start and length of the selection in it. A length of 0 means a bare
    // cursor at selStart.
    const char* name;
    Kind kind;
    Period period;
    QString message;
    QString box;
    int selStart;
    int selLength;
};

// GoogleTest finds this by the argument's namespace and prints the name of a failing case instead
// of the raw bytes of the structure. The other case types have their own for the same reason.
void PrintTo(const CheckCase& c, std::ostream* os)
{
    *os << c.name;
}

// Names the ordinary kind once, so the rows of the table hold only what differs between them.
CheckCase Ord(const char* name, const Period& typed, const QString& message, const QString& box, int selStart,
    int selLength)
{
    return { name, Kind::Ordinary, typed, message, box, selStart, selLength };
}

// Leaves the end of the period empty, as a construction declaration covers a single month and has
// no boxes for it.
CheckCase Con(const char* name, const QString& month, const QString& year, const QString& message,
    const QString& box, int selStart, int selLength)
{
    return { name, Kind::Construction, { month, year, {}, {} }, message, box, selStart, selLength };
}

// Checks run in a fixed order and the first failure ends them. An empty or blank box comes first.
// A month is then checked for length before value, so "1" is too short and "00" is wrong; a year
// is checked for digits before length, so "2x" is not a number and "202" is too short. For
// ordinary declarations the years must agree, and the months must be equal or span a quarter: 01
// to 03 passes, 02 to 04 fails at the start, 01 to 02 at the end.
class StartFormPeriodCheck : public StartFormTest, public ::testing::WithParamInterface<CheckCase>
{
};

// A failing check shows its one message, focuses its box with the selection of the rule and
// leaves the window in its period entry; nothing is looked up.
TEST_P(StartFormPeriodCheck, ShowsTheMessageAndFocusesTheBox)
{
    const CheckCase& c = GetParam();
    // A value that no lookup here would produce, so the check at the end shows that a refused
    // period leaves the identity alone.
    Vars::DeclId = 42;
    Confirm(c.kind, false, c.period);

    // Exactly one box, even where the input breaks several rules. Months 03 and 04 are wrong as
    // both start and end of a quarter, yet only the start is reported.
    ASSERT_EQ(rec.boxes.size(), 1u);
    EXPECT_EQ(rec.boxes[0].text, c.message);
    EXPECT_EQ(rec.boxes[0].style, MsgStyle::OkOnly);
    EXPECT_EQ(rec.boxes[0].title, u"Ξ.Ε.Λ."_s);
    ExpectStillInPeriodEntry();
    // Needed although the helper has just looked at the same pointer: its fatal check returns from
    // the helper alone, and the boxes are read from the window next.
    ASSERT_FALSE(form.isNull());
    EXPECT_EQ(QApplication::focusWidget(), Box(c.box));
    EXPECT_EQ(Box(c.box)->SelStart(), c.selStart);
    EXPECT_EQ(Box(c.box)->SelLength(), c.selLength);
    EXPECT_EQ(Vars::DeclId, 42);
    // The period reaches Vars only when a header window opens; the lookup tests below expect it
    // there, joined as month and year.
    EXPECT_TRUE(Vars::PeriodFrom.isEmpty());
}

// Focus alone leaves the cursor where typing left it (the end of the text); select 2 and
// select 4 select from the start, at most the whole text.
INSTANTIATE_TEST_SUITE_P(Ordinary, StartFormPeriodCheck,
    ::testing::Values(Ord("c1_empty", { {}, u"2002"_s, u"03"_s, u"2002"_s }, kMonth1Empty, u"Month1"_s, 0, 0),
        Ord("c1_blanks", { u"  "_s, u"2002"_s, u"03"_s, u"2002"_s }, kMonth1Empty, u"Month1"_s, 2, 0),
        Ord("c2_one_character", { u"1"_s, u"2002"_s, u"03"_s, u"2002"_s }, kMonth1Short, u"Month1"_s, 0, 1),
        Ord("c3_month_00", { u"00"_s, u"2002"_s, u"03"_s, u"2002"_s }, kMonth1Wrong, u"Month1"_s, 0, 2),
        Ord("c3_month_13", { u"13"_s, u"2002"_s, u"03"_s, u"2002"_s }, kMonth1Wrong, u"Month1"_s, 0, 2),
        Ord("c3_not_a_number", { u"1α"_s, u"2002"_s, u"03"_s, u"2002"_s }, kMonth1Wrong, u"Month1"_s, 0, 2),
        // A month or a year holds digits alone: no sign, exponent, comma or blank.
        Ord("c3_sign_before", { u"+1"_s, u"2002"_s, u"03"_s, u"2002"_s }, kMonth1Wrong, u"Month1"_s, 0, 2),
        Ord("c3_sign_after", { u"1-"_s, u"2002"_s, u"03"_s, u"2002"_s }, kMonth1Wrong, u"Month1"_s, 0, 2),
        Ord("c3_blank_before", { u" 1"_s, u"2002"_s, u" 1"_s, u"2002"_s }, kMonth1Wrong, u"Month1"_s, 0, 2),
        Ord("c5_exponent", { u"01"_s, u"2E03"_s, u"03"_s, u"2002"_s }, kYear1NotNumber, u"Year1"_s, 0, 4),
        Ord("c5_decimal_comma", { u"01"_s, u"20,2"_s, u"03"_s, u"2002"_s }, kYear1NotNumber, u"Year1"_s, 0,
            4),
        Ord("c9_sign_after", { u"01"_s, u"2002"_s, u"1+"_s, u"2002"_s }, kMonth2Wrong, u"Month2"_s, 0, 2),
        Ord("c11_exponent", { u"01"_s, u"2002"_s, u"03"_s, u"2E03"_s }, kYear2NotNumber, u"Year2"_s, 0, 4),
        Ord("c4_empty", { u"01"_s, {}, u"03"_s, u"2002"_s }, kYear1Empty, u"Year1"_s, 0, 0),
        Ord("c4_blanks", { u"01"_s, u"   "_s, u"03"_s, u"2002"_s }, kYear1Empty, u"Year1"_s, 3, 0),
        Ord("c5_not_a_number", { u"01"_s, u"20Ο2"_s, u"03"_s, u"2002"_s }, kYear1NotNumber, u"Year1"_s, 0, 4),
        Ord("c5_before_length", { u"01"_s, u"2x"_s, u"03"_s, u"2002"_s }, kYear1NotNumber, u"Year1"_s, 0, 2),
        Ord("c6_three_digits", { u"01"_s, u"202"_s, u"03"_s, u"2002"_s }, kYear1Short, u"Year1"_s, 0, 3),
        Ord("c7_empty", { u"01"_s, u"2002"_s, {}, u"2002"_s }, kMonth2Empty, u"Month2"_s, 0, 0),
        Ord("c8_one_character", { u"01"_s, u"2002"_s, u"3"_s, u"2002"_s }, kMonth2Short, u"Month2"_s, 0, 1),
        Ord("c9_month_00", { u"01"_s, u"2002"_s, u"00"_s, u"2002"_s }, kMonth2Wrong, u"Month2"_s, 0, 2),
        Ord("c9_month_13", { u"01"_s, u"2002"_s, u"13"_s, u"2002"_s }, kMonth2Wrong, u"Month2"_s, 0, 2),
        Ord("c10_empty", { u"01"_s, u"2002"_s, u"03"_s, {} }, kYear2Empty, u"Year2"_s, 0, 0),
        Ord("c11_not_a_number", { u"01"_s, u"2002"_s, u"03"_s, u"2OO2"_s }, kYear2NotNumber, u"Year2"_s, 0,
            4),
        Ord("c12_three_digits", { u"01"_s, u"2002"_s, u"03"_s, u"200"_s }, kYear2Short, u"Year2"_s, 0, 3),
        Ord("c13_other_year", { u"12"_s, u"2002"_s, u"12"_s, u"2003"_s }, kYearsDiffer, u"Year2"_s, 0, 4),
        Ord("c14_quarter_from_02", { u"02"_s, u"2002"_s, u"04"_s, u"2002"_s }, kStartNotQuarter, u"Month1"_s,
            0, 2),
        Ord("c14_before_c15", { u"03"_s, u"2002"_s, u"04"_s, u"2002"_s }, kStartNotQuarter, u"Month1"_s, 0,
            2),
        Ord("c15_two_months", { u"01"_s, u"2002"_s, u"02"_s, u"2002"_s }, kEndNotQuarter, u"Month2"_s, 0, 2),
        Ord("c15_backwards", { u"04"_s, u"2002"_s, u"01"_s, u"2002"_s }, kEndNotQuarter, u"Month2"_s, 0, 2),
        Ord("c15_four_months", { u"07"_s, u"2002"_s, u"10"_s, u"2002"_s }, kEndNotQuarter, u"Month2"_s, 0,
            2)),
    CaseName<CheckCase>);

// The month rules are the ordinary ones, applied to ConMonth. There is no end of period, so the
// rules on equal years and quarters have no cases here. The full-width "２００２" must be refused
// although Unicode counts its characters as digits, so a check built on QChar::isDigit alone would
// let it through. For "x" the selection asks for four characters and gets the one there is.
INSTANTIATE_TEST_SUITE_P(Construction, StartFormPeriodCheck,
    ::testing::Values(Con("c1_empty", {}, u"2002"_s, kMonth1Empty, u"ConMonth"_s, 0, 0),
        Con("c1_blanks", u" "_s, u"2002"_s, kMonth1Empty, u"ConMonth"_s, 1, 0),
        Con("c2_one_character", u"5"_s, u"2002"_s, kMonth1Short, u"ConMonth"_s, 0, 1),
        Con("c3_month_00", u"00"_s, u"2002"_s, kMonth1Wrong, u"ConMonth"_s, 0, 2),
        Con("c3_month_13", u"13"_s, u"2002"_s, kMonth1Wrong, u"ConMonth"_s, 0, 2),
        Con("c3_not_a_number", u"ab"_s, u"2002"_s, kMonth1Wrong, u"ConMonth"_s, 0, 2),
        Con("c3_sign_before", u"+5"_s, u"2002"_s, kMonth1Wrong, u"ConMonth"_s, 0, 2),
        Con("c5_exponent", u"05"_s, u"2E03"_s, kConYearNotNumber, u"ConYear"_s, 0, 4),
        Con("c5_sign_after", u"05"_s, u"200-"_s, kConYearNotNumber, u"ConYear"_s, 0, 4),
        Con("c4_empty", u"05"_s, {}, kConYearEmpty, u"ConYear"_s, 0, 0),
        Con("c5_not_a_number", u"05"_s, u"２００２"_s, kConYearNotNumber, u"ConYear"_s, 0, 4),
        Con("c5_before_length", u"05"_s, u"x"_s, kConYearNotNumber, u"ConYear"_s, 0, 1),
        Con("c6_three_digits", u"05"_s, u"202"_s, kYear1Short, u"ConYear"_s, 0, 3)),
    CaseName<CheckCase>);

// ---------------------------------------------------------------------------------------------
// Lookup of the declaration of a period

struct LookupCase
{
    // The rows put into the database, the period the user confirms and the identity expected in
    // Vars. The stored rows may belong to either kind, whichever kind is typed.
    const char* name;
    std::vector<StoredHead> stored;
    Kind kind;
    Period typed;
    // A short reaches 32767, which is also the largest identity a declaration may get.
    short declId;
};

void PrintTo(const LookupCase& c, std::ostream* os)
{
    *os << c.name;
}

// A class of its own, because a parameterised fixture is tied to one type of case. It still
// inherits SetUp, so the window is loaded before a case stores its rows.
class StartFormLookup : public StartFormTest, public ::testing::WithParamInterface<LookupCase>
{
};

// Without the copy: the stored declaration of exactly the typed period opens, else the
// largest identity of the kind plus one is reserved; nothing is written either way.
TEST_P(StartFormLookup, OpensTheFoundOrTheNextIdentity)
{
    const LookupCase& c = GetParam();
    for (const StoredHead& head : c.stored)
        Store(head);
    // Marker values: the period's end must survive a construction lookup, and the previous
    // identity must survive any lookup without the copy.
    Vars::PeriodTo = u"999999"_s;
    Vars::PrevDeclId = 77;
    Confirm(c.kind, false, c.typed);

    // Prints the text of an unexpected box, which usually tells more than the failed comparison.
    EXPECT_TRUE(rec.boxes.empty()) << rec.lastText().toStdString();
    ExpectHeaderWindow(c.kind);
    EXPECT_EQ(Vars::DeclId, c.declId);
    EXPECT_FALSE(Vars::WithPrevious);
    EXPECT_EQ(Vars::PrevDeclId, 77);
    // Month and year are joined without a separator, so 01 and 2002 give "012002".
    EXPECT_EQ(Vars::PeriodFrom, c.typed.month1 + c.typed.year1);
    // A construction declaration leaves the end of the period as it was.
    EXPECT_EQ(Vars::PeriodTo, c.kind == Kind::Ordinary ? c.typed.month2 + c.typed.year2 : u"999999"_s);
    // Counts the rows of both tables together, so a head written to either one, even the wrong
    // one, would raise the sum.
    EXPECT_EQ(TestFolder::Scalar(u"SELECT count(*) FROM XEL_EMPLOYERS"_s).toInt()
            + TestFolder::Scalar(u"SELECT count(*) FROM XEL_CON_EMPLOYERS"_s).toInt(),
        static_cast<int>(c.stored.size()));
}

// Whole quarters beside single months, whose start and end are the same. kQ1 and kJan begin in the
// same month, so only the end tells them apart for the ordinary kind. Used for the construction
// kind, a period counts by its first month and year alone.
const Period kQ1 = { u"01"_s, u"2002"_s, u"03"_s, u"2002"_s };
const Period kJan = { u"01"_s, u"2002"_s, u"01"_s, u"2002"_s };
const Period kMay = { u"05"_s, u"2002"_s, u"05"_s, u"2002"_s };
const Period kQ2 = { u"04"_s, u"2002"_s, u"06"_s, u"2002"_s };
const Period kQ4 = { u"10"_s, u"2002"_s, u"12"_s, u"2002"_s };

// The next identity comes from the largest one and not from the number of rows or the first gap:
// with 3 and 9 stored the new one is 10. A match needs both start and end, so a stored 01 to 03
// does not answer for 01 to 01 and a new identity is given. At the upper edge 32766 still allows
// 32767.
INSTANTIATE_TEST_SUITE_P(Periods, StartFormLookup,
    ::testing::Values(LookupCase { "first_ordinary_is_1", {}, Kind::Ordinary, kQ1, 1 },
        LookupCase { "quarter_found", { { Kind::Ordinary, 4, kQ1 }, { Kind::Ordinary, 9, kMay } },
            Kind::Ordinary, kQ1, 4 },
        LookupCase { "single_month_found", { { Kind::Ordinary, 4, kQ1 }, { Kind::Ordinary, 9, kMay } },
            Kind::Ordinary, kMay, 9 },
        LookupCase { "new_is_largest_plus_1",
            { { Kind::Ordinary, 3, { u"04"_s, u"2002"_s, u"06"_s, u"2002"_s } },
                { Kind::Ordinary, 9, kMay } },
            Kind::Ordinary, kQ1, 10 },
        LookupCase { "fourth_quarter", { { Kind::Ordinary, 2, kQ1 } }, Kind::Ordinary, kQ4, 3 },
        LookupCase { "month_is_not_its_quarter", { { Kind::Ordinary, 5, kQ1 } }, Kind::Ordinary, kJan, 6 },
        LookupCase { "quarter_is_not_its_month", { { Kind::Ordinary, 6, kJan } }, Kind::Ordinary, kQ1, 7 },
        LookupCase { "month_and_quarter_both_stored",
            { { Kind::Ordinary, 5, kQ1 }, { Kind::Ordinary, 6, kJan } }, Kind::Ordinary, kJan, 6 },
        // Periods are compared as texts: a stored " 1" is not the typed "01" (a typed " 1" is
        // refused by the checks, c3_blank_before).
        LookupCase { "stored_month_differs",
            { { Kind::Ordinary, 4, { u" 1"_s, u"2002"_s, u"03"_s, u"2002"_s } } }, Kind::Ordinary, kQ1, 5 },
        LookupCase { "stored_text_differs",
            { { Kind::Ordinary, 4, { u"01"_s, u"2002"_s, u"03"_s, u"2002 "_s } } }, Kind::Ordinary, kQ1, 5 },
        LookupCase { "other_year", { { Kind::Ordinary, 4, { u"01"_s, u"2003"_s, u"03"_s, u"2003"_s } } },
            Kind::Ordinary, kQ1, 5 },
        // Each kind counts its own identities and finds its own periods.
        LookupCase {
            "ordinary_ignores_construction", { { Kind::Construction, 50, kJan } }, Kind::Ordinary, kJan, 1 },
        LookupCase { "first_construction_is_1", {}, Kind::Construction, kMay, 1 },
        LookupCase { "construction_found",
            { { Kind::Construction, 2, kMay }, { Kind::Construction, 8, kJan } }, Kind::Construction, kMay,
            2 },
        LookupCase { "construction_new_is_largest_plus_1",
            { { Kind::Construction, 2, kMay }, { Kind::Construction, 8, kJan } }, Kind::Construction,
            { u"07"_s, u"2002"_s, {}, {} }, 9 },
        LookupCase {
            "construction_ignores_ordinary", { { Kind::Ordinary, 30, kMay } }, Kind::Construction, kMay, 1 },
        LookupCase {
            "largest_identity_boundary", { { Kind::Ordinary, 32766, kMay } }, Kind::Ordinary, kQ1, 32767 },
        // A largest identity of 0 counts as no declaration yet.
        LookupCase { "largest_identity_0", { { Kind::Ordinary, 0, kMay } }, Kind::Ordinary, kQ1, 1 }),
    CaseName<LookupCase>);

// ---------------------------------------------------------------------------------------------
// A new declaration from the previous one

struct CopyCase
{
    // What is expected after a request for the copy. The fields withPrevious, prevDeclId and
    // declId hold the values left in Vars, not input.
    const char* name;
    std::vector<StoredHead> stored;
    Kind kind;
    Period typed;
    QString message; // empty: none
    // The request itself is made in every case of this suite. This tells whether it still stands
    // after the lookup, which it does only when there is a declaration to copy from.
    bool withPrevious;
    short prevDeclId;
    short declId;
};

void PrintTo(const CopyCase& c, std::ostream* os)
{
    *os << c.name;
}

// Separate from StartFormLookup because the request for the copy adds outcomes with a message that
// still open a header window.
class StartFormCopyLookup : public StartFormTest, public ::testing::WithParamInterface<CopyCase>
{
};

// Three outcomes are possible. If the period is already stored, that declaration opens with a
// message and without the copy. If the kind has no declaration yet, a message says so and an empty
// one starts. Otherwise the largest identity becomes the previous one and the next number the new
// one.
TEST_P(StartFormCopyLookup, FindsThePreviousDeclaration)
{
    const CopyCase& c = GetParam();
    for (const StoredHead& head : c.stored)
        Store(head);
    // Remains 77 wherever nothing is copied, which shows that the previous identity is set only
    // together with a real copy.
    Vars::PrevDeclId = 77;
    Confirm(c.kind, true, c.typed);

    if (c.message.isEmpty()) {
        EXPECT_TRUE(rec.boxes.empty()) << rec.lastText().toStdString();
    } else {
        // Fatal, so that boxes[0] exists for the comparisons below. Only this first box is
        // compared; the number of boxes is not limited here.
        ASSERT_FALSE(rec.boxes.empty());
        EXPECT_EQ(rec.boxes[0].text, c.message);
        EXPECT_EQ(rec.boxes[0].style, MsgStyle::OkOnly);
        EXPECT_EQ(rec.boxes[0].title, u"Ξ.Ε.Λ."_s);
    }
    // Expected in the cases with a message too: here the message informs the user and does not
    // stop the declaration from opening.
    ExpectHeaderWindow(c.kind);
    EXPECT_EQ(Vars::WithPrevious, c.withPrevious);
    EXPECT_EQ(Vars::PrevDeclId, c.prevDeclId);
    EXPECT_EQ(Vars::DeclId, c.declId);
    EXPECT_EQ(Vars::PeriodFrom, c.typed.month1 + c.typed.year1);
}

// Copying from identities 5 and 2 takes 5 and creates 6, whatever the order of the rows. With the
// period found at 4 beside a larger 9, identity 4 opens, the request is cleared and 77 remains. A
// construction head with identity 12 does not help an ordinary request, which starts at 1 with the
// message that no previous declaration exists.
INSTANTIATE_TEST_SUITE_P(Previous, StartFormCopyLookup,
    ::testing::Values(
        // The previous declaration is the largest identity, even when its period is later.
        CopyCase { "largest_identity_even_if_later",
            { { Kind::Ordinary, 2, kQ1 }, { Kind::Ordinary, 3, kQ4 } }, Kind::Ordinary, kQ2, {}, true, 3, 4 },
        CopyCase { "found_period_opens_without_copy",
            { { Kind::Ordinary, 4, kQ1 }, { Kind::Ordinary, 9, kQ2 } }, Kind::Ordinary, kQ1, kFound, false,
            77, 4 },
        CopyCase { "no_declaration_of_kind", { { Kind::Construction, 12, kQ1 } }, Kind::Ordinary, kQ1,
            kNoPrevious, false, 77, 1 },
        CopyCase { "construction_largest_identity",
            { { Kind::Construction, 5, { u"08"_s, u"2002"_s, {}, {} } }, { Kind::Construction, 2, kJan } },
            Kind::Construction, { u"03"_s, u"2002"_s, {}, {} }, {}, true, 5, 6 },
        CopyCase { "construction_found", { { Kind::Construction, 5, kMay }, { Kind::Construction, 8, kJan } },
            Kind::Construction, kMay, kFound, false, 77, 5 },
        CopyCase { "no_construction_declaration", { { Kind::Ordinary, 4, kMay } }, Kind::Construction, kMay,
            kNoPrevious, false, 77, 1 },
        CopyCase { "largest_identity_boundary", { { Kind::Ordinary, 32766, kQ1 } }, Kind::Ordinary, kQ2, {},
            true, 32766, 32767 },
        CopyCase { "largest_identity_0", { { Kind::Construction, 0, kJan } }, Kind::Construction, kMay,
            kNoPrevious, false, 77, 1 }),
    CaseName<CopyCase>);

// ---------------------------------------------------------------------------------------------
// Identities that cannot be used and failing lookups

struct RefusedCase
{
    // The stored rows and statements prepare the trouble, and message is the full text of the
    // single box expected.
    const char* name;
    std::vector<StoredHead> stored;
    std::vector<QString> statements; // run before "ΟΚ"
    Kind kind;
    bool withPrevious;
    Period typed;
    QString message;
};

void PrintTo(const RefusedCase& c, std::ostream* os)
{
    *os << c.name;
}

// Here the message does stop the declaration, unlike in the copy suite, so the body expects the
// start window to remain.
class StartFormRefusedLookup : public StartFormTest, public ::testing::WithParamInterface<RefusedCase>
{
};

// One message, and the window stays in its period entry with the shared state untouched:
// no declaration opens under a wrong or repeated identity.
TEST_P(StartFormRefusedLookup, ShowsOneMessageAndOpensNothing)
{
    const RefusedCase& c = GetParam();
    for (const StoredHead& head : c.stored)
        Store(head);
    // Run when the window is already loaded and the database open, so a dropped table is first met
    // by the lookup and not during start-up.
    for (const QString& sql : c.statements)
        TestFolder::Exec(sql);
    // Two different markers, so a mix-up of the current and the previous identity would show as
    // well as a change.
    Vars::DeclId = 11;
    Vars::PrevDeclId = 12;
    Confirm(c.kind, c.withPrevious, c.typed);

    // Compares the complete list of texts, so a second box would fail the case as surely as a
    // wrong one.
    ASSERT_EQ(rec.texts(), std::vector<QString> { c.message });
    EXPECT_EQ(rec.boxes[0].style, MsgStyle::OkOnly);
    EXPECT_EQ(rec.boxes[0].title, u"Ξ.Ε.Λ."_s);
    ExpectStillInPeriodEntry();
    EXPECT_EQ(Vars::DeclId, 11);
    EXPECT_EQ(Vars::PrevDeclId, 12);
    // The request stays as the kind button set it. In the copy suite it is cleared when there is
    // nothing to copy; a refused lookup must not do so.
    EXPECT_EQ(Vars::WithPrevious, c.withPrevious);
    EXPECT_TRUE(Vars::PeriodFrom.isEmpty());

    // The window still works: "Άκυρο" goes back to the start buttons.
    Click(u"CancelCmd"_s);
    EXPECT_TRUE(Button(u"Command1"_s)->isVisible());
}

// With 32767 stored, one more would be 32768, which a short cannot hold, so the limit message
// appears with or without the copy. Identities outside 1 to 32767 are refused when they belong to
// the typed period. As the largest identity, 40000 and -3 are refused too, while 0 counts as no
// declaration, as the lookup tables above show.
INSTANTIATE_TEST_SUITE_P(Identities, StartFormRefusedLookup,
    ::testing::Values(RefusedCase { "largest_is_32767", { { Kind::Ordinary, 32767, kJan } }, {},
                          Kind::Ordinary, false, kQ1, kIdentityLimit },
        RefusedCase { "largest_is_32767_with_copy", { { Kind::Ordinary, 32767, kJan } }, {}, Kind::Ordinary,
            true, kQ1, kIdentityLimit },
        RefusedCase { "construction_largest_is_32767", { { Kind::Construction, 32767, kJan } }, {},
            Kind::Construction, false, kMay, kIdentityLimit },
        RefusedCase { "construction_largest_is_32767_with_copy", { { Kind::Construction, 32767, kJan } }, {},
            Kind::Construction, true, kMay, kIdentityLimit },
        RefusedCase { "found_id_above_32767", { { Kind::Ordinary, 40000, kQ1 } }, {}, Kind::Ordinary, false,
            kQ1, LookupFailure(0, InvalidIdentity(40000)) },
        RefusedCase { "found_id_above_32767_with_copy", { { Kind::Ordinary, 40000, kQ1 } }, {},
            Kind::Ordinary, true, kQ1, LookupFailure(0, InvalidIdentity(40000)) },
        RefusedCase { "found_id_0", { { Kind::Construction, 0, kMay } }, {}, Kind::Construction, false, kMay,
            LookupFailure(0, InvalidIdentity(0)) },
        RefusedCase { "found_id_negative", { { Kind::Ordinary, -3, kQ1 } }, {}, Kind::Ordinary, false, kQ1,
            LookupFailure(0, InvalidIdentity(-3)) },
        RefusedCase { "largest_negative", { { Kind::Ordinary, -3, kJan } }, {}, Kind::Ordinary, false, kQ1,
            LookupFailure(0, InvalidIdentity(-3)) },
        RefusedCase { "largest_negative_with_copy", { { Kind::Ordinary, -3, kJan } }, {}, Kind::Ordinary,
            true, kQ1, LookupFailure(0, InvalidIdentity(-3)) },
        RefusedCase { "largest_above_32767", { { Kind::Construction, 40000, kJan } }, {}, Kind::Construction,
            false, kMay, LookupFailure(0, InvalidIdentity(40000)) },
        RefusedCase { "largest_above_32767_with_copy", { { Kind::Construction, 40000, kJan } }, {},
            Kind::Construction, true, kMay, LookupFailure(0, InvalidIdentity(40000)) }),
    CaseName<RefusedCase>);

// Errors raised by the database itself, whose number and text must reach the user inside the
// lookup message. A missing table gives 1 with the table's name, and the word "abc" in place of an
// identity gives 20, both when it belongs to the typed period and when it is read as the largest.
INSTANTIATE_TEST_SUITE_P(Failures, StartFormRefusedLookup,
    ::testing::Values(
        RefusedCase { "ordinary_table_missing", {}, { u"DROP TABLE XEL_EMPLOYERS"_s }, Kind::Ordinary, false,
            kQ1, LookupFailure(1, u"Λείπει πίνακας από τη βάση δεδομένων (no such table: XEL_EMPLOYERS)"_s) },
        RefusedCase { "construction_table_missing_with_copy", {}, { u"DROP TABLE XEL_CON_EMPLOYERS"_s },
            Kind::Construction, true, kMay,
            LookupFailure(1, u"Λείπει πίνακας από τη βάση δεδομένων (no such table: XEL_CON_EMPLOYERS)"_s) },
        // An identity stored as a word cannot be read as a number.
        RefusedCase { "found_id_not_a_number", { { Kind::Ordinary, u"abc"_s, kQ1 } }, {}, Kind::Ordinary,
            false, kQ1, LookupFailure(20, u"datatype mismatch"_s) },
        RefusedCase { "largest_id_not_a_number_with_copy", { { Kind::Construction, u"abc"_s, kJan } }, {},
            Kind::Construction, true, kMay, LookupFailure(20, u"datatype mismatch"_s) }),
    CaseName<RefusedCase>);

} // namespace
