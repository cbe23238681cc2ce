// The platform's boxes and buttons on their own: the maximum length of a text box, the caret
// of the masked date box, the legibility of a locked box, and Enter on a command button.
#include "platform/ui/TextBox.h"
#include "platform/ui/CaptionButton.h"
#include "platform/ui/CommandButton.h"
#include "support/Keys.h"
#include "support/Looks.h"
#include "support/TestFolder.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QImage>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

/// A window holding the widgets under test, shown and active.
class BoxWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window.resize(320, 200);
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(box = new TextBox);
        layout->addWidget(date = new DateBox);
        layout->addWidget(other = new TextBox);
        date->SetDateMask();
        date->setFocusSelection(10);
        ASSERT_TRUE(ShowActive(&window));
    }

    QWidget window;
    TextBox* box = nullptr;
    DateBox* date = nullptr;
    TextBox* other = nullptr;
};

// ---------------------------------------------------------------------------------------------
// Maximum length

const QString k35 = QString(35, QChar(u'Ω'));

TEST_F(BoxWindow, ATextSetByTheProgramStaysWholeAndIsSelectedWhole)
{
    box->setMaxLength(30);
    box->setFocusSelection(30);
    EXPECT_EQ(box->maxLength(), 30);
    box->setText(k35);
    EXPECT_EQ(box->text(), k35);
    other->setFocus(Qt::TabFocusReason);
    box->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(box->SelStart(), 0);
    EXPECT_EQ(box->SelLength(), 35) << "the focus rule selects the whole text, however long";
}

TEST_F(BoxWindow, TypingAndPastingStopAtTheMaximumLength)
{
    box->setMaxLength(5);
    box->setFocus();
    TypeText(box, u"ΑΒΓΔΕΖΗ"_s);
    EXPECT_EQ(box->text(), u"ΑΒΓΔΕ"_s);

    box->clear();
    TypeText(box, u"ΑΒ"_s);
    QApplication::clipboard()->setText(u"123456"_s);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box->text(), u"ΑΒ123"_s) << "a paste is cut to the room left";
    EXPECT_EQ(box->cursorPosition(), 5);

    // Replacing a selection within the limit.
    box->setSelection(0, 2);
    TypeText(box, u"Χ"_s);
    EXPECT_EQ(box->text(), u"Χ123"_s);
}

TEST_F(BoxWindow, ABoxOverItsLimitTakesDeletionsButNoInsertion)
{
    box->setMaxLength(30);
    box->setText(k35);
    box->setFocus();
    box->end(false);
    TypeText(box, u"Α"_s);
    EXPECT_EQ(box->text(), k35) << "nothing is inserted";
    box->home(false);
    TypeText(box, u"Α"_s);
    EXPECT_EQ(box->text(), k35);
    QApplication::clipboard()->setText(u"12"_s);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box->text(), k35) << "nor pasted";

    // A selection replaced by a letter: the selection goes, the letter does not come.
    box->setSelection(0, 5);
    TypeText(box, u"Α"_s);
    EXPECT_EQ(box->text(), QString(30, QChar(u'Ω')));

    // Within the limit again, typing fills it up to the limit.
    box->end(false);
    QTest::keyClick(box, Qt::Key_Backspace);
    TypeText(box, u"ΑΒ"_s);
    EXPECT_EQ(box->text(), QString(29, QChar(u'Ω')) + u"Α"_s);

    // A box without a limit takes anything.
    other->setFocus();
    TypeText(other, QString(40, QChar(u'Ψ')));
    EXPECT_EQ(other->text().size(), 40);
}

// ---------------------------------------------------------------------------------------------
// The caret of the date box

TEST_F(BoxWindow, AClickAtTheEndOfAnEmptyMaskThenTypingFillsTheMask)
{
    date->setFocus(Qt::TabFocusReason);
    QTest::mouseClick(date, Qt::LeftButton, {}, QPoint(date->width() - 4, date->height() / 2));
    QTest::keyClicks(date, QStringLiteral("31072025"));
    EXPECT_EQ(date->Text(), u"31/07/2025"_s);

    // Half typed: a click at the end goes back to the first empty place.
    date->SetText(QString());
    QTest::keyClicks(date, QStringLiteral("3107"));
    QTest::mouseClick(date, Qt::LeftButton, {}, QPoint(date->width() - 4, date->height() / 2));
    EXPECT_EQ(date->cursorPosition(), 6);
    QTest::keyClicks(date, QStringLiteral("2025"));
    EXPECT_EQ(date->Text(), u"31/07/2025"_s);

    // End does the same; a full date keeps its caret where it is put.
    date->SetText(QString());
    QTest::keyClick(date, Qt::Key_End);
    QTest::keyClicks(date, QStringLiteral("01"));
    EXPECT_EQ(date->Text(), u"01/__/____"_s);
    date->SetText(u"01/02/2003"_s);
    date->setCursorPosition(10);
    EXPECT_EQ(date->cursorPosition(), 10);
}

