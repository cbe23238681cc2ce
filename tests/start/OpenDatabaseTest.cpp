// Opening the declarations database once per run, and the creation of an empty one.
#include "support/MsgRecorder.h"
#include "support/TestFolder.h"

#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <cerrno>
#include <unistd.h>

namespace {

// The text stops right before the error number. After the number come a carriage return and the
// description, and the tests below take the message apart in that order.
const QString kCritical
    = QStringLiteral(u"Παρουσιάστηκε κρίσιμο λάθος εφαρμογής.Το πρόγραμμα θα κλείσει,παρακαλώ "
                     u"ξαναδοκιμάστε!! \rΚωδικός λάθους: ");

// Answers the whole file, line end included. Callers get the password with mid(9), the length of
// "password=", and trimmed(): "password=Wrong123\n" gives "Wrong123".
QString SettingText(const TestFolder& folder)
{
    QFile f(folder.path() + QStringLiteral("/XelDb.conf"));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return QString::fromUtf8(f.readAll());
}

// Replaces the whole content. The file is closed when f goes out of scope, so the bytes are there
// for whoever reads it next. A failed open leaves this helper but not the test that called it.
void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

TEST(OpenDatabase, MissingFileIsReportedAndAnswersFalse)
{
    TestFolder folder(false);
    MsgRecorder rec;
    EXPECT_FALSE(Vars::OpenDatabase());
    ASSERT_EQ(rec.boxes.size(), 1u);
    EXPECT_EQ(rec.boxes[0].text, QStringLiteral(u"ΠΡΟΣΟΧΗ!! Το αρχείο 'XelDb.mdb' δεν μπορεί να βρεθεί."));
    EXPECT_EQ(rec.boxes[0].title, QStringLiteral(u"Ξ.Ε.Λ."));
    EXPECT_EQ(rec.boxes[0].style, MsgStyle::OkOnly);
    EXPECT_FALSE(Vars::DbOpen);
    EXPECT_FALSE(Vars::DbConn);
    // The caller ends the program; the check itself does not.
    EXPECT_EQ(rec.endCalls, 0);
    // An empty file left behind by the attempt would be found at the next start and reported as a
    // database without tables, which is the "zeroByteDatabase" case below.
    EXPECT_FALSE(QFileInfo::exists(folder.path() + QStringLiteral("/XelDb.mdb")));
}

TEST(OpenDatabase, AFolderOfThatNameIsNoDatabaseFile)
{
    TestFolder folder(false);
    MsgRecorder rec;
    // Only a regular file counts, so a folder gets the same message as no file at all and does not
    // reach the critical error box.
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("XelDb.mdb")));
    EXPECT_FALSE(Vars::FileExists(folder.path() + QStringLiteral("/XelDb.mdb")));
    EXPECT_FALSE(Vars::OpenDatabase());
    EXPECT_EQ(rec.lastText(), QStringLiteral(u"ΠΡΟΣΟΧΗ!! Το αρχείο 'XelDb.mdb' δεν μπορεί να βρεθεί."));
}

// A wrong password and a file that is no database give the same number and this same text, which
// is why it names both causes.
const QString kNotADatabase = QStringLiteral(u"Το αρχείο δεν είναι η βάση δεδομένων του προγράμματος ή ο "
                                             u"κωδικός της δεν είναι σωστός (file is encrypted or is not a "
                                             u"database)");

// One way to damage a good folder and the message it must lead to. The label also becomes the name
// of the test.
struct FailureCase
{
    const char* label;
    // Runs on a folder with a complete database and setting, and changes files on disk only.
    std::function<void(const TestFolder&)> spoil;
    // An errno value when the setting cannot be read, and 0 when the files were read but lack a
    // password or the program's tables.
    int number;
    QString descriptionStart;
};

// gtest finds this function by the type of its argument; without it a failed case would be printed
// as the raw bytes of the struct.
void PrintTo(const FailureCase& c, std::ostream* os)
{
    *os << c.label;
}

class OpenDatabaseFailure : public ::testing::TestWithParam<FailureCase>
{
};

// The names in a folder and the bytes of its regular files.
QMap<QString, QByteArray> FolderContent(const QString& path)
{
    // The map is sorted by name, so two pictures of the same folder are equal whatever order the
    // entries were listed in.
    QMap<QString, QByteArray> content;
    // Hidden entries are included, so that a side file with a leading dot would show up as a
    // difference too.
    for (const QFileInfo& entry :
        QDir(path).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
        // This mark stays for a folder and also for a file that cannot be opened, so such entries
        // are compared by name and mark alone.
        QByteArray bytes("<folder>");
        QFile file(entry.absoluteFilePath());
        if (entry.isFile() && file.open(QIODevice::ReadOnly))
            bytes = file.readAll();
        content.insert(entry.fileName(), bytes);
    }
    return content;
}

