/*
 * Writes the submission files of one declaration: each file holds a label line with the head's
 * fields, person and insurance lines, and a closing "EOF". A Run counts the rows, reads the head,
 * asks for a folder, then streams the rows through two RecordBuilders into SubmissionFiles,
 * starting a new file when the size limit comes near. One record set serves the three queries in
 * turn, each closed before the next opens, so the header must be built while the head row is
 * current. A value that a record cannot hold becomes a Failure, which ends the run in a message
 * box before Commit.
 */
#include "submission/Submission.h"

#include "FieldNames.h"
#include "platform/Failure.h"
#include "platform/db/ForwardRecordset.h"
#include "platform/text/StoredText.h"
#include "platform/ui/ModalDialog.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Pointer.h"
#include "start/Vars.h"
#include "submission/DirForm.h"
#include "submission/RecordBuilder.h"
#include "submission/SubmissionFiles.h"
#include "submission/SubmissionKind.h"

#include <QApplication>
#include <cmath>
#include <optional>

namespace Submission {

namespace {

// The two-digit fields of the file label and the file name hold at most 99 files.
constexpr int kMostFiles = 99;

// The last person before any row: no stored registry number equals it.
const QByteArray kPersonMarker = QByteArrayLiteral("&$%^&*()$%");

// A registry number's UTF-8 bytes without the blanks at both ends.
QByteArrayView trimmedBlanks(QByteArrayView bytes)
{
    // Only the view shrinks, so no bytes are copied; a value of blanks alone ends as an empty
    // view.
    while (bytes.startsWith(' '))
        bytes = bytes.sliced(1);
    while (bytes.endsWith(' '))
        bytes.chop(1);
    return bytes;
}

// The title of the writer's boxes, with its final full stop.
QString messageTitle()
{
    return QStringLiteral(u"Δημιουργία αρχείου Ξ.Ε.Λ.");
}

QString failureHeading()
{
    return QStringLiteral(u"ΠΡΟΣΟΧΗ!! Παρουσιάστηκε πρόβλημα.H δημιουργεία αρχείου δεν ήταν επιτυχής!");
}

QString dateMessage()
{
    return QStringLiteral(u"ΠΡΟΣΟΧΗ!! Για να γίνει η δημιουργία του αρχείου πρέπει να έχετε συμπληρώσει\r\n"
                          u"το πεδίο 'ΗΜ/ΝΙΑ ΥΠΟΒΟΛΗΣ ΔΗΛΩΣΕΩΣ' τις φόρμας.");
}

QString tooManyFilesText()
{
    return QStringLiteral(
        u"ΠΡΟΣΟΧΗ!! Η δήλωση χρειάζεται περισσότερα από 99 αρχεία. Η δημιουργία αρχείου δεν είναι δυνατή.");
}

QString successMessage(const QString& folder)
{
    return QStringLiteral(u"Το αρχείο δημιουργήθηκε με επιτυχία στον κατάλογο '") + folder
        + QStringLiteral(u"'.");
}

QString twoDigits(int n)
{
    // 7 gives "07" and 42 gives "42". A number above 99 would give three characters and shift the
    // rest of the label, so callers stay within kMostFiles.
    return n < 10 ? QLatin1Char('0') + QString::number(n) : QString::number(n);
}

// The failure of a value that the record cannot hold, naming its field as the window shows
// it and the head or row that it belongs to.
Failure faultFailure(const RecordFault& fault, const QString& field, const QString& owner)
{
    // Holds the reason alone; field and owner come ready from the callers, because the fault
    // itself knows only its source column.
    QString what;
    switch (fault.what) {
    case RecordFault::What::TooLong:
        what = QStringLiteral(u"δεν χωράει στο πεδίο του αρχείου (θέσεις: %1)").arg(fault.width);
        break;
    case RecordFault::What::LineBreak:
    case RecordFault::What::Control:
        what = FieldNames::HoldsControl(fault.character);
        break;
    case RecordFault::What::NotInCodePage: {
        // The character itself only where it can be seen.
        const QString shown = QChar::isPrint(fault.character)
            ? QLatin1Char('\'') + QString::fromUcs4(&fault.character, 1) + QStringLiteral("' (")
                + StoredText::CodePoint(fault.character) + QLatin1Char(')')
            : StoredText::CodePoint(fault.character);
        what = QStringLiteral(u"περιέχει τον χαρακτήρα ") + shown
            + QStringLiteral(u", που δεν υπάρχει στην κωδικοσελίδα Windows-1253");
        break;
    }
    case RecordFault::What::NotText:
        what = FieldNames::NotValidText();
        break;
    case RecordFault::What::NotNumber:
        what = QStringLiteral(u"δεν είναι αριθμός");
        break;
    case RecordFault::What::NotDate:
        what = QStringLiteral(u"δεν είναι σωστή ημερομηνία");
        break;
    }
    return FieldNames::ValueFailure(field, owner, what);
}

// One run of the writer over a kind's tables.
class Run
{
public:
    explicit Run(Roads::Kind kind)
        : m_kindId(kind)
        , m_kind(SubmissionKindOf(kind))
        , m_id(QString::number(Vars::DeclId))
    {
    }

