#pragma once

#include "header/HeaderTestSupport.h"
#include "platform/ui/ModalDialog.h"
#include "submission/DirForm.h"
#include "submission/Submission.h"
#include "submission/SubmissionFiles.h"

#include <QComboBox>
#include <QDir>
#include <QListWidget>
#include <QStringEncoder>
#include <map>
#include <string>
#include <vector>

/// One field of an expected line: its name (as the layouts call it) and its text.
struct ExpectedField
{
    std::string name;
    QString text;
    ExpectedField(std::string n, QString t)
        : name(std::move(n))
        , text(std::move(t))
    {
    }
    ExpectedField(std::string n, const char* t)
        : name(std::move(n))
        , text(QString::fromUtf8(t))
    {
    }
};
using ExpectedLine = std::vector<ExpectedField>;

/// A text argument given as a QString or a UTF-8 literal.
struct Text
{
    QString s;
    Text(const char* c)
        : s(QString::fromUtf8(c))
    {
    }
    Text(QString q)
        : s(std::move(q))
    {
    }
    operator const QString&() const { return s; }
};

/// A stored value of a column: a text (UTF-8 literals too), a number or null.
struct Value
{
    QVariant v;
    Value(const char* s)
        : v(QString::fromUtf8(s))
    {
    }
    Value(const QString& s)
        : v(s)
    {
    }
    Value(int i)
        : v(i)
    {
    }
    Value(const QVariant& x)
        : v(x)
    {
    }
};
/// Values of the columns of one stored row.
using Columns = std::map<std::string, Value>;

/// Texts of expected fields.
inline QString Blanks(int n)
{
    return QString(n, QLatin1Char(' '));
}
/// A text followed by blanks up to a width.
inline QString Left(const QString& text, int width)
{
    return text + Blanks(width - static_cast<int>(text.size()));
}
inline QString Zeros(int n)
{
    return QString(n, QLatin1Char('0'));
}
/// A number in decimal digits with zeros in front up to a width.
inline QString Digits(qint64 n, int width)
{
    return QString::number(n).rightJustified(width, QLatin1Char('0'));
}

/// Windows-1253 bytes of an expected text.
inline QByteArray Cp1253(const QString& text)
{
    QStringEncoder encoder("windows-1253");
    QByteArray bytes = encoder.encode(text);
    EXPECT_FALSE(encoder.hasError()) << text.toStdString();
    return bytes;
}

/// Compares a line with its expected fields one by one; a difference names the field and its
/// position.
inline void ExpectLine(const QByteArray& line, const ExpectedLine& fields, const std::string& what)
{
    qsizetype at = 0;
    for (const ExpectedField& f : fields) {
        const QByteArray expected = Cp1253(f.text);
        const QByteArray actual = line.mid(at, expected.size());
        EXPECT_EQ(actual, expected) << what << ": field " << f.name << " at position " << at + 1 << ": '"
                                    << QString::fromLatin1(actual).toStdString() << "'";
        at += expected.size();
    }
    EXPECT_EQ(line.size(), at) << what << ": line length";
}

/// The bytes of a file, empty when it is missing.
inline QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

/// The lines of a file split at CR LF; every line, the last included, must end with CR LF.
inline std::vector<QByteArray> FileLines(const QString& path)
{
    const QByteArray bytes = FileBytes(path);
    std::vector<QByteArray> lines;
    qsizetype start = 0;
    while (start < bytes.size()) {
        const qsizetype end = bytes.indexOf("\r\n", start);
        if (end < 0) {
            ADD_FAILURE() << path.toStdString() << ": bytes after the last CR LF";
            break;
        }
        lines.push_back(bytes.mid(start, end - start));
        start = end + 2;
    }
    return lines;
}

/// Compares a whole file with its expected lines; the last one must be "EOF".
inline void ExpectFile(const QString& path, const std::vector<ExpectedLine>& expected)
{
    const std::vector<QByteArray> lines = FileLines(path);
    ASSERT_EQ(lines.size(), expected.size() + 1) << path.toStdString() << ": number of lines";
    for (size_t i = 0; i < expected.size(); ++i)
        ExpectLine(lines[i], expected[i], path.toStdString() + " line " + std::to_string(i + 1));
    EXPECT_EQ(lines.back(), QByteArray("EOF")) << path.toStdString();
}

/// The names in a folder, hidden ones included, sorted.
inline QStringList FolderEntries(const QString& folder)
{
    QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    return names;
}

/// The failure box of the writer for a failure number and shown description.
inline QString WriterFailureText(int number, const QString& description)
{
    return QStringLiteral(u"ΠΡΟΣΟΧΗ!! Παρουσιάστηκε πρόβλημα.H δημιουργεία αρχείου δεν ήταν επιτυχής!\r\n"
                          u"Κωδικός λάθους: ")
        + QString::number(number) + QStringLiteral(u"\r\nΠεριγραφή λάθους: ") + description;
}