TEST_P(OpenDatabaseFailure, ShowsTheCriticalBoxThenEndsTheProgram)
{
    TestFolder folder;
    MsgRecorder rec;
    // Read before the folder is spoiled, because several cases overwrite or remove the setting.
    const QString password = SettingText(folder).mid(9).trimmed();
    GetParam().spoil(folder);
    // Taken after the damage, so a difference at the end can come only from OpenDatabase.
    const QMap<QString, QByteArray> before = FolderContent(folder.path());

    // The recorder counts the request to end the program and the test process goes on, so the
    // returned false can be checked as well.
    EXPECT_FALSE(Vars::OpenDatabase());
    ASSERT_EQ(rec.boxes.size(), 1u);
    const QString text = rec.boxes[0].text;
    // The carriage return after the number makes the match exact: on Linux, ENOENT is 2 and EISDIR
    // is 21, and a bare 2 would match both.
    EXPECT_TRUE(text.startsWith(kCritical + QString::number(GetParam().number) + QLatin1Char('\r')))
        << text.toStdString();
    // The opening text has a carriage return of its own, so the description is what follows the
    // last one. Only its start is compared.
    EXPECT_TRUE(text.mid(text.lastIndexOf(QLatin1Char('\r')) + 1).startsWith(GetParam().descriptionStart))
        << text.toStdString();
    EXPECT_EQ(rec.boxes[0].title, QStringLiteral(u"Ξ.Ε.Λ."));
    // The password is never shown.
    EXPECT_FALSE(text.contains(password));
    EXPECT_EQ(rec.endCalls, 1);
    EXPECT_NE(ProgramEndStatus(), 0) << "a failure status";
    EXPECT_FALSE(Vars::DbOpen);
    // Nothing is created or written.
    EXPECT_EQ(FolderContent(folder.path()), before);
}

// Drops the six tables of the program's database, leaving a database of another program.
void DropTheTables(const TestFolder& f)
{
    // Uses a connection of its own, because Vars::OpenDatabase would mark the database as open and
    // the call under test would then answer true without looking at the file.
    Connection c;
    c.Open(QStringLiteral("Data Source=") + f.path() + QStringLiteral("/XelDb.mdb;Password=")
        + SettingText(f).mid(9).trimmed() + QStringLiteral(";"));
    // With this table the file is still a proper database after the drops, a different case from
    // the file of zero bytes.
    c.Execute(QStringLiteral("CREATE TABLE other (x TEXT)"));
    for (const char* table : { "XEL_EMPLOYERS", "XEL_EMPLOYEES", "XEL_CON_EMPLOYERS", "XEL_CON_EMPLOYEES",
             "XEL_TEMP_EMPLOYEES", "XEL_CON_TEMP_EMPLOYEES" })
        c.Execute(QStringLiteral("DROP TABLE ") + QString::fromLatin1(table));
    // Closed before the test takes its picture of the folder, so this connection cannot change
    // files afterwards.
    c.Close();
}

const QString kNoTables = QStringLiteral(u"Το αρχείο δεν περιέχει τους πίνακες του προγράμματος");
const QString kNoPassword
    = QStringLiteral(u"Η ρύθμιση του κωδικού της βάσης δεδομένων (XelDb.conf) δεν περιέχει κωδικό.");

