/*
 * Shows the start window, where the user picks a kind of declaration, enters its period and is
 * taken to the header form. A start button records the kind in TableName and the wish for earlier
 * data in Vars::WithPrevious, then swaps the buttons for the period boxes. OK checks the boxes,
 * looks for a stored declaration of that period and otherwise takes the next free identity. The
 * result is left in Vars, the shared state, before Roads::ShowHeaderForm is called and this window
 * unloads. No row is written here: a new identity is merely chosen.
 */
#include "start/StartForm.h"

#include "Roads.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/text/GreekLocale.h"
#include "platform/ui/EndProgram.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Pointer.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Twips.h"
#include "start/Vars.h"
#include "start/VarsFormats.h"

#include <QKeyEvent>
#include <QRect>
#include <cstdlib>
#include <exception>
#include <limits>

using GreekLocale::Val;

namespace {

// These names serve both in the SQL text and as the mark of the chosen kind, which IsOrdinary
// compares with TableName.
const QString kOrdinaryTable = QStringLiteral("XEL_EMPLOYERS");
const QString kConstructionTable = QStringLiteral("XEL_CON_EMPLOYERS");

// Identities are 16-bit signed numbers.
constexpr qint64 kLargestIdentity = std::numeric_limits<short>::max();

// SQLite's result code and message for a value of the wrong kind.
constexpr int kDatatypeMismatch = 20;

void Place(QWidget* w, int left, int top, int width, int height)
{
    w->setGeometry(QRect(Twips::Pos(left, top), Twips::Size(width, height)));
}

TextBox* MakeBox(const QString& name, int maxLength, QWidget* parent)
{
    auto* box = new TextBox(parent);
    box->setObjectName(name);
    box->setMaxLength(maxLength);
    return box;
}

// NoFocus shuts out the mouse as well as the Tab key, so a box without a tab stop cannot be
// clicked into either.
void SetTabStop(QWidget* w, bool tabStop)
{
    w->setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::NoFocus);
}