inline QString SuccessText(const QString& folder)
{
    return QStringLiteral(u"Το αρχείο δημιουργήθηκε με επιτυχία στον κατάλογο '") + folder
        + QStringLiteral("'.");
}

/// The writer's title, with its final full stop.
inline const QString kWriterTitle = QStringLiteral(u"Δημιουργία αρχείου Ξ.Ε.Λ.");

/// What the folder dialog does when the writer shows it.
enum class DialogAnswer {
    Ok, ///< "ΟΚ", after opening the sub-folder given, if any
    Cancel, ///< "Άκυρο"
    CloseBox, ///< the close box
};

/// A program folder with an open database and helpers to store declarations and run the
/// writer, its folder dialog answered by a handler.
class SubmissionFixture : public HeaderFixture
{
protected:
    void TearDown() override
    {
        SetModalHandler({});
        SetFileFaultHook({});
        DirForm::SetVolumeSource({});
    }

    /// Inserts one row into a table from column values.
    static void Insert(const QString& table, const Columns& values)
    {
        QStringList columns;
        QStringList marks;
        QVariantList params;
        for (const auto& [column, value] : values) {
            columns << QString::fromStdString(column);
            marks << QStringLiteral("?");
            params << value.v;
        }
        TestFolder::Exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                             .arg(table, columns.join(QLatin1Char(',')), marks.join(QLatin1Char(','))),
            params);
    }

    /// Answers the folder dialog: opens the sub-folders of the path one by one through the folder
    /// list (Enter), then presses the button. Counts the showings and records the pointer.
    void AnswerDialog(DialogAnswer answer, const QString& subFolder = QString())
    {
        SetModalHandler([this, answer, subFolder](QDialog* dialog) {
            ++dialogShown;
            auto* form = qobject_cast<DirForm*>(dialog);
            ASSERT_NE(form, nullptr);
            busyWhileDialogOpen = IsBusyPointer();
            for (const QString& part : subFolder.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
                const QList<QListWidgetItem*> items = form->Dir1->findItems(part, Qt::MatchExactly);
                ASSERT_EQ(items.size(), 1) << part.toStdString();
                form->Dir1->setCurrentItem(items.front());
                QTest::keyClick(form->Dir1, Qt::Key_Return);
            }
            switch (answer) {
            case DialogAnswer::Ok:
                QTest::mouseClick(form->Command1, Qt::LeftButton);
                break;
            case DialogAnswer::Cancel:
                QTest::mouseClick(form->Command2, Qt::LeftButton);
                break;
            case DialogAnswer::CloseBox:
                form->close();
                break;
            }
        });
    }

    /// Runs the writer of a kind for a declaration, the dialog answered with "ΟΚ" in a
    /// sub-folder of the program's folder.
    void Write(Kind kind, short declId, const QString& subFolder = QString())
    {
        Vars::DeclId = declId;
        AnswerDialog(DialogAnswer::Ok, subFolder);
        Submission::CreateFiles(kind);
    }

    QString Out(const QString& sub, const QString& name) const
    {
        return QDir(folder.path()).filePath(sub.isEmpty() ? name : sub + QLatin1Char('/') + name);
    }

    int dialogShown = 0;
    bool busyWhileDialogOpen = true;
};

/// Stores rows 1 to count of declaration declId, each of its own person numbered as its row,
/// except that the last `sameAsBefore` rows repeat the person of the row before them. Every
/// value fits its field; ExpectedBulkPerson and ExpectedBulkInsurance give their records.
inline void InsertBulkRows(Roads::Kind kind, int declId, int count, int sameAsBefore = 0)
{
    const QString person
        = QStringLiteral("printf('%09d', CASE WHEN n > %1 THEN %1 ELSE n END)").arg(count - sameAsBefore);
    const QString cte
        = QStringLiteral("WITH RECURSIVE c(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM c WHERE n < %1) ")
              .arg(count);
    if (kind == Roads::Kind::Ordinary) {
        TestFolder::Exec(QStringLiteral("INSERT INTO XEL_EMPLOYEES ") + cte
            + QStringLiteral("SELECT %1, n, '1', '5211', ").arg(declId) + person
            + QStringLiteral(
                u", '12345678901', 'ΕΠΩΝΥΜΟ', 'ΟΝΟΜΑ', 'ΠΑΤΡΩΝΥΜΟ', 'ΜΗΤΡΩΝΥΜΟ', '05/03/1970', "
                u"'111222333', '1', '0', '2', '101010', '', '1', '01', '2002', '01/01/2002', "
                u"'31/01/2002', '01', '25', '30,5', '762,5', '120', '200,1', '320,1', '0', '12,5', '0', "
                u"'320,1' FROM c"));
    } else {
        TestFolder::Exec(QStringLiteral("INSERT INTO XEL_CON_EMPLOYEES ") + cte
            + QStringLiteral("SELECT %1, n, '45', ").arg(declId) + person
            + QStringLiteral(
                u", '23456789012', 'ΕΠΩΝΥΜΟ', 'ΟΝΟΜΑ', 'ΠΑΤΡΩΝΥΜΟ', 'ΜΗΤΡΩΝΥΜΟ', '01/12/1965', "
                u"'222333444', '0', '2', '1', '202020', '', '12', '01/02/2003', '28/02/2003', '01', '25', "
                u"'45,2', '1130', '3', '20', '180,8', '300', '480,8' FROM c"));
    }
}

