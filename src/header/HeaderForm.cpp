/*
 * Runs the window in which the head of a declaration is entered, checked and stored, with its
 * boxes, captions, rules and tables taken from a HeaderKind. The constructor builds the widgets;
 * Form_Load then fills them from the declaration's own record or, while Vars::WithPrevious is set,
 * from the previous one. Saving runs the rules and then SaveData, but a copied head skips the
 * rules and has its rows copied first. IsNewHeader decides between INSERT and UPDATE and which
 * buttons show, so it has to be set before the button methods are called. SkipExitPrompt has to be
 * set before Unload when the window gives way to another, or the user is asked whether to close
 * the application.
 */
#include "header/HeaderForm.h"

#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Pointer.h"
#include "platform/ui/TextBox.h"
#include "printouts/Printouts.h"
#include "start/Vars.h"
#include "submission/Submission.h"

#include <QFont>
#include <QFrame>
#include <QTimer>
#include <algorithm>
#include <set>
#include <vector>

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// The index must be 0 to 2 and is not checked here: Option1_Click turns away other numbers, and
// chosenType answers only these three.
QString codeOfType(int index)
{
    static const QString codes[] = { QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("03") };
    return codes[index];
}

QString wordOfType(int index)
{
    static const QString words[]
        = { QStringLiteral(u"ΚΑΝΟΝΙΚΗ"), QStringLiteral(u"ΕΚΤΑΚΤΗ"), QStringLiteral(u"ΕΠΑΝΥΠΟΒΟΛΗ") };
    return words[index];
}

// "03" is the third type, "02" the second, anything else the first.
int typeOfCode(const QString& code)
{
    if (code == QStringLiteral("03"))
        return 2;
    if (code == QStringLiteral("02"))
        return 1;
    return 0;
}

QString s(QStringView v)
{
    return v.toString();
}

// Both kinds check the branch of submission and the employer first and the two dates last.
// clang-format off
const HeaderRule kLeadingRules[] = {
    { u"Text2",       Check::Integer,          u"ΚΩΔΙΚΟΣ ΒΕΜ", 3, true, OnFail::Select },
    { u"Text3",       Check::Required,         u"ΠΡΟΣΟΧΗ!!Το πέδιο 'ΟΝΟΜΑΣΙΑ' ΒΕΜ υποβολής πρέπει να συμπληρωθεί.", 0, false, OnFail::Select },
    { u"Text4",       Check::Required,         u"ΠΡΟΣΟΧΗ!!Το πέδιο 'ΕΠΩΝΥΜΙΑ ΕΡΓΟΔΟΤΗ' πρέπει να συμπληρωθεί.", 0, false, OnFail::Select },
    { u"FirstNmTxt",  Check::NoDigitsIfFilled, u"ΟΝΟΜΑ", 0, false, OnFail::Select },
    { u"FatherNmTxt", Check::NoDigitsIfFilled, u"ΟΝΟΜΑ ΠΑΤΡΟΣ", 0, false, OnFail::Select },
};
// The stop date has no text because its check words its own messages. That check also returns by
// itself, so the OnFail given here is not read for it.
const HeaderRule kTrailingRules[] = {
    { u"FlDateTxt",   Check::DateIfTyped,      u"ΗΜ/ΝΙΑ ΥΠΟΒΟΛΗΣ ΔΗΛΩΣΕΩΣ", 0, false, OnFail::Select },
    { u"StopDateTxt", Check::StopDate,         u"", 0, false, OnFail::Select },
};
// clang-format on

constexpr int kBoxHeight = 20;
// Clears the picture above, which ends at 4 + 38 = 42, and the heading, which ends at 38.
constexpr int kFrameTop = 44;
// The type section: its caption on the first line, the type options on the second.
constexpr int kTypeSectionLine = 0;
constexpr int kOptionsLine = 1;

} // namespace

HeaderForm::HeaderForm(const HeaderKind& kind, QWidget* parent)
    : FormBase(parent)
    , m_kind(kind)
{
    buildWindow();
}

// Answers nullptr for an unknown name, and the callers use the result at once. Each kind must
// therefore have the boxes named in the code, such as Text1, Text2 and the two dates, and those
// named in its rules.
TextBox* HeaderForm::Box(QStringView name) const
{
    return m_boxes.value(name.toString(), nullptr);
}

