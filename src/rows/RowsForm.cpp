/*
 * Shows and edits the employee rows of the current declaration one at a time, with the fields,
 * captions and check rules taken from the kind's tables. The constructor builds the controls, and
 * Form_Load then fills the choices and opens the row set that the other handlers move through. The
 * window is either browsing, with locked boxes and working navigation, or in entry, where NewMode
 * and UpdateMode tell OkCmd_Click whether to insert or update. CurInsuredId and CurRowNum together
 * identify the stored row for corrections and deletions. After either of these the row set is
 * queried again and the cursor placed anew.
 */
#include "rows/RowsForm.h"

#include "platform/Failure.h"
#include "platform/text/GreekLocale.h"
#include "platform/ui/ModalDialog.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Pointer.h"
#include "platform/ui/TextBox.h"
#include "rows/SearchForm.h"
#include "start/Vars.h"

#include <QComboBox>
#include <QFont>
#include <QFrame>
#include <QRegularExpression>
#include <QStyle>
#include <exception>
#include <vector>

namespace {

QString s(QStringView v)
{
    return v.toString();
}

// Never null: an empty box stores the empty text.
QString notNull(const QString& text)
{
    return text.isNull() ? QString(QLatin1String("")) : text;
}

// The text of any input control: a line edit's text as typed, a combo box's current text.
QString textOf(const QWidget* box)
{
    if (const auto* combo = qobject_cast<const QComboBox*>(box))
        return combo->currentText();
    // The cast is unchecked: a control that is not a combo box must be a line edit, as TextBox and
    // DateBox are.
    return static_cast<const QLineEdit*>(box)->text();
}

// The line edit that shows a control's text (a combo box that takes only its items has none).
QLineEdit* editOf(QWidget* box)
{
    if (auto* combo = qobject_cast<QComboBox*>(box))
        return combo->lineEdit();
    return static_cast<QLineEdit*>(box);
}

// Tests the form only, two digits, two digits and four digits with slashes: 31/02/2002 passes,
// 1/5/2002 does not.
bool isFullDate(const QString& text)
{
    static const QRegularExpression pattern(QStringLiteral("^[0-9]{2}/[0-9]{2}/[0-9]{4}$"));
    return pattern.match(text).hasMatch();
}

// Serves twice, as the heading of the window and as the title of the closing question.
const QString kHeading = QStringLiteral(u"ΕΙΣΑΓΩΓΗ ΣΤΟΙΧΕΙΩΝ ΕΡΓΑΖΟΜΕΝΩΝ");

constexpr int kBoxHeight = 20;
constexpr int kFrameTop = 36;
constexpr int kFirstLineY = 8;
constexpr int kPictureWidth = 44;
constexpr int kButtonHeight = 38;

} // namespace

RowsForm::RowsForm(const RowsKind& kind, QWidget* parent)
    : FormBase(parent)
    , m_kind(kind)
{
    buildWindow();
}

// An unknown name gives null, and the callers use the result untested. Each box named by a rule,
// by firstBox or by registryBox must therefore be the box of some field in the kind's table.
QWidget* RowsForm::Box(QStringView name) const
{
    return m_boxes.value(name.toString(), nullptr);
}

