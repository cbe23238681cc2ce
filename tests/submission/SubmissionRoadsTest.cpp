// The roads of "Δημιουργία αρχείου" through the real header windows and the folder dialog.

#include "submission/SubmissionTestSupport.h"

#include <QFileInfo>
#include <cerrno>
#include <sys/mount.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// The boxes are compared with this text as a whole, so the \r\n and the spacing count as much as
// the words.
const QString kDateMessage
    = u"ΠΡΟΣΟΧΗ!! Για να γίνει η δημιουργία του αρχείου πρέπει να έχετε συμπληρώσει\r\nτο πεδίο 'ΗΜ/ΝΙΑ "
      u"ΥΠΟΒΟΛΗΣ ΔΗΛΩΣΕΩΣ' τις φόρμας."_s;

/// A small tmpfs mounted on a sub-folder for the life of the object, where the machine lets
/// the tests mount one (as root).
class Tmpfs
{
public:
    // mkpath comes first because a mount needs an existing target. A refused mount throws nothing:
    // the folder is then a plain one on the disk below, so the caller must ask mounted() before
    // relying on the size limit or on MakeReadOnly().
    Tmpfs(const QString& path, const char* options)
        : m_path(QFile::encodeName(path))
    {
        QDir().mkpath(path);
        m_mounted = ::mount("tmpfs", m_path.constData(), "tmpfs", 0, options) == 0;
    }
    ~Tmpfs()
    {
        // Unmounts only what this object mounted. MNT_DETACH takes the folder out of the tree even
        // if something still holds a file open on it, where a plain unmount would fail as busy.
        if (m_mounted)
            ::umount2(m_path.constData(), MNT_DETACH);
    }
    bool mounted() const { return m_mounted; }
    // A remount keeps the contents, so files that the test needs there must be written before this
    // call. Unlike permission bits, a read-only mount also stops root.
    bool MakeReadOnly()
    {
        return ::mount(nullptr, m_path.constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    }

private:
    // Kept as encoded bytes because mount and umount2 take a char pointer, and the destructor
    // needs the same path again.
    QByteArray m_path;
    bool m_mounted = false;
};

// WriteOnly truncates, so a second call on the same path resets the file. The bytes reach the disk
// when f closes at the end of the scope. A failed ASSERT leaves only this helper; the calling test
// goes on with the failure recorded.
void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

class SubmissionRoadsTest : public SubmissionFixture
{
protected:
    /// Opens the header window of a stored declaration 1 of the kind and presses
    /// "Δημιουργία αρχείου".
    void ClickCreateFile(Kind kind) { ClickCreateFile(OpenDeclaration(kind)); }
    // Takes a window that is already open, for tests that must install handlers between the load
    // and the click. The asserts return from here only, so a null form or a disabled button shows
    // up in the caller as further failed expectations.
    void ClickCreateFile(HeaderForm* form)
    {
        ASSERT_NE(form, nullptr);
        ASSERT_TRUE(Button(form, u"CreateFile"_s)->isEnabled());
        Click(form, u"CreateFile"_s);
    }
    // The head of declaration 1 must have been inserted before. An ordinary declaration is opened
    // with two period values, a construction one with a single value.
    HeaderForm* OpenDeclaration(Kind kind)
    {
        return kind == Kind::Ordinary ? OpenHeader(kind, 1, u"012002"_s, u"032002"_s)
                                      : OpenHeader(kind, 1, u"022003"_s);
    }