// A period is typed in digits alone: a sign, an exponent, a comma or a blank that the
// numeric test would let through would be stored in the period and never found again.
bool IsDigits(const QString& text)
{
    if (text.isEmpty())
        return false;
    for (const QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

// The length is not looked at here: "5" would pass, so CheckMonthBox tests for two characters
// first. "00" gives 0 and "13" gives 13, and both are refused.
bool IsMonth(const QString& text)
{
    if (!IsDigits(text))
        return false;
    const double value = Val(text);
    return value >= 1 && value <= 12;
}

// An identity as stored: a whole number, null counting as 0. Anything else cannot be an
// identity and fails as a value of the wrong kind.
qint64 WholeNumber(const QVariant& value)
{
    bool ok = false;
    // Null becomes 0 before the conversion, which is how LargestIdentity can read the maximum of
    // an empty table.
    const qint64 n = Vars::NzZero(value).toLongLong(&ok);
    if (!ok)
        throw DbError(kDatatypeMismatch, QStringLiteral("datatype mismatch"));
    return n;
}

// The upper bound also guards the casts to short in the methods that open a declaration; 32768
// would not fit. Zero is excluded because it stands for no declaration.
bool IsIdentity(qint64 id)
{
    return id >= 1 && id <= kLargestIdentity;
}

// A stored identity outside the identities of a kind is a fault of the stored data, not the
// end of the numbering.
[[noreturn]] void ThrowInvalidIdentity(qint64 id)
{
    throw Failure(FailureSource::Program, 0,
        QStringLiteral(u"Ο αριθμός δήλωσης %1 που είναι αποθηκευμένος στη βάση δεδομένων δεν είναι έγκυρος.")
            .arg(id));
}

} // namespace

StartForm::StartForm(QWidget* parent)
    : FormBase(parent)
{
    setObjectName(QStringLiteral("StartForm"));
    SetClientSize(5385, 4335);
    // The controls have to exist before SetTabOrder links them.
    BuildControls();
    SetTabOrder();
}

void StartForm::BuildControls()
{
    Img = new QLabel(this);
    Img->setObjectName(QStringLiteral("Img"));
    Place(Img, 120, 240, 2415, 975);

    Command3 = MakeButton(QStringLiteral("Command3"), QStringLiteral(u"Έξοδος"));
    Place(Command3, 3000, 720, 2175, 495);
    Command1 = MakeButton(QStringLiteral("Command1"), QStringLiteral(u"Ξελική Δήλωση  Κοινών Επιχειρήσεων "));
    Place(Command1, 120, 1440, 5055, 520);
    Command4 = MakeButton(QStringLiteral("Command4"),
        QStringLiteral(u"Ξελική Δήλωση Κοινών Επιχειρήσεων   (Με στοιχεία προηγούμενης "
                       u"περιόδου)"));
    Place(Command4, 120, 2160, 5055, 520);
    Command2
        = MakeButton(QStringLiteral("Command2"), QStringLiteral(u"Ξελική Δήλωση Οικοδομοτεχνικών Έργων "));
    Place(Command2, 120, 2880, 5055, 520);
    Command5 = MakeButton(QStringLiteral("Command5"),
        QStringLiteral(u"Ξελική Δήλωση Οικοδομοτεχνικών Έργων (Με στοιχεία προηγούμενης "
                       u"περιόδου)"));
    Place(Command5, 120, 3600, 5055, 520);

    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFrameShape(QFrame::NoFrame);
    // The frame takes the place of the lower three start buttons, which begin at the same height
    // of 2160. Buttons and frame are therefore shown in turn, never together.
    Place(Frame1, 120, 2160, 5535, 2655);

    Month1 = MakeBox(QStringLiteral("Month1"), 2, Frame1);
    Place(Month1, 0, 700, 375, 360);
    Label2 = MakeLabel(
        QStringLiteral("Label2"), QStringLiteral(u"Αρχή περιόδου    ΜΜ        ΕΕΕΕ"), Month1, Frame1);
    Place(Label2, 0, 200, 1335, 495);
    Label4 = MakeLabel(QStringLiteral("Label4"), QStringLiteral("/"), nullptr, Frame1);
    Place(Label4, 480, 700, 135, 375);
    Year1 = MakeBox(QStringLiteral("Year1"), 4, Frame1);
    Place(Year1, 600, 700, 735, 360);

    Month2 = MakeBox(QStringLiteral("Month2"), 2, Frame1);
    Place(Month2, 2280, 700, 375, 360);
    Label3 = MakeLabel(
        QStringLiteral("Label3"), QStringLiteral(u"Τέλος περιόδου    ΜΜ        ΕΕΕΕ"), Month2, Frame1);
    Place(Label3, 2280, 200, 1335, 495);
    Label5 = MakeLabel(QStringLiteral("Label5"), QStringLiteral("/"), nullptr, Frame1);
    Place(Label5, 2760, 700, 135, 375);
    Year2 = MakeBox(QStringLiteral("Year2"), 4, Frame1);
    Place(Year2, 2880, 700, 735, 360);

    // Created after the ordinary boxes and painted opaque, so that it lies over them and
    // hides them while it shows.
    Frame2 = new QFrame(Frame1);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Frame2->setFrameShape(QFrame::NoFrame);
    Frame2->setAutoFillBackground(true);
    // Large enough to cover the ordinary entry, whose controls end at 3615 across and 1075 down,
    // yet short enough to leave OK and Cancel, at 1440, in view for both kinds.
    Place(Frame2, 0, 0, 3735, 1095);

    ConMonth = MakeBox(QStringLiteral("ConMonth"), 2, Frame2);
    Place(ConMonth, 0, 600, 375, 360);
    Label6 = MakeLabel(
        QStringLiteral("Label6"), QStringLiteral(u"ΗΜ/ΝΙΑ ΠΕΡΙΟΔΟΥ ΕΡΓΟΥ ΜΜ        ΕΕΕΕ"), ConMonth, Frame2);
    Place(Label6, 0, 0, 1935, 375);
    Label1 = MakeLabel(QStringLiteral("Label1"), QStringLiteral("/"), nullptr, Frame2);
    Place(Label1, 420, 600, 135, 375);
    ConYear = MakeBox(QStringLiteral("ConYear"), 4, Frame2);
    Place(ConYear, 550, 600, 735, 360);

    OkCmd = MakeButton(QStringLiteral("OkCmd"), QStringLiteral(u"ΟΚ"), Frame1);
    Place(OkCmd, 0, 1440, 1575, 495);
    CancelCmd = MakeButton(QStringLiteral("CancelCmd"), QStringLiteral(u"Άκυρο"), Frame1);
    Place(CancelCmd, 2040, 1440, 1695, 495);

    // Captions wrap within their labels from the top, as the design draws them.
    for (QLabel* label : { Label2, Label3, Label6 }) {
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }

    // The period entry is hidden until a kind is chosen.
    Frame1->hide();

    connect(Command1, &QPushButton::clicked, this, &StartForm::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &StartForm::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &StartForm::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &StartForm::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &StartForm::Command5_Click);
    connect(OkCmd, &QPushButton::clicked, this, &StartForm::OkCmd_Click);
    connect(CancelCmd, &QPushButton::clicked, this, &StartForm::CancelCmd_Click);
}

void StartForm::SetTabOrder()
{
    // One chain holds the controls of both kinds. Those not in use drop out because they are
    // hidden or have lost their tab stop, so the order itself never changes.
    QWidget* order[] = { Command1, Command4, Command2, Command5, Command3, Month1, Year1, Month2, Year2,
        ConMonth, ConYear, OkCmd, CancelCmd };
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void StartForm::Form_Load()
{
    PlaceWindow(2000, 3400);
    setWindowTitle(QStringLiteral(u"ΞΕΛΙΚΗ ΔΗΛΩΣΗ") + QStringLiteral(u"  (εκδ. ")
        + QString::number(XEL_VERSION_MAJOR) + QLatin1Char('.') + QString::number(XEL_VERSION_MINOR)
        + QLatin1Char(')'));
    if (!Vars::OpenDatabase()) {
        // A failed open may already have ended the program itself.
        if (!ProgramEnded())
            EndProgram(EXIT_FAILURE);
        return;
    }
    LoadPicture(Img, QStringLiteral("vem.gif"));
    LoadIcon();
    FocusFirst({ Command1, Command4, Command2, Command5, Command3 });
    SetNormalPointer();
}

void StartForm::ShowStartButtons(bool visible)
{
    for (QPushButton* button : { Command1, Command2, Command3, Command4, Command5 })
        button->setVisible(visible);
}

// Any value other than the ordinary table counts as construction, so ChooseKind has to set
// TableName before this is asked.
bool StartForm::IsOrdinary() const
{
    return TableName == kOrdinaryTable;
}

// Moves the keyboard from the start buttons to the boxes of the chosen kind. The covered ordinary
// boxes must lose their tab stop for construction, since they still count as visible beneath
// Frame2 and Tab would reach them. Command4 and Command5 are not listed; ChooseKind has hidden
// them by then.
void StartForm::EnablePeriodEntry()
{
    for (QWidget* w : std::initializer_list<QWidget*> { Command1, Command2, Command3 })
        SetTabStop(w, false);
    const bool ordinary = IsOrdinary();
    for (QWidget* w : std::initializer_list<QWidget*> { Month1, Month2, Year1, Year2 })
        SetTabStop(w, ordinary);
    SetTabStop(ConMonth, !ordinary);
    SetTabStop(ConYear, !ordinary);
    if (ordinary)
        Month1->setFocus();
    else
        ConMonth->setFocus();
    SetTabStop(OkCmd, true);
    SetTabStop(CancelCmd, true);
}

// Switches off the boxes of both kinds, whichever was in use, so that the next choice starts from
// the same state.
void StartForm::DisablePeriodEntry()
{
    for (QWidget* w : std::initializer_list<QWidget*> { Command1, Command2, Command3 })
        SetTabStop(w, true);
    for (QWidget* w :
        std::initializer_list<QWidget*> { Month1, Month2, Year1, Year2, ConMonth, ConYear, OkCmd, CancelCmd })
        SetTabStop(w, false);
}

// The common path of the four declaration buttons. TableName is set first because
// EnablePeriodEntry reads it through IsOrdinary, and the frames are shown before that call so that
// the focus goes to a box already on view.
void StartForm::ChooseKind(const QString& table, bool construction, bool withPrevious)
{
    TableName = table;
    ShowStartButtons(false);
    Frame1->show();
    Frame2->setVisible(construction);
    EnablePeriodEntry();
    Vars::WithPrevious = withPrevious;
}

void StartForm::Command1_Click()
{
    ChooseKind(kOrdinaryTable, false, false);
}

void StartForm::Command4_Click()
{
    ChooseKind(kOrdinaryTable, false, true);
}

void StartForm::Command2_Click()
{
    ChooseKind(kConstructionTable, true, false);
}

void StartForm::Command5_Click()
{
    ChooseKind(kConstructionTable, true, true);
}

// Goes back to the start buttons. The typed period stays in the boxes and appears again at the
// next choice; TableName and Vars::WithPrevious also stay, but ChooseKind sets both anew.
void StartForm::CancelCmd_Click()
{
    Frame1->hide();
    DisablePeriodEntry();
    ShowStartButtons(true);
}

void StartForm::OkCmd_Click()
{
    if (Vars::WithPrevious)
        OpenDeclarationWithPrevious();
    else
        OpenDeclaration();
}

// Closes the shared connection and then lets go of it before the window unloads. The tests allow
// for a connection that was never made or is closed already. Escape ends up here too, through a
// click on the button.
void StartForm::Command3_Click()
{
    if (Vars::DbConn && Vars::DbConn->State() == ObjectState::Open)
        Vars::DbConn->Close();
    Vars::DbConn.reset();
    Vars::DbOpen = false;
    Unload();
}

void StartForm::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // A focused button takes Enter itself; any other control gives it to the default
        // button, while it shows.
        if (OkCmd->isVisible() && OkCmd->isEnabled())
            OkCmd->click();
        event->accept();
        return;
    case Qt::Key_Escape:
        // During period entry the exit button is hidden, so Escape is swallowed and neither
        // cancels the entry nor ends the program.
        if (Command3->isVisible() && Command3->isEnabled())
            Command3->click();
        event->accept();
        return;
    default:
        FormBase::keyPressEvent(event);
    }
}