void RowsForm::buildWindow()
{
    setObjectName(s(m_kind.formName));
    setWindowTitle(s(m_kind.caption));
    SetOuterSize(10320, 8175);
    // Read after SetOuterSize, because the widths of the heading, frame and buttons all derive
    // from it.
    const int width = this->width();

    Label1 = MakeHeading(kHeading, QRect(8, 4, width - 16, 28));

    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setFrameShape(QFrame::StyledPanel);
    // Three captions and their boxes share a line: the frame takes the smaller type of the
    // windows' fields.
    QFont fields = frame->font();
    fields.setPointSizeF(8);
    frame->setFont(fields);
    // The buttons sit 6 pixels above the bottom edge and the frame ends 6 pixels above them. With
    // a height of 500 the buttons start at 456 and the frame runs from 36 to 450.
    const int buttonsTop = height() - kButtonHeight - 6;
    frame->setGeometry(4, kFrameTop, width - 8, buttonsTop - kFrameTop - 6);

    // The tall line takes half its extra room above it and half below.
    auto lineY = [this](int line) {
        int extra = 0;
        if (m_kind.tallLine >= 0 && line >= m_kind.tallLine)
            extra = line == m_kind.tallLine ? m_kind.tallLineExtra / 2 : m_kind.tallLineExtra;
        return kFirstLineY + line * m_kind.lineHeight + extra;
    };

    for (const RowCaption& c : m_kind.captions) {
        QLabel* label = MakeLabel(s(c.name), s(c.text), nullptr, frame);
        // The label starts 5 pixels above the line and is 10 higher than the nominal box height,
        // which keeps its text level with the box beside it.
        label->setGeometry(c.x, lineY(c.line) - 5, c.width, kBoxHeight + 10);
    }

    for (const RowField& f : m_kind.fields) {
        QWidget* box = nullptr;
        switch (f.kind) {
        case BoxKind::Text:
        case BoxKind::Date: {
            TextBox* text = f.kind == BoxKind::Date ? new DateBox(frame) : new TextBox(frame);
            // Zero means that the table sets no limit; the same holds for focusSel below.
            if (f.maxLength > 0)
                text->setMaxLength(f.maxLength);
            if (f.focusSel > 0)
                text->setFocusSelection(f.focusSel);
            text->setText(s(f.designText));
            box = text;
            break;
        }
        case BoxKind::Choice: {
            auto* combo = new QComboBox(frame);
            // A Choice field must come with its choice description; it is used here without a
            // test.
            combo->setEditable(f.choice->typable);
            if (combo->isEditable()) {
                // Pressing Enter on a typed text must not add it to the list, which holds exactly
                // the two items of the choice.
                combo->setInsertPolicy(QComboBox::NoInsert);
                // The check rules test what was typed: nothing completes it into an item.
                combo->setCompleter(nullptr);
            }
            ShowLockedTextLegibly(combo);
            box = combo;
            break;
        }
        }
        box->setObjectName(s(f.box));
        // The map is what Box searches, so a field can be reached by its name only from here on.
        m_boxes.insert(s(f.box), box);
        const int y = lineY(f.place.line);
        box->setGeometry(f.place.x + f.place.labelWidth, y, f.place.boxWidth, kBoxHeight + 2);
        // A label width of 0 marks a box without a label of its own. Its caption is then given to
        // screen readers as the accessible name.
        if (f.place.labelWidth > 0) {
            QLabel* label = MakeLabel(s(f.box) + QStringLiteral("Caption"), s(f.caption), box, frame);
            label->setGeometry(f.place.x, y - 5, f.place.labelWidth - 4, kBoxHeight + 10);
        } else {
            box->setAccessibleName(s(f.caption));
        }
    }

    // Twelve buttons in nine places: the four pictures at both ends, three places shared by
    // two buttons each.
    FirstCmd = MakeButton(QStringLiteral("FirstCmd"), QString());
    PrevCmd = MakeButton(QStringLiteral("PrevCmd"), QString());
    OkCmd = MakeButton(QStringLiteral("OkCmd"), QStringLiteral(u"Αποθήκευση"));
    UpDateCmd = MakeButton(QStringLiteral("UpDateCmd"), QStringLiteral(u"Διόρθωση"));
    CancelCmd = MakeButton(QStringLiteral("CancelCmd"), QStringLiteral(u"Ακύρωση"));
    NewCmd = MakeButton(QStringLiteral("NewCmd"), QStringLiteral(u"Νέα Εγγραφή"));
    ClearCmd = MakeButton(QStringLiteral("ClearCmd"), QStringLiteral(u"Καθαρισμός πεδίων"));
    DeleteCmd = MakeButton(QStringLiteral("DeleteCmd"), QStringLiteral(u"Διαγραφή"));
    SeekCmd = MakeButton(QStringLiteral("SeekCmd"), QStringLiteral(u"Ευρετήριο"));
    BackCmd = MakeButton(QStringLiteral("BackCmd"), QStringLiteral(u"Επιστροφή"));
    Nextcmd = MakeButton(QStringLiteral("Nextcmd"), QString());
    LastCmd = MakeButton(QStringLiteral("LastCmd"), QString());
    const std::pair<QPushButton*, QStyle::StandardPixmap> pictures[] = {
        { FirstCmd, QStyle::SP_MediaSkipBackward },
        { PrevCmd, QStyle::SP_MediaSeekBackward },
        { Nextcmd, QStyle::SP_MediaSeekForward },
        { LastCmd, QStyle::SP_MediaSkipForward },
    };
    for (const auto& [button, picture] : pictures) {
        button->setIcon(style()->standardIcon(picture));
        button->setIconSize(QSize(20, 20));
    }
    // The pictures have no caption: a screen reader names them.
    FirstCmd->setAccessibleName(QStringLiteral(u"Πρώτη εγγραφή"));
    PrevCmd->setAccessibleName(QStringLiteral(u"Προηγούμενη εγγραφή"));
    Nextcmd->setAccessibleName(QStringLiteral(u"Επόμενη εγγραφή"));
    LastCmd->setAccessibleName(QStringLiteral(u"Τελευταία εγγραφή"));

    const int gap = 2;
    // Five wide places share what the margins, the four pictures and the eight gaps between nine
    // places leave over. A width of 688 gives (688 - 8 - 176 - 16) / 5 = 97, the remainder staying
    // free at the right.
    const int wideWidth = (width - 8 - 4 * kPictureWidth - 8 * gap) / 5;
    int x = 4;
    // x advances once per call, so the buttons of one call lie on top of each other.
    // SetEditButtons and SetBrowseButtons must show just one of each pair.
    auto place = [&](std::initializer_list<QPushButton*> buttons, int w) {
        for (QPushButton* b : buttons) {
            QFont f = b->font();
            f.setBold(true);
            b->setFont(f);
            b->setGeometry(x, buttonsTop, w, kButtonHeight);
        }
        x += w + gap;
    };
    place({ FirstCmd }, kPictureWidth);
    place({ PrevCmd }, kPictureWidth);
    place({ OkCmd, UpDateCmd }, wideWidth);
    place({ CancelCmd, NewCmd }, wideWidth);
    place({ ClearCmd, DeleteCmd }, wideWidth);
    place({ SeekCmd }, wideWidth);
    place({ BackCmd }, wideWidth);
    place({ Nextcmd }, kPictureWidth);
    place({ LastCmd }, kPictureWidth);

    connect(FirstCmd, &QPushButton::clicked, this, &RowsForm::FirstCmd_Click);
    connect(PrevCmd, &QPushButton::clicked, this, &RowsForm::PrevCmd_Click);
    connect(Nextcmd, &QPushButton::clicked, this, &RowsForm::Nextcmd_Click);
    connect(LastCmd, &QPushButton::clicked, this, &RowsForm::LastCmd_Click);
    connect(OkCmd, &QPushButton::clicked, this, &RowsForm::OkCmd_Click);
    connect(UpDateCmd, &QPushButton::clicked, this, &RowsForm::UpDateCmd_Click);
    connect(CancelCmd, &QPushButton::clicked, this, &RowsForm::CancelCmd_Click);
    connect(NewCmd, &QPushButton::clicked, this, &RowsForm::NewCmd_Click);
    connect(ClearCmd, &QPushButton::clicked, this, &RowsForm::ClearCmd_Click);
    connect(DeleteCmd, &QPushButton::clicked, this, &RowsForm::DeleteCmd_Click);
    connect(SeekCmd, &QPushButton::clicked, this, &RowsForm::SeekCmd_Click);
    connect(BackCmd, &QPushButton::clicked, this, &RowsForm::BackCmd_Click);

    // Comes last, since it chains the boxes and buttons made above.
    setTabOrder();
}