// The focus that a window gives back when it becomes active again selects nothing: the caret
// is where typing left it, and typing must still fill the mask.
TEST_F(BoxWindow, FocusGivenBackByTheWindowLeavesTheCaretAtTheFirstEmptyPlace)
{
    // Tab into the box (the focus rule selects the whole mask) and out again: the caret stays
    // at the end of the mask.
    date->setFocus(Qt::TabFocusReason);
    other->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(date->cursorPosition(), 10);

    QWidget away;
    away.resize(50, 50);
    ASSERT_TRUE(ShowActive(&away));
    date->setFocus();
    away.hide();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    ASSERT_TRUE(date->hasFocus());
    EXPECT_FALSE(date->hasSelectedText());
    EXPECT_EQ(date->cursorPosition(), 0);
    QTest::keyClicks(date, QStringLiteral("30062025"));
    EXPECT_EQ(date->Text(), u"30/06/2025"_s);
}

// ---------------------------------------------------------------------------------------------
// Locked boxes

// The darkest and the lightest pixel of a box as drawn, within its frame.
std::pair<QColor, QColor> DarkestAndLightest(QWidget* w)
{
    const QImage image = w->grab().toImage();
    QColor darkest = Qt::white;
    QColor lightest = Qt::black;
    for (int y = 4; y < image.height() - 4; ++y)
        for (int x = 4; x < image.width() - 4; ++x) {
            const QColor c = image.pixelColor(x, y);
            if (Luminance(c) < Luminance(darkest))
                darkest = c;
            if (Luminance(c) > Luminance(lightest))
                lightest = c;
        }
    return { darkest, lightest };
}

TEST_F(BoxWindow, ALockedBoxDrawsItsTextLegibly)
{
    for (TextBox* b : { box, static_cast<TextBox*>(date) }) {
        SCOPED_TRACE(b == box ? "text box" : "date box");
        b->setText(b == box ? u"ΗΗΗΗ ΜΜΜΜ"_s : u"11/11/1111"_s);
        b->setEnabled(false);
        EXPECT_GE(LockedTextContrast(b), 4.5);
        const auto [darkest, lightest] = DarkestAndLightest(b);
        EXPECT_GE(Contrast(darkest, lightest), 4.5)
            << darkest.name().toStdString() << " on " << lightest.name().toStdString();
    }
    QComboBox combo;
    combo.addItems({ u"ΝΑΙ"_s, u"ΟΧΙ"_s });
    ShowLockedTextLegibly(&combo);
    combo.setEnabled(false);
    EXPECT_GE(Contrast(combo.palette().color(QPalette::Disabled, QPalette::Text),
                  combo.palette().color(QPalette::Disabled, QPalette::Button)),
        4.5);
}

// ---------------------------------------------------------------------------------------------
// Buttons

TEST(CommandButtonTest, EnterOrSpacePressesTheFocusedButtonOnly)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* first = new CommandButton(u"Α"_s);
    auto* second = new CaptionButton(u"Β"_s);
    layout->addWidget(first);
    layout->addWidget(second);
    int firstClicks = 0;
    int secondClicks = 0;
    QObject::connect(first, &QPushButton::clicked, [&] { ++firstClicks; });
    QObject::connect(second, &QPushButton::clicked, [&] { ++secondClicks; });
    ASSERT_TRUE(ShowActive(&window));
    EXPECT_FALSE(first->autoDefault());

    first->setFocus();
    QTest::keyClick(first, Qt::Key_Return);
    QTest::keyClick(first, Qt::Key_Enter, Qt::KeypadModifier);
    QTest::keyClick(first, Qt::Key_Space);
    EXPECT_EQ(firstClicks, 3);
    second->setFocus();
    QTest::keyClick(second, Qt::Key_Return);
    EXPECT_EQ(secondClicks, 1);
    EXPECT_EQ(firstClicks, 3);
    // Esc and Enter with Ctrl are not the button's.
    QTest::keyClick(second, Qt::Key_Escape);
    QTest::keyClick(second, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(secondClicks, 1);

    second->setEnabled(false);
    QTest::keyClick(second, Qt::Key_Return);
    EXPECT_EQ(secondClicks, 1) << "a disabled button reacts to nothing";
}

// A caption that wraps keeps clear of the button's left and right edges.
TEST(CaptionButtonTest, ACaptionKeepsClearOfTheEdges)
{
    QFont font(u"DejaVu Sans Condensed"_s, 8);
    CaptionButton button(u"Ξελική Δήλωση Κοινών Επιχειρήσεων   (Με στοιχεία προηγούμενης περιόδου)"_s);
    button.setFont(font);
    button.resize(337, 35);
    const QImage image = button.grab().toImage();
    // Caption pixels are dark; the button's face and frame are light or mid grey.
    auto darkInColumns = [&](int from, int to) {
        int dark = 0;
        for (int x = from; x <= to; ++x)
            for (int y = 3; y < image.height() - 3; ++y)
                if (Luminance(image.pixelColor(x, y)) < 0.2)
                    ++dark;
        return dark;
    };
    EXPECT_EQ(darkInColumns(2, 5), 0) << "left edge";
    EXPECT_EQ(darkInColumns(image.width() - 6, image.width() - 3), 0) << "right edge";
    EXPECT_GT(darkInColumns(6, image.width() - 7), 0) << "the caption is drawn";
}

} // namespace