// Always answers false, so that a check can return it directly. The focus is set after the message
// has been closed, which leaves the user in the box at fault. A length of 0 means there is nothing
// to select, as with an empty box.
bool StartForm::RejectBox(TextBox* box, const QString& message, int selectLength)
{
    MsgBox(message);
    if (selectLength > 0)
        box->SetSel(0, selectLength);
    box->setFocus();
    return false;
}

// The order decides which message appears: blanks alone count as empty, "5" is too short, and "13"
// or "1a" is wrong. Insisting on two characters matters beyond looks, because FindDeclaration
// compares the month as typed, and "5" and "05" would be different periods.
bool StartForm::CheckMonthBox(
    TextBox* box, const QString& empty, const QString& tooShort, const QString& wrong)
{
    const QString month = box->text();
    if (Vars::TrimBlanks(month).isEmpty())
        return RejectBox(box, empty, 0);
    if (month.size() < 2)
        return RejectBox(box, tooShort, 2);
    if (!IsMonth(month))
        return RejectBox(box, wrong, 2);
    return true;
}

// Digits are tested before the length, the reverse of the month: "19a" is reported as not a number
// and "19" as too short.
bool StartForm::CheckYearBox(
    TextBox* box, const QString& empty, const QString& notNumber, const QString& tooShort)
{
    const QString year = box->text();
    if (Vars::TrimBlanks(year).isEmpty())
        return RejectBox(box, empty, 0);
    if (!IsDigits(year))
        return RejectBox(box, notNumber, 4);
    if (year.size() < 4)
        return RejectBox(box, tooShort, 4);
    return true;
}