void RowsForm::setTabOrder()
{
    // The boxes, then the buttons from left to right.
    for (const RowField& f : m_kind.fields)
        m_tabOrder.push_back(Box(f.box));
    // Hidden and disabled buttons are chained too: Qt passes over them while tabbing, so one order
    // serves both modes.
    for (QWidget* w : std::initializer_list<QWidget*> { FirstCmd, PrevCmd, OkCmd, UpDateCmd, CancelCmd,
             NewCmd, ClearCmd, DeleteCmd, SeekCmd, BackCmd, Nextcmd, LastCmd })
        m_tabOrder.push_back(w);
    // Each call links just two widgets, so the pairs must be chained from first to last to give
    // the whole order.
    for (size_t i = 1; i < m_tabOrder.size(); ++i)
        QWidget::setTabOrder(m_tabOrder[i - 1], m_tabOrder[i]);
}

// row_num comes last in the order, so rows that are equal in the kind's own columns still keep a
// fixed sequence.
QString RowsForm::rowsStatement() const
{
    return QStringLiteral("SELECT * FROM ") + s(m_kind.table) + QStringLiteral(" WHERE id = ")
        + QString::number(Vars::DeclId) + QStringLiteral("  ORDER BY ") + s(m_kind.order)
        + QStringLiteral(",row_num");
}

// Leaves two placeholders, the trimmed registry number and then the row number. Callers bind them
// in this order, after the values of any placeholders that stand earlier in the statement.
QString RowsForm::keyCondition() const
{
    // An optional registry number is stored as typed (blanks, or null in older rows) while
    // CurInsuredId holds it trimmed.
    return QStringLiteral(" WHERE id = ") + QString::number(Vars::DeclId)
        + QStringLiteral(" AND trim(ifnull(insured_id, '')) = ? AND row_num = ?");
}

void RowsForm::reportFailure(const Failure& failure)
{
    MsgBox(FailureLines(QStringLiteral(u"ΠΡΟΣΟΧΗ!! Παρουσιάστηκε πρόβλημα!"), failure));
}

void RowsForm::Form_Load()
{
    PlaceWindow(100, 500);
    SetBusyPointer();
    BackPressed = false;
    InitControls();
    LoadIcon();
    // Set before the rows are opened: if the opening fails, the navigation, search and delete
    // buttons are already disabled.
    SetEditButtons();
    try {
        RowsSet.Open(rowsStatement(), *Vars::DbConn);
    } catch (const Failure& e) {
        SetNormalPointer();
        reportFailure(e);
        return;
    }
    m_loaded = true;
    if (RowsSet.RecordCount() > 0) {
        RowsSet.MoveFirst();
        ShowRecord();
        SetBrowseButtons();
        HasRecord = true;
        EnableFields(false);
    } else {
        // New-row mode with the design values: ClearFields does not run.
        HasRecord = false;
        openEntry(false);
    }
    // Runs after the fields were enabled or locked, because a disabled widget cannot take the
    // focus.
    FocusFirst(m_tabOrder);
    SetNormalPointer();
}