// The line positions are worked out first because captions and boxes are placed by them. The tab
// order comes last, when all the widgets it links exist.
void HeaderForm::buildWindow()
{
    setObjectName(s(m_kind.formName));
    setWindowTitle(s(m_kind.title));
    // Must come before width() and height() are read, since the heading, the frame and the buttons
    // are laid out from them.
    SetOuterSize(m_kind.outerWidth, m_kind.outerHeight);
    const int width = this->width();

    Img = new QLabel(this);
    Img->setObjectName(QStringLiteral("Img"));
    Img->setGeometry(8, 4, 110, 38);
    Img->setScaledContents(true);

    Label1 = MakeHeading(QStringLiteral(u"ΕΙΣΑΓΩΓΗ ΣΤΟΙΧΕΙΩΝ ΕΡΓΟΔΟΤΗ"), QRect(124, 8, width - 248, 30));

    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setFrameShape(QFrame::StyledPanel);
    // With a height of 500 the buttons start at 456, and the frame, 406 high from 44, ends at 450,
    // six above them.
    const int buttonsTop = height() - 44;
    frame->setGeometry(4, kFrameTop, width - 8, buttonsTop - kFrameTop - 6);

    // A line that holds boxes (the type options among them) takes the kind's line height; a
    // line of section captions alone takes less, its caption centred in it.
    int lastLine = kOptionsLine;
    std::set<int> boxLines { kOptionsLine };
    for (const HeaderField& f : m_kind.fields) {
        boxLines.insert(f.place.line);
        lastLine = std::max(lastLine, f.place.line);
    }
    for (const HeaderCaption& c : m_kind.captions)
        lastLine = std::max(lastLine, c.line);
    std::vector<int> lineTops;
    for (int line = 0, y = m_kind.firstLineY; line <= lastLine; ++line) {
        lineTops.push_back(y);
        y += boxLines.contains(line) ? m_kind.lineHeight : m_kind.captionLineHeight;
    }
    auto lineY = [&lineTops](int line) { return lineTops.at(static_cast<size_t>(line)); };
    auto captionY = [&](int line) {
        // Labels are 26 high and boxes 20, so a start 3 higher centres a label on its boxes. On a
        // line of captions alone, heights of 24 and 18 raise it by another (24 - 18) / 2 = 3.
        const int raise = boxLines.contains(line) ? 0 : (m_kind.lineHeight - m_kind.captionLineHeight) / 2;
        return lineY(line) - 3 - raise;
    };

    for (const HeaderCaption& c : m_kind.captions) {
        QLabel* label = MakeLabel(s(c.name), s(c.text), nullptr, frame);
        if (c.bold) {
            QFont f = label->font();
            f.setBold(true);
            label->setFont(f);
        }
        label->setGeometry(c.x, captionY(c.line), c.width, kBoxHeight + 6);
    }

    // The type section: its caption, the caption of field 1 and the three type options,
    // each with its caption beside it; only the chosen type's caption is enabled.
    QLabel* section = MakeLabel(QStringLiteral("Label20"), QStringLiteral(u"ΤΥΠΟΣ ΔΗΛΩΣΗΣ"), nullptr, frame);
    QFont bold = section->font();
    bold.setBold(true);
    section->setFont(bold);
    section->setGeometry(8, captionY(kTypeSectionLine), 300, kBoxHeight + 6);
    QLabel* codeCaption
        = MakeLabel(QStringLiteral("Label21"), QStringLiteral(u"ΚΩΔΙΚΟΣ (1)"), nullptr, frame);
    codeCaption->setGeometry(8, captionY(kOptionsLine), 95, kBoxHeight + 6);
    for (int i = 0; i < 3; ++i) {
        Option1[i] = new QRadioButton(frame);
        Option1[i]->setObjectName(QStringLiteral("Option1(%1)").arg(i));
        Option1[i]->setGeometry(110 + i * 150, lineY(kOptionsLine), 18, kBoxHeight);
        TypeLabels[i]
            = MakeLabel(s(m_kind.typeLabelNames[i]), s(m_kind.typeLabelCaptions[i]), Option1[i], frame);
        TypeLabels[i]->setGeometry(130 + i * 150, lineY(kOptionsLine), 128, kBoxHeight);
        Option1[i]->setAccessibleName(s(m_kind.typeLabelCaptions[i]).trimmed());
        connect(Option1[i], &QRadioButton::clicked, this, [this, i] { Option1_Click(i); });
    }

    for (const HeaderField& f : m_kind.fields) {
        // The casts to DateBox further down rest on this choice: FlDateTxt, StopDateTxt and the
        // boxes of date rules must have the role Date in the kind's table.
        TextBox* box = f.role == Role::Date ? new DateBox(frame) : new TextBox(frame);
        box->setObjectName(s(f.box));
        if (f.maxLength > 0)
            box->setMaxLength(f.maxLength);
        if (f.rightAligned)
            box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        box->setText(s(f.designText));
        if (f.sel != 0)
            box->setFocusSelection(f.sel);
        m_boxes.insert(s(f.box), box);
        const int y = lineY(f.place.line);
        box->setGeometry(f.place.x + f.place.labelWidth, y, f.place.boxWidth, kBoxHeight);
        // A box without room for a caption, or without a caption text, gets no label; its caption
        // goes into the accessible name instead.
        if (f.place.labelWidth > 0 && !f.caption.isEmpty()) {
            QLabel* label = MakeLabel(s(f.box) + QStringLiteral("Caption"), s(f.caption), box, frame);
            label->setGeometry(f.place.x, y - 3, f.place.labelWidth - 4, kBoxHeight + 6);
        } else {
            box->setAccessibleName(s(f.caption));
        }
        switch (f.role) {
        case Role::TypeCode:
        case Role::TypeWord:
            // The type options stand in for these two boxes on screen, yet the boxes still hold
            // the values that SaveData writes.
            box->hide();
            box->setEnabled(f.role == Role::TypeCode);
            break;
        case Role::Period:
        case Role::MonthLabel:
            // Stays locked for good: EnableFields opens only boxes of the roles Input and Date.
            box->setEnabled(false);
            break;
        case Role::Input:
        case Role::Date:
            break;
        }
        // Tab number 0 keeps a box out of the keyboard order and also out of reach of a focusing
        // click.
        if (f.tab == 0)
            box->setFocusPolicy(Qt::NoFocus);
    }
    FlDateTxt = static_cast<DateBox*>(Box(u"FlDateTxt"));
    StopDateTxt = static_cast<DateBox*>(Box(u"StopDateTxt"));
    // Connected after the boxes received their design text, because Text1_Change reads SaveCmd,
    // which is created only further down.
    connect(Box(u"Text1"), &QLineEdit::textChanged, this, [this] { Text1_Change(); });

    // One row of buttons along the bottom; two places are shared by two buttons each.
    const int gap = 2;
    // Six places with five gaps and a margin of 4 on each side: a width of 800 gives (800 - 8 -
    // 10) / 6 = 130, the remainder being left at the right.
    const int buttonWidth = (width - 8 - 5 * gap) / 6;
    auto place = [&](QPushButton* b, int index) {
        QFont f = b->font();
        f.setBold(true);
        b->setFont(f);
        b->setGeometry(4 + index * (buttonWidth + gap), buttonsTop, buttonWidth, 36);
    };
    CreateFile = MakeButton(QStringLiteral("CreateFile"), QStringLiteral(u"Δημιουργία αρχείου"));
    PrintSumCmd = MakeButton(QStringLiteral("PrintSumCmd"), QStringLiteral(u"Εκτύπωση συγκεντρωτικού"));
    PrintCmd = MakeButton(QStringLiteral("PrintCmd"), QStringLiteral(u"Εκτύπωση στοιχείων"));
    RowsButton = MakeButton(s(m_kind.rowsButton), QStringLiteral(u"Εισαγωγή εργαζομένων"));
    SaveCmd = MakeButton(QStringLiteral("SaveCmd"), QStringLiteral(u"Αποθήκευση "));
    UpDateCmd = MakeButton(QStringLiteral("UpDateCmd"), QStringLiteral(u"Διόρθωση"));
    ExitCmd = MakeButton(QStringLiteral("ExitCmd"), s(m_kind.exitCaption));
    CancelCmd = MakeButton(QStringLiteral("CancelCmd"), QStringLiteral(u"Ακύρωση"));
    place(CreateFile, 0);
    place(PrintSumCmd, 1);
    place(PrintCmd, 2);
    place(RowsButton, 3);
    // SaveCmd and UpDateCmd share a place, as do ExitCmd and CancelCmd. SetEditButtons and
    // SetBrowseButtons must leave just one of each pair shown, or one would cover the other.
    place(SaveCmd, 4);
    place(UpDateCmd, 4);
    place(ExitCmd, 5);
    place(CancelCmd, 5);
    for (QPushButton* b : { CreateFile, PrintSumCmd, PrintCmd, RowsButton })
        b->setEnabled(false);

    connect(SaveCmd, &QPushButton::clicked, this, &HeaderForm::SaveCmd_Click);
    connect(UpDateCmd, &QPushButton::clicked, this, &HeaderForm::UpDateCmd_Click);
    connect(CancelCmd, &QPushButton::clicked, this, &HeaderForm::CancelCmd_Click);
    connect(ExitCmd, &QPushButton::clicked, this, &HeaderForm::ExitCmd_Click);
    connect(RowsButton, &QPushButton::clicked, this, &HeaderForm::RowsButton_Click);
    connect(CreateFile, &QPushButton::clicked, this, &HeaderForm::CreateFile_Click);
    connect(PrintCmd, &QPushButton::clicked, this, &HeaderForm::PrintCmd_Click);
    connect(PrintSumCmd, &QPushButton::clicked, this, &HeaderForm::PrintSumCmd_Click);

    setTabOrder();
}