// Copies the message constants when it is initialized, so they have to be defined above it in the
// same file.
const FailureCase kFailures[] = {
    { "wrongPassword",
        [](const TestFolder& f) {
            // The setting is well formed and the database untouched, so the password alone is at
            // fault.
            WriteFile(f.path() + QStringLiteral("/XelDb.conf"), "password=Wrong123\n");
        },
        26, kNotADatabase },
    { "notADatabase",
        [](const TestFolder& f) {
            QFile::remove(f.path() + QStringLiteral("/XelDb.mdb"));
            // The line has 27 bytes, so the file gets 5400 bytes of plain text. It must not be
            // empty, since an empty file leads to the message about missing tables.
            WriteFile(f.path() + QStringLiteral("/XelDb.mdb"),
                QByteArray("this is no database at all\n").repeated(200));
        },
        26, kNotADatabase },
    { "missingSetting", [](const TestFolder& f) { QFile::remove(f.path() + QStringLiteral("/XelDb.conf")); },
        ENOENT,
        QStringLiteral(u"Η ρύθμιση του κωδικού της βάσης δεδομένων (XelDb.conf) δεν μπορεί να διαβαστεί: "
                       u"Το αρχείο ή ο κατάλογος δεν υπάρχει (No such file or directory)") },
    { "settingWithoutPassword",
        [](const TestFolder& f) { WriteFile(f.path() + QStringLiteral("/XelDb.conf"), "user=x\n"); }, 0,
        kNoPassword },
    { "emptyPassword",
        [](const TestFolder& f) { WriteFile(f.path() + QStringLiteral("/XelDb.conf"), "password=\n"); }, 0,
        kNoPassword },
    { "settingIsAFolder",
        [](const TestFolder& f) {
            // The file has to go first, as a folder cannot be made under a name that is taken.
            QFile::remove(f.path() + QStringLiteral("/XelDb.conf"));
            ASSERT_TRUE(QDir(f.path()).mkdir(QStringLiteral("XelDb.conf")));
        },
        EISDIR,
        QStringLiteral(u"Η ρύθμιση του κωδικού της βάσης δεδομένων (XelDb.conf) δεν μπορεί να διαβαστεί: "
                       u"Στη θέση του αρχείου υπάρχει κατάλογος (Is a directory)") },
    { "zeroByteDatabase",
        [](const TestFolder& f) { WriteFile(f.path() + QStringLiteral("/XelDb.mdb"), QByteArray()); }, 0,
        kNoTables },
    { "databaseOfAnotherProgram", DropTheTables, 0, kNoTables },
};

// gtest puts the label into the test name, so labels must be unique and made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(All, OpenDatabaseFailure, ::testing::ValuesIn(kFailures),
    [](const auto& info) { return std::string(info.param.label); });

TEST(OpenDatabase, UnreadableSettingReportsItsOwnErrno)
{
    // Root reads a file whatever its permission bits say, so the open would succeed and there
    // would be nothing to test.
    if (::geteuid() == 0)
        GTEST_SKIP() << "the owner of every file can read it";
    TestFolder folder;
    MsgRecorder rec;
    // Sets the permissions as a whole: the owner may write but not read, so the file is found and
    // the failure is EACCES, not ENOENT.
    ASSERT_TRUE(
        QFile::setPermissions(folder.path() + QStringLiteral("/XelDb.conf"), QFileDevice::WriteOwner));
    EXPECT_FALSE(Vars::OpenDatabase());
    ASSERT_EQ(rec.boxes.size(), 1u);
    EXPECT_EQ(rec.boxes[0].text,
        kCritical + QString::number(EACCES)
            + QStringLiteral(u"\rΗ ρύθμιση του κωδικού της βάσης δεδομένων (XelDb.conf) δεν μπορεί να "
                             u"διαβαστεί: Δεν επιτρέπεται η πρόσβαση στο αρχείο ή στον κατάλογο (Permission "
                             u"denied)"));
    EXPECT_NE(ProgramEndStatus(), 0);
}

// A file that holds some of the tables is the program's database: a missing table is a
// statement failure where it is used.
TEST(OpenDatabase, AFileWithSomeOfTheTablesOpens)
{
    TestFolder folder;
    MsgRecorder rec;
    {
        // The block ends the life of this connection before the program opens the same file.
        Connection c;
        c.Open(QStringLiteral("Data Source=") + folder.path() + QStringLiteral("/XelDb.mdb;Password=")
            + SettingText(folder).mid(9).trimmed() + QStringLiteral(";"));
        // Five of the six tables remain. With none left, as after DropTheTables, the same call
        // fails.
        c.Execute(QStringLiteral("DROP TABLE XEL_CON_TEMP_EMPLOYEES"));
        c.Close();
    }
    EXPECT_TRUE(Vars::OpenDatabase());
    EXPECT_TRUE(rec.boxes.empty());
}

TEST(OpenDatabase, OpensOnceAndASecondCallTouchesNothing)
{
    TestFolder folder;
    MsgRecorder rec;
    ASSERT_TRUE(Vars::OpenDatabase());
    EXPECT_TRUE(Vars::DbOpen);
    ASSERT_TRUE(Vars::DbConn);
    EXPECT_EQ(Vars::DbConn->State(), ObjectState::Open);
    EXPECT_EQ(Vars::DbConn->connectionTimeout(), 10);
    EXPECT_EQ(TestFolder::Scalar(QStringLiteral("SELECT count(*) FROM XEL_EMPLOYERS")), QStringLiteral("0"));
    // The bare address is kept to show later that the connection is the same object and not a new
    // one to the same file.
    Connection* first = Vars::DbConn.get();

    // Without the file, a second call still answers true: it tests nothing and keeps the
    // connection it has.
    QFile::remove(folder.path() + QStringLiteral("/XelDb.conf"));
    // On a POSIX system an open file can be renamed and stays usable through the connection. A
    // call that looked for the file again would now report it missing.
    ASSERT_TRUE(QFile::rename(
        folder.path() + QStringLiteral("/XelDb.mdb"), folder.path() + QStringLiteral("/moved")));
    EXPECT_TRUE(Vars::OpenDatabase());
    EXPECT_EQ(Vars::DbConn.get(), first);
    EXPECT_TRUE(rec.boxes.empty());
    EXPECT_EQ(rec.endCalls, 0);
}