// Must run before the first ShowRecord, since a combo box that is not editable can only select an
// item it already has. A second run would add the items again.
void RowsForm::InitControls()
{
    for (const RowField& f : m_kind.fields) {
        if (f.kind == BoxKind::Date) {
            static_cast<DateBox*>(Box(f.box))->SetDateMask();
        } else if (f.kind == BoxKind::Choice) {
            auto* combo = static_cast<QComboBox*>(Box(f.box));
            combo->addItems({ s(f.choice->items[0]), s(f.choice->items[1]) });
            combo->setCurrentText(s(f.choice->items[0]));
        }
    }
}

// Text boxes return to the text of the table, date boxes become empty and choices take their first
// item.
void RowsForm::setDesignValue(const RowField& f)
{
    QWidget* box = Box(f.box);
    switch (f.kind) {
    case BoxKind::Text:
        static_cast<TextBox*>(box)->setText(s(f.designText));
        break;
    case BoxKind::Date:
        static_cast<DateBox*>(box)->SetText(QString());
        break;
    case BoxKind::Choice:
        static_cast<QComboBox*>(box)->setCurrentText(s(f.choice->items[0]));
        break;
    }
}

// Touches the boxes only. CurInsuredId, CurRowNum and the mode stay, so clearing during a
// correction still updates the same row, and Cancel can still return to it.
void RowsForm::ClearFields()
{
    for (const RowField& f : m_kind.fields)
        setDesignValue(f);
    for (const RowField& f : m_kind.fields)
        if (f.kind == BoxKind::Date)
            static_cast<DateBox*>(Box(f.box))->SetDateMask();
    focusFirstBox();
}

void RowsForm::focusFirstBox()
{
    QWidget* first = Box(m_kind.firstBox);
    // While browsing the boxes are locked and this does nothing, so callers that want the focus
    // must enable the fields first.
    if (first->isEnabled())
        first->setFocus();
}

// The value arrives as stored and is trimmed, with null shown as empty text. The cast in each case
// relies on the table pairing the way of showing with the right kind of box.
void RowsForm::showValue(const RowField& f, const QVariant& value)
{
    QWidget* box = Box(f.box);
    const QString text = Vars::NzTrim(value);
    switch (f.shown) {
    case RowShown::Trimmed:
        static_cast<TextBox*>(box)->setText(text);
        break;
    case RowShown::Date:
        // A masked box would bend any other text into its mask.
        static_cast<DateBox*>(box)->SetText(isFullDate(text) ? text : QString());
        break;
    case RowShown::ChoiceItem:
        // Only "1" selects the first item; any other value, null included, selects the second.
        // storedValue writes the same codes back.
        static_cast<QComboBox*>(box)->setCurrentText(
            s(f.choice->items[Vars::ToCapitals(text) == QStringLiteral("1") ? 0 : 1]));
        break;
    }
}

void RowsForm::ShowRecord()
{
    // With no current row the boxes and both key values stay as they were.
    if (RowsSet.State() != ObjectState::Open || RowsSet.BOF() || RowsSet.EOF())
        return;
    // A column that cannot be read shows as null, so that no value of the row shown before
    // stays in its box.
    auto read = [this](QStringView column) {
        try {
            return RowsSet.Field(s(column));
        } catch (const Failure&) {
            return QVariant();
        }
    };
    CurRowNum = Vars::NzTrim(read(u"row_num"));
    for (const RowField& f : m_kind.fields) {
        const QVariant value = read(f.column);
        // The key is taken from the value as read, not from its box, so that it matches the stored
        // row even if the box alters or shortens the text.
        if (f.box == m_kind.registryBox)
            CurInsuredId = Vars::NzTrim(value);
        showValue(f, value);
    }
}

void RowsForm::EnableFields(bool enabled)
{
    for (const RowField& f : m_kind.fields)
        Box(f.box)->setEnabled(enabled);
}

// The entry half of each shared place is shown and the browse half hidden. BackCmd is left alone,
// so the user can leave in either mode.
void RowsForm::SetEditButtons()
{
    for (QPushButton* b : { FirstCmd, PrevCmd, Nextcmd, LastCmd, SeekCmd, DeleteCmd })
        b->setEnabled(false);
    DeleteCmd->hide();
    UpDateCmd->hide();
    NewCmd->hide();
    OkCmd->show();
    ClearCmd->show();
    CancelCmd->show();
}

// The counterpart of SetEditButtons; the boxes are not touched, so the callers lock them with
// EnableFields.
void RowsForm::SetBrowseButtons()
{
    for (QPushButton* b : { FirstCmd, PrevCmd, Nextcmd, LastCmd, SeekCmd, DeleteCmd })
        b->setEnabled(true);
    OkCmd->hide();
    ClearCmd->hide();
    CancelCmd->hide();
    DeleteCmd->show();
    UpDateCmd->show();
    NewCmd->show();
}

// The callers place the cursor again afterwards, either on the first row or by row number.
void RowsForm::RequeryRows()
{
    RowsSet.Requery();
}