// Checks from left to right and stops at the first fault, so one message appears at a time. The
// comparisons at the end rely on the four box checks having passed, since they take the texts as
// numbers.
bool StartForm::ValidatePeriod()
{
    try {
        if (!CheckMonthBox(Month1, QStringLiteral(u"ΠΡΟΣΟΧΗ!! Ο μήνας αρχής περιόδου πρέπει να συμπληρωθεί."),
                QStringLiteral(u"ΠΡΟΣΟΧΗ!! Ο μήνας αρχής περιόδου πρέπει να έχει δύο ψηφία ."),
                QStringLiteral(u"ΠΡΟΣΟΧΗ!! Ο μήνας αρχής περιόδου δεν είναι σωστός.")))
            return false;
        if (!CheckYearBox(Year1, QStringLiteral(u"ΠΡΟΣΟΧΗ!! To έτος αρχής περιόδου πρέπει να συμπληρωθεί."),
                QStringLiteral(u"ΠΡΟΣΟΧΗ!! To έτος αρχής περιόδου πρέπει να είναι αριθμός."),
                QStringLiteral(u"ΠΡΟΣΟΧΗ!! To έτος αρχής περιόδου πρέπει να έχει τέσσερα ψηφία .")))
            return false;
        if (!CheckMonthBox(Month2, QStringLiteral(u"ΠΡΟΣΟΧΗ!! Ο μήνας τέλους περιόδου πρέπει να συμπληρωθεί"),
                QStringLiteral(u"ΠΡΟΣΟΧΗ!! Ο μήνας τέλους περιόδου πρέπει να έχει δύο ψηφία ."),
                QStringLiteral(u"ΠΡΟΣΟΧΗ!! Ο μήνας τέλους περιόδου δεν είναι σωστός.")))
            return false;
        if (!CheckYearBox(Year2, QStringLiteral(u"ΠΡΟΣΟΧΗ!! Το έτος τέλους περιόδου πρέπει να συμπληρωθεί."),
                QStringLiteral(u"ΠΡΟΣΟΧΗ!! To έτος τέλους περιόδου πρέπει να είναι αριθμός."),
                QStringLiteral(u"ΠΡΟΣΟΧΗ!! To έτος τέλους περιόδου πρέπει να έχει τέσσερα ψηφία .")))
            return false;
        if (Val(Year2->text()) != Val(Year1->text()))
            return RejectBox(Year2,
                QStringLiteral(u"ΠΡΟΣΟΧΗ!! To έτος τέλους περιόδου πρέπει να είναι ίδιο με το έτος "
                               u"αρχής περιόδου."),
                4);

        // One month, or a calendar quarter within the year.
        const double start = Val(Month1->text());
        const double end = Val(Month2->text());
        // A single month may be any month, so the quarter starts matter only when the two differ.
        // 05 to 05 passes, and 02 to 04 is refused here at the first box.
        if (start != end && start != 1 && start != 4 && start != 7 && start != 10)
            return RejectBox(
                Month1, QStringLiteral(u"ΠΡΟΣΟΧΗ!! O μήνας αρχής περιόδου δεν είναι σωστός."), 2);
        // 04 to 06 gives 2 and passes; 01 to 02 gives 1 and is refused at the second box. An end
        // before the start gives a negative difference and is refused as well.
        if (end - start != 0 && end - start != 2)
            return RejectBox(
                Month2, QStringLiteral(u"ΠΡΟΣΟΧΗ!! O μήνας τέλους περιόδου δεν είναι σωστός."), 2);
        return true;
    } catch (const std::exception&) {
        // An exception counts as a failed check, so the callers stop before any lookup.
        return false;
    }
}