inline ExpectedLine ExpectedBulkPerson(Roads::Kind kind, int person)
{
    ExpectedLine line = {
        { "record", "2" },
        { "insured_id", Digits(person, 9) },
        { "amka", kind == Roads::Kind::Ordinary ? "12345678901" : "23456789012" },
        { "surname", Left(QStringLiteral(u"ΕΠΩΝΥΜΟ"), 50) },
        { "name", Left(QStringLiteral(u"ΟΝΟΜΑ"), 30) },
        { "father_name", Left(QStringLiteral(u"ΠΑΤΡΩΝΥΜΟ"), 30) },
        { "mother_name", Left(QStringLiteral(u"ΜΗΤΡΩΝΥΜΟ"), 30) },
        { "birth_date", kind == Roads::Kind::Ordinary ? "05031970" : "01121965" },
        { "taxation_id", kind == Roads::Kind::Ordinary ? "111222333" : "222333444" },
    };
    if (kind == Roads::Kind::Construction)
        line.push_back({ "married_status", "1" });
    return line;
}

inline ExpectedLine ExpectedBulkInsurance(Roads::Kind kind)
{
    if (kind == Roads::Kind::Ordinary) {
        return { { "record", "3" }, { "emp_branch_id", "0001" }, { "kad", "5211" }, { "full_day", "1" },
            { "all_days", "0" }, { "sundays_sum", "2" }, { "insur_categ_code", "101010" },
            { "special_insur_code", "00" }, { "covcod_cover_code", "0001" }, { "sal_month", "01" },
            { "sal_year", "2002" }, { "sal_from", "01012002" }, { "sal_to", "31012002" },
            { "wage_code", "01" }, { "insurance_days", "025" }, { "daily_wages", "0000003050" },
            { "salary", "0000076250" }, { "insured_contr", "0000012000" }, { "employer_contr", "0000020010" },
            { "total_contr", "00000032010" }, { "subsidy_amount", "0000000000" },
            { "emp_subsidy_percent", "01250" }, { "emp_subsidy_amount", "0000000000" },
            { "payed_contr", "00000032010" } };
    }
    return { { "record", "3" }, { "vem_code", "045" }, { "triennium_num", "2" }, { "sundays_sum", "1" },
        { "categ_code", "202020" }, { "special_code", "00" }, { "cover_code", "0012" },
        { "sal_from", "01022003" }, { "sal_to", "28022003" }, { "wage_code", "01" },
        { "insurance_days", "25" }, { "daily_wages", "0000004520" }, { "salary", "0000113000" },
        { "phase_code", "03" }, { "costing_days", "20" }, { "insured_contr", "0000018080" },
        { "employer_contr", "0000030000" }, { "total_contr", "00000048080" } };
}

/// A head of a kind with its submission date, declaration 1 of the period 01/2002 (ordinary,
/// to 03/2002) or 02/2003 (construction).
inline void InsertHead(
    Roads::Kind kind, int declId, const QString& submissionDate = QStringLiteral("15/04/2002"))
{
    if (kind == Roads::Kind::Ordinary) {
        TestFolder::Exec(
            QStringLiteral("INSERT INTO XEL_EMPLOYERS (id, declaration_type, declaration_descr, "
                           "orgbra_branch_code, employer_name, from_month, from_year, to_month, "
                           "to_year, createfldate) VALUES (?, '01', ?, '12', ?, '01', '2002', '03', "
                           "'2002', ?)"),
            { declId, QStringLiteral(u"ΚΑΝΟΝΙΚΗ"), QStringLiteral(u"ΠΑΠΑΔΟΠΟΥΛΟΣ Α.Ε."), submissionDate });
    } else {
        TestFolder::Exec(
            QStringLiteral("INSERT INTO XEL_CON_EMPLOYERS (id, declare_type, vem_code, emp_name, "
                           "from_month, from_year, createfldate) VALUES (?, '01', '45', ?, '02', "
                           "'2003', ?)"),
            { declId, QStringLiteral(u"ΔΟΜΙΚΗ Α.Τ.Ε."), submissionDate });
    }
}