    void Execute();

private:
    bool readHeadAndChooseFolder();
    void writeFiles();
    void startFile();
    QByteArray headerString();
    const QByteArray& rowRecord(RecordBuilder& builder);
    void fail(const Failure& failure);

    const Roads::Kind m_kindId;
    const SubmissionKind& m_kind;
    const QString m_id;
    // Holds the count, then the head row, then the detail rows; the builders read whatever row is
    // current here.
    ForwardRecordset m_rs;
    std::optional<SubmissionFiles> m_files;
    // Stands in every label until writeFiles overwrites it with the real count.
    int m_estimate = 0;
    QString m_folder;
    // The head's fields as bytes, built once and repeated in the first line of every file.
    QByteArray m_header;
    int m_fileNumber = 0;
    // Size of the current file, added up from the kind's fixed record sizes, not measured.
    qint64 m_bytes = 0;
    // Both columns belong to the detail query and are set before its first row is built, since
    // rowRecord needs them to name the owner of a faulty value.
    int m_insuredColumn = -1;
    int m_surnameColumn = -1;
};

void Run::Execute()
{
    SetBusyPointer();
    try {
        if (!readHeadAndChooseFolder())
            return;
        writeFiles();
    } catch (const Failure& failure) {
        fail(failure);
        return;
    }
    SetNormalPointer();
    MsgBox(successMessage(m_folder), MsgStyle::OkOnly, messageTitle());
}

// On true the head record set is still open, and writeFiles closes it. On false the user has been
// told or has cancelled, the set is closed and the pointer is normal again, so Execute just
// returns.
bool Run::readHeadAndChooseFolder()
{
    Connection& conn = *Vars::DbConn;
    m_rs.Open(
        QStringLiteral("SELECT COUNT(*) as Cnt FROM %1 WHERE id = %2").arg(m_kind.rowsTable, m_id), conn);
    const qint64 rows = m_rs.Field(QStringLiteral("cnt")).toLongLong();
    m_rs.Close();
    m_estimate = EstimatedFileCount(rows, m_kindId);

    m_rs.Open(QStringLiteral("SELECT * FROM %1 WHERE id = %2").arg(m_kind.headTable, m_id), conn);
    if (m_rs.EOF())
        throw Failure(FailureSource::System, 0, QString());
    if (Vars::NzTrim(m_rs.Field(QStringLiteral("createfldate"))).isEmpty()) {
        MsgBox(dateMessage(), MsgStyle::OkOnly, messageTitle());
        m_rs.Close();
        SetNormalPointer();
        return false;
    }
    // Tested before the folder is asked for, and before the estimate goes into a two-digit label
    // field.
    if (m_estimate > kMostFiles) {
        MsgBox(tooManyFilesText(), MsgStyle::OkOnly, messageTitle());
        m_rs.Close();
        SetNormalPointer();
        return false;
    }

    // The close box of the dialog leaves DialogResult alone, so without this an answer from
    // earlier would count as the chosen folder.
    Vars::DialogResult.clear();
    {
        DirForm dialog(QApplication::activeWindow());
        ShowModal(&dialog);
    }
    if (Vars::TrimBlanks(Vars::DialogResult).isEmpty()) {
        m_rs.Close();
        SetNormalPointer();
        return false;
    }
    m_folder = Vars::DialogResult;
    // Must run before the head record set is closed.
    m_header = headerString();
    return true;
}

void Run::writeFiles()
{
    m_files.emplace(m_folder);
    m_fileNumber = 1;
    startFile();
    m_rs.Close();

    m_rs.Open(QStringLiteral("SELECT * FROM %1 WHERE id = %2 ORDER BY %3")
                  .arg(m_kind.rowsTable, m_id, m_kind.rowsOrder),
        *Vars::DbConn);
    // The builders look up their columns in the open record set, so they can only be made after
    // the detail query is opened.
    RecordBuilder person(m_kind.person, m_rs);
    RecordBuilder insurance(m_kind.insurance, m_rs);
    m_insuredColumn = m_rs.ColumnIndex(QStringLiteral("insured_id"));
    m_surnameColumn = m_rs.ColumnIndex(QStringLiteral("surname"));

    QByteArray lastPerson = kPersonMarker;
    bool newFile = false;
    for (; !m_rs.EOF(); m_rs.MoveNext()) {
        // Split test: the margin covers the most that one row and the closing "EOF" add.
        if (m_bytes + m_kind.splitMargin > kSubmissionSizeLimit) {
            m_files->WriteLine(QByteArrayLiteral("EOF"));
            // Checked before startFile, so a file number of 100 never reaches a name or a label.
            if (++m_fileNumber > kMostFiles)
                throw Failure(FailureSource::System, 0, tooManyFilesText());
            startFile();
            newFile = true;
        }
        // Person test, on the registry number trimmed: the rows of one person share one
        // record "2" per file; a row without a registry number always gets its own.
        const QByteArrayView insuredId = trimmedBlanks(m_rs.Utf8(m_insuredColumn));
        // Only the preceding row is compared, so the query's order must keep a person's rows
        // together. Numbers A, A, blank, blank give three person records: one for A and one for
        // each blank row, because a blank resets lastPerson to the marker. After a split, newFile
        // repeats the person's record in the new file.
        if (insuredId != QByteArrayView(lastPerson) || newFile) {
            newFile = false;
            m_files->WriteLine(rowRecord(person));
            m_bytes += m_kind.record2Bytes;
            lastPerson = insuredId.isEmpty() ? kPersonMarker : insuredId.toByteArray();
        }
        m_files->WriteLine(rowRecord(insurance));
        m_bytes += m_kind.record3Bytes;
    }
    m_files->WriteLine(QByteArrayLiteral("EOF"));
    m_rs.Close();

    // Every label carries the number of files actually written.
    m_files->Overwrite(1, twoDigits(m_files->FileCount()).toLatin1());
    // Comes after the last "EOF" and the corrected labels; a failure before this point drops
    // m_files uncommitted.
    m_files->Commit();
    m_files.reset();
}

void Run::startFile()
{
    const QString name = m_kind.prefix.toString() + twoDigits(m_fileNumber);
    m_files->StartFile(name);
    // With an estimate of 3 files, the second file's label starts "10302", followed by the file
    // name.
    const QString label = QLatin1Char('1') + twoDigits(m_estimate) + twoDigits(m_fileNumber) + name;
    m_files->WriteLine(label.toLatin1() + m_header);
    m_bytes = m_kind.record1Bytes;
}

QByteArray Run::headerString()
{
    try {
        RecordBuilder builder(m_kind.header, m_rs);
        // Returned by value, because the builder and its line end with this function.
        return builder.Build(m_rs);
    } catch (const RecordFault& fault) {
        throw faultFailure(fault, FieldNames::OfHead(m_kindId, fault.column), FieldNames::HeadOwner());
    }
}

const QByteArray& Run::rowRecord(RecordBuilder& builder)
{
    // The reference returned is the builder's own line, valid until that builder's next Build, so
    // the caller writes it at once.
    try {
        return builder.Build(m_rs);
    } catch (const RecordFault& fault) {
        throw faultFailure(fault, FieldNames::OfRow(m_kindId, fault.column),
            FieldNames::RowOwner(m_rs.Text(m_insuredColumn), m_rs.Text(m_surnameColumn)));
    }
}

void Run::fail(const Failure& failure)
{
    SetNormalPointer();
    // A failure can come between two queries, when the set is already closed.
    if (m_rs.State() == ObjectState::Open)
        m_rs.Close();
    m_files.reset();
    QString text = FailureLines(failureHeading(), failure);
    // When the commit itself failed partway, the user also learns which files were already
    // replaced.
    if (const auto* partial = dynamic_cast<const CommitFailure*>(&failure))
        text += QStringLiteral(u" Αρχεία που έχουν ήδη αντικατασταθεί: %1.")
                    .arg(partial->replaced.join(QStringLiteral(", ")));
    MsgBox(text, MsgStyle::OkOnly, messageTitle());
}

} // namespace

void CreateFiles(Roads::Kind kind)
{
    Run(kind).Execute();
}

int EstimatedFileCount(qint64 rows, Roads::Kind kind)
{
    const SubmissionKind& k = SubmissionKindOf(kind);
    // Whole numbers for the product and the sum (wide enough for any count), a division in
    // floating point, its whole part.
    const qint64 bytes = rows * k.estimateBytesPerRow + k.estimateFixedBytes;
    // The whole part plus one: a size of 2.5 limits gives 3 files, no more than a fraction of one
    // limit gives 1, and exactly one limit gives 2.
    return static_cast<int>(std::floor(static_cast<double>(bytes) / kSubmissionSizeLimit)) + 1;
}

} // namespace Submission