// The year is not checked until the month has passed, so here too just one message appears. Any
// month is accepted, as this kind has no end of period.
bool StartForm::ValidateCon()
{
    try {
        // The construction messages speak of the start of the period, as the ordinary ones do.
        return CheckMonthBox(ConMonth,
                   QStringLiteral(u"ΠΡΟΣΟΧΗ!! Ο μήνας αρχής περιόδου πρέπει να συμπληρωθεί."),
                   QStringLiteral(u"ΠΡΟΣΟΧΗ!! Ο μήνας αρχής περιόδου πρέπει να έχει δύο ψηφία ."),
                   QStringLiteral(u"ΠΡΟΣΟΧΗ!! Ο μήνας αρχής περιόδου δεν είναι σωστός."))
            && CheckYearBox(ConYear,
                QStringLiteral(u"ΠΡΟΣΟΧΗ!! To έτος αρχής περιόδου πρέπει να συμπληρωθεί"),
                QStringLiteral(u"ΠΡΟΣΟΧΗ!! To έτος αρχής περιόδου πρέπει να είναι αριθμός ."),
                QStringLiteral(u"ΠΡΟΣΟΧΗ!! To έτος αρχής περιόδου πρέπει να έχει τέσσερα ψηφία ."));
    } catch (const std::exception&) {
        return false;
    }
}