// Fields come first, by their tab number, then the buttons and the type options. The list stays in
// m_tabOrder because Form_Load hands it to FocusFirst.
void HeaderForm::setTabOrder()
{
    std::vector<const HeaderField*> tabbed;
    for (const HeaderField& f : m_kind.fields)
        if (f.tab > 0)
            tabbed.push_back(&f);
    std::sort(tabbed.begin(), tabbed.end(), [](auto* a, auto* b) { return a->tab < b->tab; });
    std::vector<QWidget*>& order = m_tabOrder;
    order.clear();
    for (const HeaderField* f : tabbed)
        order.push_back(Box(f->box));
    for (QWidget* w : std::initializer_list<QWidget*> { SaveCmd, RowsButton, PrintCmd, PrintSumCmd,
             CreateFile, ExitCmd, UpDateCmd, CancelCmd, Option1[0], Option1[1], Option1[2] })
        order.push_back(w);
    // Each call links one widget behind the one before it, so the pairs must be taken from front
    // to back. The class name is needed because the member of the same name hides Qt's function.
    for (size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

// Sets the starting state before anything is read: first type, date masks, ExitCmd in its place.
// The load that follows overwrites what the record holds, so a declaration without a record keeps
// the first type.
void HeaderForm::Form_Load()
{
    PlaceWindow(m_kind.top, m_kind.left);
    SetBusyPointer();
    LoadPicture(Img, QStringLiteral("vem2.gif"));
    LoadIcon();
    Box(u"Text1")->setText(QStringLiteral("01"));
    SkipExitPrompt = false;
    FlDateTxt->SetDateMask();
    StopDateTxt->SetDateMask();
    ExitCmd->show();
    CancelCmd->hide();
    setOption(0);
    if (Vars::WithPrevious)
        LoadPreviousHeader();
    else
        LoadHeader();
    // Comes after the load, which decides what boxes are enabled.
    FocusFirst(m_tabOrder);
    SetNormalPointer();
}

// Carries a chosen type to everything that shows it: the code box, the word box where the kind has
// one, and the captions of the options. User clicks and setOption both end here.
void HeaderForm::Option1_Click(int index)
{
    if (index < 0 || index > 2)
        return;
    TextBox* code = Box(u"Text1");
    // An equal text is left alone, so a call that came from Text1_Change does not write the box
    // again.
    if (code->text() != codeOfType(index))
        code->setText(codeOfType(index));
    if (m_kind.hasTypeWord)
        Box(u"KodDescr")->setText(wordOfType(index));
    for (int i = 0; i < 3; ++i)
        TypeLabels[i]->setEnabled(i == index);
}

void HeaderForm::setOption(int index)
{
    // Checking the button from code does not emit clicked, so the handler has to be called by
    // hand.
    Option1[index]->setChecked(true);
    Option1_Click(index);
}

int HeaderForm::chosenType() const
{
    for (int i = 0; i < 3; ++i)
        if (Option1[i]->isChecked())
            return i;
    // With no option checked the first type is assumed, as typeOfCode does for an unknown code.
    return 0;
}

void HeaderForm::Text1_Change()
{
    // While SaveCmd is shown the options lead and the code box follows them; only in browsing does
    // a changed code move the option. isHidden gives the button's own state, even before the
    // window itself is on screen.
    if (!SaveCmd->isHidden())
        return;
    setOption(typeOfCode(Box(u"Text1")->text()));
}

void HeaderForm::fillPeriodFromShared()
{
    for (const HeaderField& f : m_kind.fields) {
        if (f.role != Role::Period)
            continue;
        // Columns beginning with "to_" take the end of the period, the others its start. The first
        // two characters are the month and the last four the year, so "03/2009" gives "03" and
        // "2009" whatever stands between.
        const QString& period = f.column.startsWith(u"to_") ? Vars::PeriodTo : Vars::PeriodFrom;
        Box(f.box)->setText(f.column.endsWith(u"_month") ? period.left(2) : period.right(4));
    }
}

void HeaderForm::fillFromRecord(const Recordset& rs, bool copy)
{
    for (const HeaderField& f : m_kind.fields) {
        // Month labels are not read back, although SaveData writes them with the other fields.
        if (f.role == Role::MonthLabel)
            continue;
        // The copy takes neither the period nor the dates of the previous declaration.
        if (copy && (f.role == Role::Period || f.role == Role::Date))
            continue;
        // The try stands inside the loop so that, with skipBoxFailures, one unreadable field
        // leaves its box as it was and the rest are still filled. Otherwise the error ends the
        // filling and goes to the caller.
        try {
            const QString value = Vars::NzTrim(rs.Field(s(f.column)));
            TextBox* box = Box(f.box);
            switch (f.role) {
            case Role::TypeCode:
                box->setText(value);
                // Needed because Text1_Change does nothing while SaveCmd is shown. It also settles
                // unknown codes: a stored "7" selects the first type, and the box is rewritten to
                // "01".
                setOption(typeOfCode(value));
                break;
            case Role::Date:
                static_cast<DateBox*>(box)->SetText(value);
                break;
            default:
                box->setText(f.padThreeDigits ? Vars::PadNumber(value, 3, true) : value);
                break;
            }
        } catch (const DbError&) {
            if (!m_kind.skipBoxFailures)
                throw;
        }
    }
}

// A declaration without a record opens for entry with the shared period; a stored one opens locked
// for browsing. CancelCmd_Click also calls this to put the stored values back over the edits.
// After a failed read AfterLoad is not run.
void HeaderForm::LoadHeader()
{
    Recordset rs;
    try {
        rs.Open(QStringLiteral("SELECT * from ") + s(m_kind.table) + QStringLiteral(" WHERE id= ")
                + QString::number(Vars::DeclId),
            *Vars::DbConn);
        if (rs.BOF() && rs.EOF()) {
            fillPeriodFromShared();
            // Set before SetEditButtons, which reads it: a new head keeps ExitCmd, as there is no
            // stored version for CancelCmd to return to.
            IsNewHeader = true;
            SetEditButtons();
            EnableFields(true);
        } else {
            fillFromRecord(rs, false);
            IsNewHeader = false;
            SetBrowseButtons();
            EnableFields(false);
        }
    } catch (const Failure& e) {
        readFailed(e);
        return;
    }
    AfterLoad();
    rs.Close();
}

// Shows the previous head as a locked proposal for the new declaration. IsNewHeader is true, so
// saving inserts it under Vars::DeclId and leaves the previous record alone. Without a previous
// record only the period is filled in.
void HeaderForm::LoadPreviousHeader()
{
    IsNewHeader = true;
    Recordset rs;
    try {
        rs.Open(QStringLiteral("SELECT * from ") + s(m_kind.table) + QStringLiteral(" WHERE id= ")
                + QString::number(Vars::PrevDeclId),
            *Vars::DbConn);
        if (!rs.EOF()) {
            fillFromRecord(rs, true);
            FlDateTxt->SetText(QString());
            StopDateTxt->SetText(QString());
        }
    } catch (const Failure& e) {
        readFailed(e);
        return;
    }
    fillPeriodFromShared();
    EnableFields(false);
    // EnableFields(false) has just enabled these four, so they are disabled after it; the new head
    // is not stored yet.
    for (QPushButton* b : { CreateFile, PrintCmd, PrintSumCmd, RowsButton })
        b->setEnabled(false);
    SaveCmd->show();
    ExitCmd->show();
    CancelCmd->hide();
    UpDateCmd->hide();
    AfterLoad();
    rs.Close();
}

// Can run inside Form_Load, while the caller in Roads still means to show this window. Leaving at
// once would unload it under that caller, hence the timer. With this as its context, the timer
// does nothing if the window is destroyed first.
void HeaderForm::readFailed(const Failure& failure)
{
    EnableFields(false);
    for (QPushButton* b : { CreateFile, PrintCmd, PrintSumCmd, RowsButton, SaveCmd, UpDateCmd })
        b->setEnabled(false);
    SetNormalPointer();
    MsgBox(FailureLines(
        QStringLiteral(u"ΠΡΟΣΟΧΗ!! Παρουσιάστηκε πρόβλημα στην ανάγνωση των στοιχείων."), failure));
    // The head cannot be shown: back to the start window once this event is over.
    QTimer::singleShot(0, this, [this] { goToStartWindow(); });
}

void HeaderForm::goToStartWindow()
{
    Roads::ShowStartForm();
    SkipExitPrompt = true;
    Unload();
}

// The boxes and the four buttons are opposites: rows, file and printouts are offered only while
// the boxes are locked. Callers that lock the boxes without a stored head must disable the four
// buttons again afterwards.
void HeaderForm::EnableFields(bool open)
{
    for (const HeaderField& f : m_kind.fields)
        if (f.role == Role::Input || f.role == Role::Date)
            Box(f.box)->setEnabled(open);
    for (QRadioButton* option : Option1)
        option->setEnabled(open);
    for (QPushButton* b : { CreateFile, PrintSumCmd, PrintCmd, RowsButton })
        b->setEnabled(!open);
}

// For a stored head CancelCmd takes the place of ExitCmd, so an edit is either saved or cancelled
// before leaving by the buttons.
void HeaderForm::SetEditButtons()
{
    UpDateCmd->hide();
    if (!IsNewHeader) {
        ExitCmd->hide();
        CancelCmd->show();
    }
    SaveCmd->show();
}

void HeaderForm::SetBrowseButtons()
{
    UpDateCmd->show();
    // SaveData clears IsNewHeader before calling this, which brings ExitCmd back after an edit.
    // For a head still new, ExitCmd was never exchanged.
    if (!IsNewHeader) {
        ExitCmd->show();
        CancelCmd->hide();
    }
    SaveCmd->hide();
}

void HeaderForm::RowsButton_Click()
{
    // Without the rows window this one stays, and SkipExitPrompt stays unset so that closing it
    // later still asks.
    if (!Roads::ShowRowsForm(m_kind.kind))
        return;
    SkipExitPrompt = true;
    Unload();
}

void HeaderForm::CreateFile_Click()
{
    Submission::CreateFiles(m_kind.kind);
}

void HeaderForm::PrintCmd_Click()
{
    Printouts::PrintFull(m_kind.kind);
}

void HeaderForm::PrintSumCmd_Click()
{
    Printouts::PrintSummary(m_kind.kind);
}

void HeaderForm::ExitCmd_Click()
{
    goToStartWindow();
}

void HeaderForm::UpDateCmd_Click()
{
    SetEditButtons();
    EnableFields(true);
    // Comes after EnableFields, since a disabled box cannot take the focus.
    Box(u"Text2")->setFocus();
}

void HeaderForm::CancelCmd_Click()
{
    SetBrowseButtons();
    EnableFields(false);
    LoadHeader();
}

void HeaderForm::SaveCmd_Click()
{
    // A successful SaveData clears the flag, so later saves of the same head go through the checks
    // and copy no rows.
    if (Vars::WithPrevious) {
        // The copied head is stored as it is, without the checks.
        CopyPreviousRows();
        SaveData();
    } else if (ValidateHeader()) {
        SaveData();
    }
}

void HeaderForm::Form_Unload(bool& cancel)
{
    cancel = false;
    if (SkipExitPrompt)
        return;
    const MsgAnswer answer
        = MsgBox(QStringLiteral(u"Να κλείσει η εφαρμογή;"), MsgStyle::YesNo, s(m_kind.closeTitle));
    // Any answer but yes keeps the window open.
    cancel = answer != MsgAnswer::Yes;
}

void HeaderForm::failBox(TextBox* box, OnFail onFail)
{
    // Measured on the displayed text, so that the blanks of a date mask are selected too. With
    // OnFail::Focus the selection is not touched here.
    if (onFail == OnFail::Select)
        box->SetSel(0, static_cast<int>(box->displayText().size()));
    box->setFocus();
}

bool HeaderForm::runRule(const HeaderRule& rule)
{
    TextBox* box = Box(rule.box);
    const QString text = box->displayText();
    const QString name = s(rule.text);
    // Blanks alone count as empty: the IfFilled checks then pass, while Required refuses.
    const bool empty = Vars::TrimBlanks(text).isEmpty();
    bool ok = true;
    switch (rule.check) {
    case Check::Integer:
        ok = Vars::CheckInteger(text, name, rule.digits, rule.exact);
        break;
    case Check::IntegerIfFilled:
        ok = empty || Vars::CheckInteger(text, name, rule.digits, rule.exact);
        break;
    case Check::Amount:
        ok = Vars::CheckAmount(text, name, rule.digits);
        break;
    case Check::Required:
        if (empty) {
            MsgBox(name);
            ok = false;
        }
        break;
    case Check::NoDigitsIfFilled:
        ok = empty || Vars::CheckNoDigits(text, name);
        break;
    case Check::DateIfTyped: {
        auto* date = static_cast<DateBox*>(box);
        ok = !date->IsTyped() || Vars::CheckDate(date->Text(), name);
        break;
    }
    // The stop date belongs to the second type, "02", alone. There it must be typed and be a valid
    // date; with "01" or "03" a typed date is refused and an empty one passes.
    case Check::StopDate: {
        auto* date = static_cast<DateBox*>(box);
        const int type = chosenType();
        if (date->IsTyped() && type != 1) {
            MsgBox(QStringLiteral(u"ΠΡΟΣΟΧΗ!!Σε δηλώσης τύπου '") + codeOfType(type) + QLatin1Char(' ')
                + wordOfType(type) + QStringLiteral(u"' δεν επιτρέπεται να συμπληρώνεται") + kCrLf
                + QStringLiteral(u"το πεδίο 'ΗΜ/ΝΙΑ ΔΙΑΚΟΠΗΣ ΕΡΓΑΣΙΩΝ'."));
            date->SetSel(0, 10);
            date->setFocus();
            return false;
        }
        if (date->IsTyped()) {
            ok = Vars::CheckDate(date->Text(), QStringLiteral(u"ΗΜ/ΝΙΑ ΔΙΑΚΟΠΗΣ ΕΡΓΑΣΙΩΝ"));
            if (!ok)
                failBox(date, OnFail::Select);
            return ok;
        }
        if (type == 1) {
            MsgBox(QStringLiteral(u"ΠΡΟΣΟΧΗ!!Το πέδιο 'ΗΜ/ΝΙΑ ΔΙΑΚΟΠΗΣ ΕΡΓΑΣΙΩΝ' πρέπει να συμπληρωθεί."));
            failBox(date, OnFail::Focus);
            return false;
        }
        return true;
    }
    }
    if (!ok)
        failBox(box, rule.onFail);
    return ok;
}

// Stops at the first rule that fails, so the user deals with one box at a time. An exception
// inside a check also answers false, which keeps SaveCmd_Click from storing.
bool HeaderForm::ValidateHeader()
{
    try {
        for (std::span<const HeaderRule> rules : { std::span<const HeaderRule>(kLeadingRules), m_kind.rules,
                 std::span<const HeaderRule>(kTrailingRules) }) {
            for (const HeaderRule& rule : rules) {
                if (!runRule(rule)) {
                    SetNormalPointer();
                    return false;
                }
            }
        }
        return true;
    } catch (const std::exception&) {
        SetNormalPointer();
        MsgBox(QStringLiteral(u"ΠΡΟΣΟΧΗ!! Παρουσιάστηκε άγνωστο λάθος σε κάποιο απο τα πεδία."));
        return false;
    }
}

QString HeaderForm::storedValue(const HeaderField& f) const
{
    TextBox* box = Box(f.box);
    switch (f.stored) {
    case Stored::Folded:
        return Vars::FoldedCapitals(box->text());
    case Stored::Date: {
        auto* date = static_cast<DateBox*>(box);
        // An untouched date is stored as the empty text and not as the text of its mask.
        return date->ClipText().isEmpty() ? QString(QLatin1String("")) : date->Text();
    }
    case Stored::AsTyped:
    case Stored::AsSet:
        break;
    }
    // Never null: an empty box stores the empty text.
    const QString text = box->text();
    return text.isNull() ? QString(QLatin1String("")) : text;
}

// Columns and values are gathered in one pass over the fields, so each placeholder meets its own
// value. Every field is written, including locked and hidden ones.
void HeaderForm::SaveData()
{
    SetBusyPointer();
    QStringList columns;
    QVariantList values;
    for (const HeaderField& f : m_kind.fields) {
        columns << s(f.column);
        values << storedValue(f);
    }
    const QString table = s(m_kind.table);
    QString sql;
    if (IsNewHeader) {
        // Columns a and b give "(id, a, b) VALUES (?, ?, ?)"; the first placeholder is the id,
        // which is why it is put in front of the values. The update gives "a = ?, b = ? WHERE id =
        // " and the number.
        sql = QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (id, ")
            + columns.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (?")
            + QStringLiteral(", ?").repeated(columns.size()) + QStringLiteral(")");
        values.prepend(static_cast<int>(Vars::DeclId));
    } else {
        sql = QStringLiteral("UPDATE ") + table + QStringLiteral(" SET ")
            + columns.join(QStringLiteral(" = ?, ")) + QStringLiteral(" = ? WHERE id = ")
            + QString::number(Vars::DeclId);
    }
    const QString title = s(m_kind.saveTitle);
    try {
        const int affected = Vars::DbConn->Execute(sql, values);
        if (affected == 0) {
            MsgBox(QStringLiteral(u"ΠΡΟΣΟΧΗ!! Η αποθήκευση των στοιχείων δεν ήταν επιτυχής.Παρακαλώ "
                                  u"ξαναπροσπαθήστε."),
                MsgStyle::OkOnly, title);
            storedNothing();
            SetNormalPointer();
            return;
        }
        // Cleared before SetBrowseButtons, which reads it, and from now on the next save is an
        // UPDATE.
        IsNewHeader = false;
        SetBrowseButtons();
        EnableFields(false);
        Vars::WithPrevious = false;
        if (m_kind.normalPointerBeforeSuccessBox)
            SetNormalPointer();
        MsgBox(QStringLiteral(u"Η αποθήκευση των στοιχείων ήταν επιτυχής."), MsgStyle::OkOnly, title);
        SetNormalPointer();
    } catch (const Failure& e) {
        // A failed statement leaves the buttons, IsNewHeader and WithPrevious as they were, so
        // SaveCmd can be pressed again.
        SetNormalPointer();
        if (m_kind.saveFailureWithCode)
            MsgBox(FailureLines(QStringLiteral(u"ΠΡΟΣΟΧΗ!! Παρουσιάστηκε πρόβλημα!"), e));
        else
            MsgBox(ShownDescription(e));
    }
}

// IsNewHeader is not changed, so a retry builds the same kind of statement.
void HeaderForm::storedNothing()
{
    // No head was stored: the rows, the file and the printouts stay out of reach. A copy
    // stays a copy (locked, Save alone retries it without the checks); otherwise "Διόρθωση"
    // reopens the boxes and the next Save checks them again.
    if (!Vars::WithPrevious)
        SetBrowseButtons();
    EnableFields(false);
    for (QPushButton* b : { CreateFile, PrintSumCmd, PrintCmd, RowsButton })
        b->setEnabled(false);
}

// Copies the rows by way of a scratch table because their id must change between reading and
// writing, while SELECT * spares naming the columns. All steps share one transaction, so a failure
// leaves no half-copied rows.
void HeaderForm::CopyPreviousRows()
{
    const QString rows = s(m_kind.rowsTable);
    const QString scratch = s(m_kind.scratchTable);
    const QString prev = QString::number(Vars::PrevDeclId);
    Connection& db = *Vars::DbConn;
    // Tells a failure of BeginTrans itself, where there is nothing to roll back, from one in a
    // later step.
    bool began = false;
    try {
        db.BeginTrans();
        began = true;
        // A declaration's rows are copied once: when an earlier save copied them and then
        // failed to store the head, the new declaration has its rows already.
        Recordset existing;
        existing.Open(QStringLiteral("SELECT count(*) AS n FROM ") + rows + QStringLiteral(" WHERE id = ")
                + QString::number(Vars::DeclId),
            db);
        const bool hasRows = Vars::NzZero(existing.Field(QStringLiteral("n"))) != QStringLiteral("0");
        existing.Close();
        if (!hasRows) {
            // Rows left from earlier use would otherwise be copied into the new declaration too.
            db.Execute(QStringLiteral("DELETE FROM ") + scratch);
            // Changes the previous declaration's own rows, before they are copied, so both
            // declarations end up with '0' in place of an empty wage.
            if (m_kind.zeroEmptyDailyWages)
                db.Execute(QStringLiteral("UPDATE ") + rows
                    + QStringLiteral(" SET daily_wages = '0' WHERE id = ") + prev
                    + QStringLiteral(" AND (daily_wages IS NULL OR daily_wages = '')"));
            const int copied = db.Execute(QStringLiteral("INSERT INTO ") + scratch
                + QStringLiteral(" SELECT * FROM ") + rows + QStringLiteral(" WHERE id = ") + prev);
            if (copied > 0) {
                // The copies get the previous number plus one, 41 becoming 42, so the new
                // declaration's id must directly follow the previous one.
                db.Execute(QStringLiteral("UPDATE ") + scratch + QStringLiteral(" SET id = id +1 "));
                db.Execute(QStringLiteral("INSERT INTO ") + rows + QStringLiteral(" SELECT * FROM ") + scratch
                    + QStringLiteral(" "));
                db.Execute(QStringLiteral("DELETE FROM ") + scratch);
            }
        }
        db.CommitTrans();
    } catch (const Failure& e) {
        if (began) {
            try {
                db.RollbackTrans();
            } catch (const DbError&) {
                // Nothing more can be undone; the failure is reported below.
            }
        }
        MsgBox(FailureLines(QStringLiteral(u"Παρουσιάστηκε πρόβλημα στην μεταφόρα των εγγραφών."), e));
    }
}