    /// The files of the program's folder other than the database.
    QStringList Written(const QString& sub = QString()) const
    {
        QStringList names = FolderEntries(sub.isEmpty() ? folder.path() : Out({}, sub));
        names.removeAll(u"XelDb.conf"_s);
        names.removeAll(u"XelDb.mdb"_s);
        return names;
    }
};

TEST_F(SubmissionRoadsTest, MissingSubmissionDateStopsBeforeTheDialog)
{
    for (const Kind kind : { Kind::Ordinary, Kind::Construction }) {
        SCOPED_TRACE(kind == Kind::Ordinary ? "ordinary" : "construction");
        // Both passes use declaration number 1 in the same database, so the heads of the previous
        // pass have to go first.
        TestFolder::Exec(u"DELETE FROM XEL_EMPLOYERS"_s);
        TestFolder::Exec(u"DELETE FROM XEL_CON_EMPLOYERS"_s);
        InsertHead(kind, 1, u""_s);
        InsertBulkRows(kind, 1, 3);
        // "ΟΚ" is armed although no dialog is expected: if one did open, it would be accepted and
        // the run would show up in dialogShown and in Written().
        AnswerDialog(DialogAnswer::Ok);
        dialogShown = 0;
        rec.clear();
        std::vector<bool> busyAtBox;
        // This handler has to fill rec.boxes itself, since the checks below read the boxes from
        // there. It also samples the pointer at the moment of the box, which cannot be seen once
        // the click has returned.
        SetMsgBoxHandler([&](const QString& text, MsgStyle style, const QString& title) {
            rec.boxes.push_back({ text, style, title });
            busyAtBox.push_back(IsBusyPointer());
            return MsgAnswer::Ok;
        });
        ClickCreateFile(kind);
        ASSERT_EQ(rec.boxes.size(), 1u);
        EXPECT_EQ(rec.boxes[0].text, kDateMessage);
        EXPECT_EQ(rec.boxes[0].title, kWriterTitle);
        EXPECT_EQ(rec.boxes[0].style, MsgStyle::OkOnly);
        EXPECT_EQ(busyAtBox, std::vector<bool> { true }) << "the message shows while the pointer is busy";
        EXPECT_EQ(dialogShown, 0);
        EXPECT_FALSE(IsBusyPointer());
        EXPECT_TRUE(Written().isEmpty());
        TestFolder::CloseAllWindows();
    }
}

TEST_F(SubmissionRoadsTest, SubmissionDateOfBlanksIsMissing)
{
    // Blanks are not an empty string, so this fails if the check merely compares the stored date
    // with "".
    InsertHead(Kind::Ordinary, 1, u"   "_s);
    AnswerDialog(DialogAnswer::Ok);
    ClickCreateFile(Kind::Ordinary);
    EXPECT_EQ(rec.texts(), std::vector<QString> { kDateMessage });
    EXPECT_EQ(dialogShown, 0);
}

TEST_F(SubmissionRoadsTest, MissingHeadIsAFailureWithoutDescription)
{
    InsertHead(Kind::Construction, 1);
    HeaderForm* form = OpenHeader(Kind::Construction, 1, u"022003"_s);
    ASSERT_NE(form, nullptr);
    // The head has to exist while the window opens and be gone at the click. The expected failure
    // shows that the run reads the head from the database again and does not rely on what the
    // window loaded.
    TestFolder::Exec(u"DELETE FROM XEL_CON_EMPLOYERS"_s);
    AnswerDialog(DialogAnswer::Ok);
    Click(form, u"CreateFile"_s);
    ASSERT_EQ(rec.boxes.size(), 1u);
    EXPECT_EQ(rec.boxes[0].text, WriterFailureText(0, QString()));
    // Pins the empty description: nothing may follow the label, not even a default text.
    EXPECT_TRUE(rec.boxes[0].text.endsWith(u"Περιγραφή λάθους: "_s));
    EXPECT_EQ(rec.boxes[0].title, kWriterTitle);
    EXPECT_EQ(dialogShown, 0);
    EXPECT_FALSE(IsBusyPointer());
    EXPECT_TRUE(Written().isEmpty());
}

TEST_F(SubmissionRoadsTest, CancelAndCloseBoxWriteNothing)
{
    InsertHead(Kind::Ordinary, 1);
    InsertBulkRows(Kind::Ordinary, 1, 2);
    for (const DialogAnswer answer : { DialogAnswer::Cancel, DialogAnswer::CloseBox }) {
        SCOPED_TRACE(answer == DialogAnswer::Cancel ? "cancel" : "close box");
        // A non-empty start value is needed, as otherwise the check for an empty result below
        // would pass even if nobody touched the variable.
        Vars::DialogResult = u"/somewhere"_s; // the writer empties it before the dialog
        dialogShown = 0;
        AnswerDialog(answer);
        ClickCreateFile(Kind::Ordinary);
        EXPECT_EQ(dialogShown, 1);
        // rec is not cleared between the two passes, so a box from either one fails here.
        EXPECT_TRUE(rec.boxes.empty());
        EXPECT_EQ(Vars::DialogResult, QString());
        EXPECT_FALSE(IsBusyPointer());
        EXPECT_TRUE(Written().isEmpty());
        TestFolder::CloseAllWindows();
    }
}

// "ΟΚ" without touching the lists writes into the program's folder; the pointer is normal
// while the dialog is open and busy from "ΟΚ" until the end of the run.
TEST_F(SubmissionRoadsTest, OkWritesIntoTheProgramsFolder)
{
    for (const Kind kind : { Kind::Ordinary, Kind::Construction }) {
        SCOPED_TRACE(kind == Kind::Ordinary ? "ordinary" : "construction");
        TestFolder::Exec(u"DELETE FROM XEL_EMPLOYERS"_s);
        TestFolder::Exec(u"DELETE FROM XEL_CON_EMPLOYERS"_s);
        InsertHead(kind, 1);
        InsertBulkRows(kind, 1, 2);
        AnswerDialog(DialogAnswer::Ok);
        HeaderForm* form = OpenDeclaration(kind); // its load leaves the pointer normal
        std::vector<bool> pointer;
        // Installed after the window has loaded and removed right after the click, so the list
        // holds the pointer changes of the run alone and the handler does not outlive the vector
        // it refers to.
        SetPointerHandler([&](bool busy) { pointer.push_back(busy); });
        std::vector<bool> busyAtBox;
        rec.clear();
        SetMsgBoxHandler([&](const QString& text, MsgStyle style, const QString& title) {
            rec.boxes.push_back({ text, style, title });
            busyAtBox.push_back(IsBusyPointer());
            return MsgAnswer::Ok;
        });
        ClickCreateFile(form);
        SetPointerHandler({});

        ASSERT_EQ(rec.boxes.size(), 1u);
        EXPECT_EQ(rec.boxes[0].text, SuccessText(folder.path()));
        EXPECT_EQ(rec.boxes[0].title, kWriterTitle);
        EXPECT_EQ(busyAtBox, std::vector<bool> { false }) << "the pointer is restored before the message";
        EXPECT_FALSE(busyWhileDialogOpen);
        // Busy for the run, normal when the dialog loads, busy from "ΟΚ", normal at the end.
        EXPECT_EQ(pointer, (std::vector<bool> { true, false, true, false }));
        const QString name = kind == Kind::Ordinary ? u"CSL01"_s : u"CSC01"_s;
        EXPECT_EQ(Written(), QStringList { name });
        // Two employees give six lines, and the one employee of
        // SecondRunReplacesItsFilesAndLeavesHigherOnes gives four: one line for each employee and
        // three around them.
        EXPECT_EQ(FileLines(Out({}, name)).size(), 6u);
        TestFolder::CloseAllWindows();
        // The next pass writes under another name, so this file would otherwise appear as an extra
        // entry in its Written().
        QFile::remove(Out({}, name));
    }
}

// A stored value that the file cannot hold, late in a long declaration: the failure box names
// the field and the row, and the chosen folder stays as it was (its older file untouched, no
// temporary file).
TEST_F(SubmissionRoadsTest, RefusedValueLeavesTheFolderAsItWas)
{
    const QByteArray earlier("an earlier submission file\r\n");
    for (const Kind kind : { Kind::Ordinary, Kind::Construction }) {
        SCOPED_TRACE(kind == Kind::Ordinary ? "ordinary" : "construction");
        const bool ordinary = kind == Kind::Ordinary;
        for (const char16_t* table :
            { u"XEL_EMPLOYERS", u"XEL_EMPLOYEES", u"XEL_CON_EMPLOYERS", u"XEL_CON_EMPLOYEES" })
            TestFolder::Exec(u"DELETE FROM "_s + QString::fromUtf16(table));
        InsertHead(kind, 1);
        InsertBulkRows(kind, 1, 3000);
        // February has no 31st day, so the text looks like a date but is not one. With row 2999 of
        // 3000 the bad value sits almost at the end, and its row number comes back in the message
        // as '000002999'.
        TestFolder::Exec(QStringLiteral("UPDATE %1 SET birth_date = '31/02/1970' WHERE row_num = 2999")
                             .arg(ordinary ? u"XEL_EMPLOYEES"_s : u"XEL_CON_EMPLOYEES"_s));
        const QString name = ordinary ? u"CSL01"_s : u"CSC01"_s;
        QDir().mkpath(Out({}, u"out"_s));
        WriteFile(Out(u"out"_s, name), earlier);
        AnswerDialog(DialogAnswer::Ok, u"out"_s);
        rec.clear();
        ClickCreateFile(kind);

        // The error number is 0 because the refusal comes from the data and not from the system.
        // The same field carries number 25 in the ordinary kind and 28 in the construction kind.
        EXPECT_EQ(rec.texts(),
            std::vector<QString> { WriterFailureText(0,
                (ordinary ? u"Η τιμή του πεδίου 'ΗΜ/ΝΙΑ ΓΕΝΝΗΣΗΣ (25)'"_s
                          : u"Η τιμή του πεδίου 'ΗΜ/ΝΙΑ ΓΕΝΝΗΣΗΣ (28)'"_s)
                    + u" του εργαζομένου με Α.Μ. '000002999' και επώνυμο 'ΕΠΩΝΥΜΟ' δεν είναι σωστή ημερομηνία."_s) });
        EXPECT_EQ(rec.boxes.at(0).title, kWriterTitle);
        EXPECT_EQ(Written(u"out"_s), QStringList { name });
        EXPECT_EQ(FileBytes(Out(u"out"_s, name)), earlier);
        EXPECT_FALSE(IsBusyPointer());
        TestFolder::CloseAllWindows();
        QFile::remove(Out(u"out"_s, name));
    }
}

// A second run into the same folder replaces the files of its names and leaves a file of a
// higher number from the earlier, longer run.
TEST_F(SubmissionRoadsTest, SecondRunReplacesItsFilesAndLeavesHigherOnes)
{
    InsertHead(Kind::Ordinary, 1);
    InsertBulkRows(Kind::Ordinary, 1, 4374);
    // One armed answer serves both runs of this test.
    AnswerDialog(DialogAnswer::Ok);
    ClickCreateFile(Kind::Ordinary);
    ASSERT_EQ(Written(), (QStringList { u"CSL01"_s, u"CSL02"_s }));
    // Kept to prove later that the second run left CSL02 byte for byte as it was, not merely
    // present.
    const QByteArray second = FileBytes(Out({}, u"CSL02"_s));

    // Leaves one employee, so the second run needs a single file.
    TestFolder::Exec(u"DELETE FROM XEL_EMPLOYEES WHERE row_num > 1"_s);
    TestFolder::CloseAllWindows();
    ClickCreateFile(Kind::Ordinary);
    EXPECT_EQ(Written(), (QStringList { u"CSL01"_s, u"CSL02"_s }));
    EXPECT_EQ(FileLines(Out({}, u"CSL01"_s)).size(), 4u);
    // The start of the line tells the runs apart: a run of one file gives 10101, while a run of
    // two files gives 10201, as FailedCommit expects.
    EXPECT_EQ(FileLines(Out({}, u"CSL01"_s)).front().left(10), QByteArray("10101CSL01"));
    EXPECT_EQ(FileBytes(Out({}, u"CSL02"_s)), second);
}

TEST_F(SubmissionRoadsTest, FolderThatCannotBeWrittenStaysAsItWas)
{
    const QString ro = Out({}, u"ro"_s);
    const QByteArray earlier("an earlier CSL01\r\n");
    Tmpfs mount(ro, "size=1m");
    int number = 0;
    QString description;
    if (mount.mounted()) {
        // Has to come before MakeReadOnly(), after which nothing can be created here.
        WriteFile(ro + u"/CSL01"_s, earlier);
        ASSERT_TRUE(mount.MakeReadOnly());
        number = EROFS;
        description = u"Ο δίσκος δεν επιτρέπει εγγραφή (Read-only file system)"_s;
    } else {
        // Without a mount of our own, a folder without write permission (not for root).
        ASSERT_NE(::geteuid(), 0u);
        WriteFile(ro + u"/CSL01"_s, earlier);
        // The folder can still be listed and its file read, which the checks below need, but no
        // entry can be created, renamed or removed in it.
        QFile::setPermissions(ro, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        number = EACCES;
        description = u"Δεν επιτρέπεται η πρόσβαση στο αρχείο ή στον κατάλογο (Permission denied)"_s;
    }
    InsertHead(Kind::Ordinary, 1);
    InsertBulkRows(Kind::Ordinary, 1, 3);
    AnswerDialog(DialogAnswer::Ok, u"ro"_s);
    ClickCreateFile(Kind::Ordinary);
    EXPECT_EQ(rec.texts(), std::vector<QString> { WriterFailureText(number, description) });
    EXPECT_EQ(Written(u"ro"_s), QStringList { u"CSL01"_s });
    EXPECT_EQ(FileBytes(ro + u"/CSL01"_s), earlier);
    EXPECT_FALSE(IsBusyPointer());
    // Gives back the write permission so that the folder's contents can be deleted again. On the
    // read-only mount the call changes nothing.
    QFile::setPermissions(ro, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// A disk that fills up during the run: the failure box, the earlier submission files as they
// were, no temporary file left.
TEST_F(SubmissionRoadsTest, FullDiskLeavesTheEarlierFiles)
{
    const QString usb = Out({}, u"usb"_s);
    Tmpfs mount(usb, "size=1m");
    const QByteArray earlier1("earlier CSL01\r\n");
    const QByteArray earlier2("earlier CSL02\r\n");
    QDir().mkpath(usb);
    // Written after the mount, so the earlier files lie on the small disk; written before it, they
    // would be hidden beneath.
    WriteFile(usb + u"/CSL01"_s, earlier1);
    WriteFile(usb + u"/CSL02"_s, earlier2);
    if (!mount.mounted()) {
        // No tmpfs here: the third write of the run finds the disk full.
        int writes = 0;
        SetFileFaultHook(
            [&](FileOp op, const QString&) { return op == FileOp::Write && ++writes == 3 ? ENOSPC : 0; });
    }
    InsertHead(Kind::Ordinary, 1);
    InsertBulkRows(Kind::Ordinary, 1, 4374); // 1.4 MB, more than the disk holds
    AnswerDialog(DialogAnswer::Ok, u"usb"_s);
    ClickCreateFile(Kind::Ordinary);
    EXPECT_EQ(rec.texts(),
        std::vector<QString> {
            WriterFailureText(ENOSPC, u"Ο δίσκος είναι γεμάτος (No space left on device)"_s) });
    EXPECT_EQ(Written(u"usb"_s), (QStringList { u"CSL01"_s, u"CSL02"_s }));
    EXPECT_EQ(FileBytes(usb + u"/CSL01"_s), earlier1);
    EXPECT_EQ(FileBytes(usb + u"/CSL02"_s), earlier2);
    EXPECT_FALSE(IsBusyPointer());
}

// The commit: a failed sync replaces nothing; a rename that fails after another succeeded
// names the files already replaced.
TEST_F(SubmissionRoadsTest, FailedCommit)
{
    InsertHead(Kind::Ordinary, 1);
    InsertBulkRows(Kind::Ordinary, 1, 4374);
    const QByteArray earlier1("earlier CSL01\r\n");
    const QByteArray earlier2("earlier CSL02\r\n");
    const struct
    {
        const char* what;
        FileOp op;
        QString failingFile;
        int error;
        QString text;
        // The expected bytes of CSL01 after the failure. Empty means that the new file has already
        // taken its place, and the check then looks at the start of its first line instead.
        QByteArray first;
    } cases[] = {
        { "sync of the second file", FileOp::Sync, u"CSL02"_s, EIO,
            WriterFailureText(EIO, u"Σφάλμα ανάγνωσης ή εγγραφής στο δίσκο (Input/output error)"_s),
            earlier1 },
        { "rename of the first file", FileOp::Rename, u"CSL01"_s, EACCES,
            WriterFailureText(
                EACCES, u"Δεν επιτρέπεται η πρόσβαση στο αρχείο ή στον κατάλογο (Permission denied)"_s),
            earlier1 },
        { "rename of the second file", FileOp::Rename, u"CSL02"_s, EACCES,
            WriterFailureText(EACCES,
                u"Δεν επιτρέπεται η πρόσβαση στο αρχείο ή στον κατάλογο (Permission denied) Αρχεία που έχουν "
                u"ήδη αντικατασταθεί: CSL01."_s),
            QByteArray() },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Both files are written anew in each pass, because the case with the failing second
        // rename replaces CSL01.
        WriteFile(Out({}, u"CSL01"_s), earlier1);
        WriteFile(Out({}, u"CSL02"_s), earlier2);
        // A return of 0 lets the operation go ahead; any other value is the error number it fails
        // with. Operation and file name must both match, so syncs and renames of the other file
        // still succeed.
        SetFileFaultHook([&](FileOp op, const QString& path) {
            return op == c.op && path.endsWith(c.failingFile) ? c.error : 0;
        });
        rec.clear();
        AnswerDialog(DialogAnswer::Ok);
        ClickCreateFile(Kind::Ordinary);
        EXPECT_EQ(rec.texts(), std::vector<QString> { c.text });
        EXPECT_EQ(Written(), (QStringList { u"CSL01"_s, u"CSL02"_s })) << "no temporary file left";
        if (!c.first.isEmpty())
            EXPECT_EQ(FileBytes(Out({}, u"CSL01"_s)), c.first);
        else
            EXPECT_EQ(FileLines(Out({}, u"CSL01"_s)).front().left(10), QByteArray("10201CSL01"));
        // Holds in all three cases: a failed sync comes before any rename, and CSL01 is renamed
        // before CSL02, so a failure at either rename leaves CSL02 alone.
        EXPECT_EQ(FileBytes(Out({}, u"CSL02"_s)), earlier2);
        TestFolder::CloseAllWindows();
    }
}

// An estimate of 100 files or more: a message before the dialog, nothing written.
TEST_F(SubmissionRoadsTest, EstimateOfAHundredFiles)
{
    InsertHead(Kind::Ordinary, 1);
    // The recursive query counts from 1 to 439999 and stores a row of declaration 1 for each
    // number, in one statement. The other columns can stay unset because the run is refused on the
    // estimate, before any employee has to be written.
    TestFolder::Exec(u"INSERT INTO XEL_EMPLOYEES (id, row_num) WITH RECURSIVE c(n) AS (SELECT 1 UNION ALL "
                     u"SELECT n + 1 FROM c WHERE n < 439999) SELECT 1, n FROM c"_s);
    AnswerDialog(DialogAnswer::Ok);
    ClickCreateFile(Kind::Ordinary);
    ASSERT_EQ(rec.boxes.size(), 1u);
    EXPECT_EQ(rec.boxes[0].text,
        u"ΠΡΟΣΟΧΗ!! Η δήλωση χρειάζεται περισσότερα από 99 αρχεία. Η δημιουργία αρχείου δεν είναι δυνατή."_s);
    EXPECT_EQ(rec.boxes[0].title, kWriterTitle);
    EXPECT_EQ(rec.boxes[0].style, MsgStyle::OkOnly);
    EXPECT_EQ(dialogShown, 0);
    EXPECT_FALSE(IsBusyPointer());
    EXPECT_TRUE(Written().isEmpty());
}

} // namespace