TEST(CreateEmptyDatabase, MakesTheSixTablesAndAnOwnerOnlyPasswordSetting)
{
    TestFolder folder;
    const QString setting = SettingText(folder);
    ASSERT_TRUE(setting.startsWith(QStringLiteral("password=")));
    const QString password = setting.mid(9).trimmed();
    EXPECT_EQ(password.size(), 8);
    // isLetterOrNumber also accepts Greek and other letters, so the second condition limits the
    // password to ASCII.
    for (QChar c : password)
        EXPECT_TRUE(c.isLetterOrNumber() && c.unicode() < 128);
    const QFile::Permissions perms = QFileInfo(folder.path() + QStringLiteral("/XelDb.conf")).permissions();
    EXPECT_TRUE(perms & QFileDevice::ReadOwner);
    // The file holds the password in plain text, so neither the group nor others may read or write
    // it.
    EXPECT_FALSE(perms
        & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup
            | QFileDevice::WriteOther));

    // Opened only now, since the checks above need nothing but the setting file. The queries below
    // go through the connection this puts in Vars::DbConn.
    TestFolder::Open();
    // The expected number of columns of each table. A column added to a rows table has to be added
    // to its scratch table and to these counts as well.
    const std::pair<const char*, int> tables[] = {
        { "XEL_EMPLOYERS", 35 },
        { "XEL_EMPLOYEES", 33 },
        { "XEL_CON_EMPLOYERS", 26 },
        { "XEL_CON_EMPLOYEES", 28 },
        { "XEL_TEMP_EMPLOYEES", 33 },
        { "XEL_CON_TEMP_EMPLOYEES", 28 },
    };
    for (const auto& [table, columns] : tables) {
        Recordset rs;
        rs.Open(QStringLiteral("SELECT * FROM ") + QString::fromLatin1(table), *Vars::DbConn);
        EXPECT_EQ(rs.ColumnNames().size(), columns) << table;
        // A recordset that is at its end right after opening has no rows, so each table starts out
        // empty.
        EXPECT_TRUE(rs.EOF()) << table;
        rs.Close();
    }
    // The scratch tables have their rows tables' columns in the same order.
    Recordset a, b;
    a.Open(QStringLiteral("SELECT * FROM XEL_EMPLOYEES"), *Vars::DbConn);
    b.Open(QStringLiteral("SELECT * FROM XEL_TEMP_EMPLOYEES"), *Vars::DbConn);
    // The lists are compared position by position, so a column in another place fails even when
    // both tables have the same names.
    EXPECT_EQ(a.ColumnNames(), b.ColumnNames());
    Recordset c, d;
    c.Open(QStringLiteral("SELECT * FROM XEL_CON_EMPLOYEES"), *Vars::DbConn);
    d.Open(QStringLiteral("SELECT * FROM XEL_CON_TEMP_EMPLOYEES"), *Vars::DbConn);
    EXPECT_EQ(c.ColumnNames(), d.ColumnNames());
}

TEST(CreateEmptyDatabase, NeverReplacesAnExistingDatabase)
{
    TestFolder folder;
    const QString before = SettingText(folder);
    // The folder already has a database, so the call must answer with a text that says why it
    // failed.
    const QString failure = CreateEmptyDatabase(folder.path());
    EXPECT_FALSE(failure.isEmpty());
    // A new password written beside the old database would lock the program out of it, so the
    // setting has to stay the same to the letter.
    EXPECT_EQ(SettingText(folder), before);
    // Opens the database with the setting that was kept, to show that the two still belong
    // together.
    TestFolder::Open();
}

TEST(CreateEmptyDatabase, TwoDatabasesGetDifferentPasswords)
{
    // Both folders exist at the same time, each with its own database and setting, and SettingText
    // reads by the folder's own path.
    TestFolder first;
    const QString a = SettingText(first);
    TestFolder second;
    EXPECT_NE(SettingText(second), a);
}

} // namespace