// Starts from the first row so that rows before the current position are found too. The boxes do
// not change; the caller decides whether to call ShowRecord.
bool RowsForm::returnToRow(const QString& rowNum)
{
    RowsSet.MoveFirst();
    return RowsSet.Find(QStringLiteral("row_num"), FindMatch::Equal, rowNum);
}

// Takes the move as a member pointer, so both ends share the test for an empty set and the failure
// handling.
void RowsForm::showEnd(void (Recordset::*move)())
{
    if (RowsSet.RecordCount() == 0)
        return;
    try {
        (RowsSet.*move)();
        ShowRecord();
    } catch (const Failure& e) {
        reportFailure(e);
    }
}

void RowsForm::step(bool forward)
{
    if (RowsSet.State() != ObjectState::Open)
        return;
    // A failure of either move is ignored: the shown row stays.
    auto move = [this](bool ahead) {
        try {
            if (ahead)
                RowsSet.MoveNext();
            else
                RowsSet.MovePrevious();
        } catch (const Failure&) {
        }
    };
    // Moves first and tests afterwards. On row 5 of 5, Next lands past the end, the message
    // appears and the move back returns to row 5. The boxes were never changed, so nothing needs
    // to be shown again.
    move(forward);
    if (!(forward ? RowsSet.EOF() : RowsSet.BOF())) {
        ShowRecord();
        return;
    }
    MsgBox(forward ? QStringLiteral(u"Δεν υπάρχει επόμενη εγγραφή")
                   : QStringLiteral(u"Δεν υπάρχει προηγούμενη εγγραφή"));
    move(!forward);
}

void RowsForm::FirstCmd_Click()
{
    showEnd(&Recordset::MoveFirst);
}

void RowsForm::LastCmd_Click()
{
    showEnd(&Recordset::MoveLast);
}

void RowsForm::Nextcmd_Click()
{
    step(true);
}

void RowsForm::PrevCmd_Click()
{
    step(false);
}

void RowsForm::SeekCmd_Click()
{
    const QString shownRow = CurRowNum;
    // Cleared beforehand, so that a dialog closed without a choice is recognised by its empty
    // result and not by an earlier answer.
    Vars::DialogResult = QString();
    {
        SearchForm dialog(this);
        dialog.Form_Load();
        ShowModal(&dialog);
    }
    if (Vars::DialogResult.isEmpty())
        return;
    const QString answer = Vars::DialogResult;
    try {
        RowsSet.MoveFirst();
        bool found;
        QString notFound;
        // SearchKind says how to read the answer: "AMA" looks for the whole registry number,
        // anything else for a surname that begins with the answer in folded capitals.
        if (Vars::SearchKind == QStringLiteral("AMA")) {
            found = RowsSet.Find(QStringLiteral("insured_id"), FindMatch::Equal, answer);
            notFound = QStringLiteral(u"Ο ΑΡΙΘΜΟΣ ΜΗΤΡΩΟΥ ΑΣΦΑΛΙΖΟΜΕΝΟΥ δέν βρέθηκε.");
        } else {
            found = RowsSet.Find(
                QStringLiteral("surname"), FindMatch::StartsWith, Vars::FoldedCapitals(answer));
            notFound = QStringLiteral(u"Ο ασφαλιζόμενος '") + answer + QStringLiteral(u"' δέν βρέθηκε.");
        }
        if (!found) {
            MsgBox(notFound);
            // The search has moved the cursor, so it goes back to the row shown before; ShowRecord
            // below then reads that row again.
            returnToRow(shownRow);
        }
        ShowRecord();
    } catch (const Failure& e) {
        reportFailure(e);
        // Quietly puts the cursor back, so that the next step starts from the row on screen. The
        // failure itself has already been reported.
        try {
            returnToRow(shownRow);
        } catch (const Failure&) {
        }
    }
}

// Sets exactly one of the two mode flags, which is what OkCmd_Click tests. HasRecord is left to
// the caller.
void RowsForm::openEntry(bool correction)
{
    UpdateMode = correction;
    NewMode = !correction;
    SetEditButtons();
    EnableFields(true);
}

// HasRecord and the key of the row last shown are kept, so Cancel can go back to that row.
void RowsForm::NewCmd_Click()
{
    ClearFields();
    openEntry(false);
    // Needed again although ClearFields also asks for the focus: at that moment the boxes were
    // still locked.
    focusFirstBox();
}

void RowsForm::UpDateCmd_Click()
{
    HasRecord = true;
    openEntry(true);
    focusFirstBox();
}

void RowsForm::OkCmd_Click()
{
    if (UpdateMode && !NewMode)
        UpdateData();
    else if (!UpdateMode && NewMode)
        InsertData();
}

void RowsForm::CancelCmd_Click()
{
    // Without a stored row there is nothing to go back to, so the window stays in entry and keeps
    // what was typed.
    if (!HasRecord) {
        focusFirstBox();
        return;
    }
    // A failed read leaves the window in its mode, with what is typed.
    try {
        // The new query also brings in rows inserted since the last one. InsertData leaves its new
        // number in CurRowNum, so cancelling after an insertion shows the row just added.
        RequeryRows();
    } catch (const Failure& e) {
        reportFailure(e);
        return;
    }
    SetBrowseButtons();
    try {
        returnToRow(CurRowNum);
    } catch (const Failure&) {
        // No row left to return to: nothing is shown.
    }
    ShowRecord();
    EnableFields(false);
}