// Answers the identity of the declaration with exactly this period, or nothing when there is none.
// The typed texts are bound as parameters and compared as they stand, so the boxes must have
// passed their checks first.
std::optional<qint64> StartForm::FindDeclaration() const
{
    QString sql;
    QVariantList params;
    if (IsOrdinary()) {
        sql = QStringLiteral("SELECT id FROM ") + kOrdinaryTable
            + QStringLiteral(" WHERE from_month = ? AND from_year = ? AND to_month = ? AND to_year = ?");
        // The values follow the order of the question marks: month and year of the start, then of
        // the end.
        params = { Month1->text(), Year1->text(), Month2->text(), Year2->text() };
    } else {
        sql = QStringLiteral("SELECT id FROM ") + kConstructionTable
            + QStringLiteral(" WHERE from_month = ? AND from_year = ?");
        params = { ConMonth->text(), ConYear->text() };
    }
    Recordset rs;
    rs.Open(sql, *Vars::DbConn, params);
    std::optional<qint64> id;
    if (!rs.EOF())
        id = WholeNumber(rs.Field(QStringLiteral("id")));
    rs.Close();
    // A damaged identity is reported rather than treated as not found, which would lead the
    // callers to number a second declaration for the same period.
    if (id && !IsIdentity(*id))
        ThrowInvalidIdentity(*id);
    return id;
}

// The highest identity in use for the chosen kind, or 0 when the table is empty: max then still
// yields one row, holding null. That is why 0 is let through here although IsIdentity refuses it.
qint64 StartForm::LargestIdentity() const
{
    Recordset rs;
    rs.Open(QStringLiteral("SELECT max(id) as MaxId FROM ") + TableName + QStringLiteral(" "), *Vars::DbConn);
    const qint64 largest = WholeNumber(rs.Field(QStringLiteral("MaxId")));
    rs.Close();
    // Null or 0: no declaration of the kind yet.
    if (largest < 0 || largest > kLargestIdentity)
        ThrowInvalidIdentity(largest);
    return largest;
}

void StartForm::ReportLookupFailure(const Failure& error)
{
    MsgBox(
        FailureLines(QStringLiteral(u"ΠΡΟΣΟΧΗ!! Παρουσιάστηκε πρόβλημα στην αναζήτηση της δήλωσης."), error));
}

