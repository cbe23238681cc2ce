/*
 * Lets the user enter either a surname or a registry number and leaves the answer in two shared
 * variables of Vars. A change in one box empties the other, so the two do not compete when
 * Command1_Click reads them: a number that is not blank is checked and answered, otherwise the
 * surname is. SearchKind tells which of the two DialogResult holds, and accept or reject tells an
 * answer from a cancel.
 */
#include "rows/SearchForm.h"

#include "platform/text/GreekLocale.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/FormBase.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Twips.h"
#include "start/Vars.h"

#include <QEvent>
#include <QFont>
#include <QKeyEvent>
#include <QRect>

namespace {

// Takes twips, not pixels: at 96 dpi 15 twips make one pixel, so a left edge of 1560 stands for
// 104 pixels.
void Place(QWidget* w, int left, int top, int width, int height)
{
    w->setGeometry(QRect(Twips::Pos(left, top), Twips::Size(width, height)));
}

} // namespace

SearchForm::SearchForm(QWidget* parent)
    : QDialog(parent,
        Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
            | Qt::CustomizeWindowHint)
{
    setObjectName(QStringLiteral("SearchForm"));
    setWindowTitle(QStringLiteral(u"ΕΥΡΕΣΗ ΑΣΦΑΛΙΣΜΕΝΟΥ"));
    setModal(true);
    setFixedSize(Twips::Size(4950, 2775));
    // The dialog's captions fit its fixed size in the windows' smaller type.
    QFont small = font();
    small.setPointSizeF(8);
    setFont(small);

    // The boxes are made before their captions because CaptionLabel is handed the box that a
    // caption belongs to.
    Text2 = new TextBox(this);
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->setMaxLength(50);
    Place(Text2, 1560, 720, 3255, 285);
    Text1 = new TextBox(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setMaxLength(9);
    Place(Text1, 1560, 1440, 1815, 285);

    Place(CaptionLabel(QStringLiteral("Label1"),
              QStringLiteral(u"Δώστε Επώνυμο ή Αριθμό Μητρώου Ασφαλισμένου."), nullptr, this),
        120, 120, 4575, 255);
    Place(
        CaptionLabel(QStringLiteral("Label2"), QStringLiteral(u"Επώνυμο"), Text2, this), 120, 720, 1400, 255);
    // Three lines of caption beside the number box.
    Place(
        CaptionLabel(QStringLiteral("Label3"), QStringLiteral(u"Αριθμός Μητρώου Ασφαλισμένου"), Text1, this),
        120, 1320, 1400, 660);

    // "Εύρεση" is the default button of Enter in a box; a focused button takes Enter itself.
    Command1 = new CommandButton(QStringLiteral(u"Εύρεση"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setDefault(true);
    Place(Command1, 120, 2280, 1095, 375);
    Command2 = new CommandButton(QStringLiteral(u"Ακύρωση"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Place(Command2, 1560, 2280, 1095, 375);

    setTabOrder(Text2, Text1);
    setTabOrder(Text1, Command1);
    setTabOrder(Command1, Command2);

    // Connected last, when both boxes exist, because each change handler reaches into the other
    // box.
    connect(Text1, &QLineEdit::textChanged, this, &SearchForm::Text1_Change);
    connect(Text2, &QLineEdit::textChanged, this, &SearchForm::Text2_Change);
    connect(Command1, &QPushButton::clicked, this, &SearchForm::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &SearchForm::Command2_Click);
}

void SearchForm::Form_Load()
{
    move(Twips::Pos(4000, 2800));
    LoadWindowIcon(this);
}

// Focus goes to the surname on activation, except once after a refused number: closing the message
// can activate the dialog again, which would otherwise pull the focus out of Text1.
void SearchForm::Form_Activate()
{
    if (m_keepNumberFocus) {
        m_keepNumberFocus = false;
        Text1->setFocus();
        return;
    }
    Text2->setFocus();
}

// The base class handles the event first, so the focus set by Form_Activate comes after Qt's own
// activation work.
bool SearchForm::event(QEvent* event)
{
    const bool handled = QDialog::event(event);
    if (event->type() == QEvent::WindowActivate)
        Form_Activate();
    return handled;
}

// Plain Esc goes through the cancel button so that DialogResult is emptied too; QDialog's own Esc
// handling would only reject.
void SearchForm::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        Command2->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void SearchForm::Text1_Change()
{
    clearOther(Text2);
}

void SearchForm::Text2_Change()
{
    clearOther(Text1);
}

// Typing a digit while Text2 holds a name clears Text2, whose change signal calls back here for
// Text1; m_clearing ends that second call at once.
void SearchForm::clearOther(TextBox* other)
{
    // Emptying the other box must not in turn empty the one being edited.
    if (m_clearing)
        return;
    m_clearing = true;
    other->clear();
    m_clearing = false;
}

void SearchForm::Command1_Click()
{
    const QString number = Text1->text();
    if (!Vars::TrimBlanks(number).isEmpty()) {
        QString refusal;
        // The numeric test comes first, so "12A" is told it is no number, while "12345678" is told
        // it is too short.
        if (!GreekLocale::IsNumeric(number))
            refusal = QStringLiteral(u"ΠΡΟΣΟΧΗ!! Ο 'ΑΡΙΘΜΟΣ ΜΗΤΡΩΟΥ ΑΣΦΑΛΙΣΜΕΝΟΥ' πρέπει να είναι αριθμός.");
        else if (number.size() < 9)
            refusal = QStringLiteral(u"ΠΡΟΣΟΧΗ!! Ο 'ΑΡΙΘΜΟΣ ΜΗΤΡΩΟΥ ΑΣΦΑΛΙΣΜΕΝΟΥ' πρέπει να έχει 9 ψηφία.");
        if (!refusal.isEmpty()) {
            MsgBox(refusal);
            m_keepNumberFocus = true;
            Text1->setFocus();
            return;
        }
        Vars::DialogResult = number;
        Vars::SearchKind = QStringLiteral("AMA");
        accept();
        return;
    }
    Vars::DialogResult = Text2->text();
    Vars::SearchKind = QStringLiteral("NAME");
    accept();
}

void SearchForm::Command2_Click()
{
    Vars::DialogResult = QString();
    reject();
}