void RowsForm::ClearCmd_Click()
{
    ClearFields();
}

void RowsForm::BackCmd_Click()
{
    Roads::ShowHeaderForm(m_kind.kind);
    // Must be set before Unload, because Form_Unload reads it to skip the question about closing
    // the application.
    BackPressed = true;
    Unload();
}

void RowsForm::Form_Unload(bool& cancel)
{
    cancel = false;
    if (BackPressed)
        return;
    // Any answer but Yes cancels the unloading and keeps the window open.
    cancel = MsgBox(QStringLiteral(u"Να κλείσει η εφαρμογή;"), MsgStyle::YesNo, kHeading) != MsgAnswer::Yes;
}

void RowsForm::DeleteCmd_Click()
{
    if (MsgBox(QStringLiteral(u"Να γίνει η διαγραφή ;"), MsgStyle::YesNoQuestionDefaultNo,
            QStringLiteral(u"Επιβεβαίωση Διαγραφής"))
        != MsgAnswer::Yes)
        return;
    SetBusyPointer();
    // DeleteShownRow restores the pointer itself when it returns false; otherwise
    // ShowRowsAfterDeletion does.
    if (DeleteShownRow())
        ShowRowsAfterDeletion();
}

// Deletes the row and closes the gap in the numbering within one transaction, so that neither is
// stored without the other. Returns true only after the commit.
bool RowsForm::DeleteShownRow()
{
    Connection& db = *Vars::DbConn;
    const QString table = s(m_kind.table);
    bool began = false;
    try {
        db.BeginTrans();
        // Set only once the transaction exists, so a failing BeginTrans leads to no rollback in
        // the handler.
        began = true;
        const int deleted = db.Execute(QStringLiteral("DELETE FROM ") + table + keyCondition(),
            { Vars::TrimBlanks(CurInsuredId), CurRowNum.toInt() });
        // Exactly one row goes, or none: the numbers stay 1 to n without gaps.
        if (deleted != 1) {
            // Reset before the rollback: should that fail, the handler reports it without trying
            // to roll back a second time.
            began = false;
            db.RollbackTrans();
            SetNormalPointer();
            MsgBox(s(m_kind.deleteRefused));
            return false;
        }
        // The rows behind the deleted one move up by one: after deleting row 3 of 5, rows 4 and 5
        // become 3 and 4.
        db.Execute(QStringLiteral("UPDATE ") + table
                + QStringLiteral(" SET row_num = row_num - 1 WHERE id = ") + QString::number(Vars::DeclId)
                + QStringLiteral(" AND row_num > ?"),
            { CurRowNum.toInt() });
        db.CommitTrans();
        return true;
    } catch (const Failure& e) {
        SetNormalPointer();
        if (began) {
            try {
                db.RollbackTrans();
            } catch (const Failure&) {
                // The transaction had ended with the failure; nothing more to undo.
            }
        }
        reportFailure(e);
        return false;
    }
}

// The entry mode comes first, because ClearFields can set the focus only in an enabled box. With
// HasRecord false, Cancel has no row to return to.
void RowsForm::turnToNewRowMode()
{
    HasRecord = false;
    openEntry(false);
    // The defaults, and the focus in the first box.
    ClearFields();
}

void RowsForm::ShowRowsAfterDeletion()
{
    try {
        RequeryRows();
    } catch (const Failure& e) {
        // The deletion stays done: no deleted or renumbered row may stay on screen.
        SetNormalPointer();
        reportFailure(e);
        turnToNewRowMode();
        return;
    }
    // The browse buttons need no change here, since DeleteCmd is visible only while browsing.
    if (RowsSet.RecordCount() > 0) {
        RowsSet.MoveFirst();
        ShowRecord();
    } else {
        turnToNewRowMode();
    }
    SetNormalPointer();
}

// Uses a recordset of its own, so the position in RowsSet is not disturbed.
qint32 RowsForm::newRowNumber() const
{
    Recordset rs;
    rs.Open(QStringLiteral("SELECT max(row_num) as MaxRow FROM ") + s(m_kind.table)
            + QStringLiteral(" WHERE id = ") + QString::number(Vars::DeclId),
        *Vars::DbConn);
    // max gives null for a declaration without rows; NzZero makes it 0, so the first row gets
    // number 1.
    const qint32 highest = Vars::NzZero(rs.Field(QStringLiteral("MaxRow"))).toInt();
    rs.Close();
    return highest + 1;
}