void StartForm::ReportIdentityLimit()
{
    // The number in the text is written out, so it has to be changed together with
    // kLargestIdentity.
    MsgBox(QStringLiteral(
        u"ΠΡΟΣΟΧΗ!! Δεν μπορεί να δημιουργηθεί νέα δήλωση. Έχει συμπληρωθεί ο μέγιστος αριθμός "
        u"δηλώσεων (32767)."));
}

// Opens the declaration of the entered period, or a new one under the next identity. With 41 as
// the highest the new one gets 42, and in an empty table 0 + 1 gives 1. After a failed check or
// lookup the window stays open for another try.
void StartForm::OpenDeclaration()
{
    if (!(IsOrdinary() ? ValidatePeriod() : ValidateCon()))
        return;
    qint64 id = 0;
    try {
        // The stored declaration of exactly that period, else the next identity of the kind.
        const std::optional<qint64> found = FindDeclaration();
        id = found ? *found : LargestIdentity() + 1;
    } catch (const Failure& e) {
        ReportLookupFailure(e);
        return;
    }
    // Tested before the cast: if 32767 is taken, the next would be 32768, which a short cannot
    // hold.
    if (!IsIdentity(id)) {
        ReportIdentityLimit();
        return;
    }
    Vars::DeclId = static_cast<short>(id);
    ShowHeaderForm();
}

// Has three outcomes: the period is stored already, an earlier declaration can serve as the
// source, or the kind has none yet. The source is the declaration with the highest identity,
// whatever its period. Vars::WithPrevious stays true only in the second case, so that the flag
// left behind says whether there is anything to copy.
void StartForm::OpenDeclarationWithPrevious()
{
    if (!(IsOrdinary() ? ValidatePeriod() : ValidateCon()))
        return;
    std::optional<qint64> found;
    qint64 previous = 0;
    try {
        found = FindDeclaration();
        // Needed only for a new declaration, so a stored period still opens when the highest
        // identity is damaged.
        if (!found)
            previous = LargestIdentity();
    } catch (const Failure& e) {
        ReportLookupFailure(e);
        return;
    }

    if (found) {
        // The period has its declaration already: it opens as stored, nothing is copied.
        Vars::DeclId = static_cast<short>(*found);
        MsgBox(QStringLiteral(u"ΠΡΟΣΟΧΗ!! Βρέθηκε δήλωση για την περίοδο που δηλώσατε."));
        Vars::WithPrevious = false;
    } else if (previous != 0) {
        if (!IsIdentity(previous + 1)) {
            ReportIdentityLimit();
            return;
        }
        Vars::WithPrevious = true;
        Vars::PrevDeclId = static_cast<short>(previous);
        // With 41 as the highest, 41 is the source and 42 the new declaration.
        Vars::DeclId = static_cast<short>(previous + 1);
    } else {
        MsgBox(QStringLiteral(u"ΠΡΟΣΟΧΗ!! Δεν βρέθηκε δήλωση προηγούμενης περιόδου."));
        // The table is empty, so numbering starts at 1 just as in OpenDeclaration.
        Vars::DeclId = 1;
        Vars::WithPrevious = false;
    }
    ShowHeaderForm();
}

// Hands the choice over through Vars and closes this window. The texts are joined without a
// separator, so 03 and 2024 become "032024". Construction sets no end of period and leaves
// Vars::PeriodTo as it was. The boxes are read first, while the window still exists.
void StartForm::ShowHeaderForm()
{
    Roads::Kind kind = Roads::Kind::Ordinary;
    if (IsOrdinary()) {
        Vars::PeriodFrom = Month1->text() + Year1->text();
        Vars::PeriodTo = Month2->text() + Year2->text();
    } else {
        Vars::PeriodFrom = ConMonth->text() + ConYear->text();
        kind = Roads::Kind::Construction;
    }
    Roads::ShowHeaderForm(kind);
    Unload();
}