// Turns what a box holds into the value for its column; writeRow calls it once per field, after
// the rules have passed.
QString RowsForm::storedValue(const RowField& f) const
{
    QWidget* box = Box(f.box);
    switch (f.stored) {
    case RowStored::Folded:
        return Vars::FoldedCapitals(textOf(box));
    case RowStored::Date: {
        auto* date = static_cast<DateBox*>(box);
        // A date box in which nothing was typed stores empty text, not whatever its mask may show.
        return date->IsTyped() ? date->Text() : QString(QLatin1String(""));
    }
    case RowStored::ChoiceCode:
        // The typed text is compared in capitals, so the items of a choice must themselves be in
        // capitals. Every text other than the first item stores "0", which is why a ChoiceItem
        // rule can limit what is typed.
        return Vars::ToCapitals(textOf(box)) == f.choice->items[0] ? QStringLiteral("1")
                                                                   : QStringLiteral("0");
    case RowStored::AsTyped:
        break;
    }
    return notNull(textOf(box));
}

namespace {

const QString kNotStored
    = QStringLiteral(u"ΠΡΟΣΟΧΗ!! Η αποθήκευση των στοιχείων δεν ήταν επιτυχής.Παρακαλώ ξαναπροσπαθήστε.");

} // namespace

// Builds either statement from the field table, with columns and values kept in the same order.
// number is set only when inserting. On false the pointer is normal again and the user has been
// told, so callers simply return.
bool RowsForm::writeRow(bool insert, qint32& number)
{
    try {
        QStringList columns;
        QVariantList values;
        for (const RowField& f : m_kind.fields) {
            columns << s(f.column);
            values << storedValue(f);
        }
        QString sql;
        if (insert) {
            number = newRowNumber();
            // Prepended in reverse, so that the values end up as id, row_num and then the fields.
            // Two fields a and b give (id, row_num, a, b) VALUES (?, ?, ?, ?).
            values.prepend(number);
            values.prepend(static_cast<int>(Vars::DeclId));
            sql = QStringLiteral("INSERT INTO ") + s(m_kind.table) + QStringLiteral(" (id, row_num, ")
                + columns.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (?, ?")
                + QStringLiteral(", ?").repeated(columns.size()) + QStringLiteral(")");
        } else {
            // The key values follow the field values because the WHERE part follows SET.
            // CurInsuredId still holds the number under which the row is stored, so a correction
            // may change the registry number itself.
            values << Vars::TrimBlanks(CurInsuredId) << CurRowNum.toInt();
            // The separator carries the placeholders: columns a and b become "a = ?, b = ?", the
            // last placeholder being added after the join.
            sql = QStringLiteral("UPDATE ") + s(m_kind.table) + QStringLiteral(" SET ")
                + columns.join(QStringLiteral(" = ?, ")) + QStringLiteral(" = ?") + keyCondition();
        }
        // A statement that stores nothing is no success.
        if (Vars::DbConn->Execute(sql, values) == 0) {
            SetNormalPointer();
            MsgBox(kNotStored);
            return false;
        }
        return true;
    } catch (const Failure& e) {
        SetNormalPointer();
        reportFailure(e);
        return false;
    }
}

// The window stays in new-row mode afterwards, with the typed values in the boxes and RowsSet not
// yet queried again.
void RowsForm::InsertData()
{
    SetBusyPointer();
    if (!ValidateData())
        return;
    qint32 number = 0;
    if (!writeRow(true, number))
        return;
    CurInsuredId = textOf(Box(m_kind.registryBox));
    CurRowNum = QString::number(number);
    // From now on Cancel has a row to return to, even when the declaration was empty before.
    HasRecord = true;
    // The kind decides whether the message appears under the normal pointer or still under the
    // busy one; the pointer is normal afterwards in both cases.
    if (m_kind.normalPointerBeforeInsertBox)
        SetNormalPointer();
    MsgBox(QStringLiteral(u"Η εισαγωγή των στοιχείων ήταν επιτυχής."));
    SetNormalPointer();
}

void RowsForm::UpdateData()
{
    SetBusyPointer();
    if (!ValidateData())
        return;
    qint32 unused = 0;
    if (!writeRow(false, unused))
        return;
    // The stored row is keyed by its new registry number from now on.
    CurInsuredId = Vars::TrimBlanks(textOf(Box(m_kind.registryBox)));
    SetNormalPointer();
    SetBrowseButtons();
    MsgBox(QStringLiteral(u"Η διόρθωση των στοιχείων ήταν επιτυχής."));
    // The row is stored by now, so a failure here is only reported and the boxes keep the typed
    // values.
    try {
        RequeryRows();
        // A correction never changes row_num, so the row is found again even if its new values
        // have moved it in the sort order.
        returnToRow(CurRowNum);
        ShowRecord();
    } catch (const Failure& e) {
        reportFailure(e);
    }
    EnableFields(false);
    SetBrowseButtons();
}

// Puts the focus in the refused box and selects its first sel characters, or all of them for
// kSelWhole. The count is capped by the displayed text: sel 5 on "ab" selects 2.
void RowsForm::failBox(QWidget* box, int sel)
{
    box->setFocus();
    QLineEdit* edit = editOf(box);
    // A combo box without a line edit has no text to select and gets the focus alone.
    if (!edit)
        return;
    const int length = static_cast<int>(edit->displayText().size());
    const int count = sel == kSelWhole ? length : qMin(sel, length);
    if (auto* text = qobject_cast<TextBox*>(edit))
        text->SetSel(0, count);
    else if (count > 0)
        edit->setSelection(0, count);
    else
        edit->setCursorPosition(0);
}

// Applies one rule and returns true when it passes. On a failure the message is shown first, and
// then failBox leads the user to the box.
bool RowsForm::runRule(const RowRule& rule)
{
    QWidget* box = Box(rule.box);
    const QString text = textOf(box);
    // The text has two uses: the shared checks receive it as the field's name, while the rules
    // with ownMessage show it as the whole message.
    const QString name = s(rule.text);
    const bool empty = Vars::TrimBlanks(text).isEmpty();
    // Null for any other control, so the two date rules may name only date boxes.
    auto* date = qobject_cast<DateBox*>(box);
    bool ok = true;
    // Rules with a message of their own show it here; the shared checks show theirs.
    bool ownMessage = false;
    switch (rule.check) {
    case RowCheck::Integer:
        ok = Vars::CheckInteger(text, name, rule.digits, rule.exact);
        break;
    case RowCheck::IntegerIfFilled:
        // A box with nothing but blanks passes without reaching the shared check; AmountIfFilled
        // works the same way.
        ok = empty || Vars::CheckInteger(text, name, rule.digits, rule.exact);
        break;
    case RowCheck::Amount:
        ok = Vars::CheckAmount(text, name, rule.digits);
        break;
    case RowCheck::AmountIfFilled:
        ok = empty || Vars::CheckAmount(text, name, rule.digits);
        break;
    case RowCheck::NoDigits:
        ok = Vars::CheckNoDigits(text, name);
        break;
    case RowCheck::Required:
        ok = !empty;
        ownMessage = true;
        break;
    case RowCheck::DateRequired:
        ok = date->IsTyped();
        ownMessage = true;
        break;
    case RowCheck::DateIfTyped:
        ok = !date->IsTyped() || Vars::CheckDate(date->Text(), name);
        break;
    case RowCheck::ChoiceItem: {
        // The rule knows only the name of its box, so the two permitted items come from the field
        // with that name, which must be a choice.
        const Choice* choice = nullptr;
        for (const RowField& f : m_kind.fields)
            if (f.box == rule.box)
                choice = f.choice;
        const QString capitals = Vars::ToCapitals(text);
        ok = capitals == choice->items[0] || capitals == choice->items[1];
        ownMessage = true;
        break;
    }
    // Named after what it refuses: the text needs at least digits characters, so with digits 4
    // "123" fails and "1234" passes. The length counts blanks too.
    case RowCheck::Shorter:
        ok = text.size() >= rule.digits;
        ownMessage = true;
        break;
    // Also named after the refused case: numeric text passes.
    case RowCheck::NotNumeric:
        ok = GreekLocale::IsNumeric(text);
        ownMessage = true;
        break;
    case RowCheck::MonthValue: {
        const double value = GreekLocale::Val(text);
        // Both limits belong to the range: 1 and 12 pass, 0 and 13 fail.
        ok = GreekLocale::IsNumeric(text) && value >= 1 && value <= 12;
        ownMessage = true;
        break;
    }
    case RowCheck::PayPeriod: {
        // Year then month, as one number: 200205 for May 2002.
        auto period = [](const QString& yearMonth) { return GreekLocale::Val(yearMonth); };
        // rule.other names the box of the year and rule.box that of the month. The month needs two
        // digits: 2002 and "06" give 200206, but "6" gives 20026, which lies below any such
        // period.
        const double pay = period(textOf(Box(rule.other)) + text);
        // The limits are held with the month first and the year last, so the parts are swapped:
        // 05/2002 becomes 200205. With an upper limit of 07/2002, 200206 passes and 200208 fails;
        // the limits themselves pass.
        const double lower = period(Vars::PeriodFrom.right(4) + Vars::PeriodFrom.left(2));
        const double upper = period(Vars::PeriodTo.right(4) + Vars::PeriodTo.left(2));
        ok = !(lower > pay || upper < pay);
        ownMessage = true;
        break;
    }
    }
    if (ok)
        return true;
    if (ownMessage)
        MsgBox(name);
    failBox(box, rule.sel);
    return false;
}

// Runs the rules in table order and stops at the first that fails, so the user sees one message at
// a time. The order in the table therefore matters.
bool RowsForm::ValidateData()
{
    try {
        for (const RowRule& rule : m_kind.rules) {
            if (!runRule(rule)) {
                // The failing rule has already shown its message and set the focus; only the busy
                // pointer of the caller is left to undo.
                SetNormalPointer();
                return false;
            }
        }
        return true;
    } catch (const std::exception&) {
        // An exception inside a check counts as a failed validation, so nothing is written.
        SetNormalPointer();
        MsgBox(QStringLiteral(u"ΠΡΟΣΟΧΗ!! Παρουσιάστηκε άγνωστο λάθος σε κάποιο απο τα πεδία."));
        return false;
    }
}
