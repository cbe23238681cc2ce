#pragma once

#include <QLineEdit>

/// Draws the text of a locked (disabled) box in a grey that stays legible against the box's
/// background, so that stored values can be reviewed in a locked window.
void ShowLockedTextLegibly(QWidget* box);

/// A text box that selects its text from the start when it gets the focus. The selection
/// length is the box's own (at least what it can hold), or the length of its text when
/// none is set; a box without the rule keeps Qt's behaviour.
///
/// Its maximum length limits what is typed or pasted only: a text that the program puts in
/// with setText stays whole, however long. While the box holds more than its maximum, an
/// edit may delete but not insert.
class TextBox : public QLineEdit
{
    Q_OBJECT
public:
    explicit TextBox(QWidget* parent = nullptr);

    /// The most characters that typing or pasting may leave in the box; 0: no limit. (These
    /// hide QLineEdit's own, which would also cut a text set by the program.)
    void setMaxLength(int length);
    int maxLength() const { return m_maxLength; }
    /// Puts a text into the box whole.
    void setText(const QString& text);

    /// 0 or more: select that many characters from the start on focus (clamped to the
    /// text); -1: select the whole text; -2: no rule.
    void setFocusSelection(int length) { m_focusSelection = length; }
    int focusSelection() const { return m_focusSelection; }

    /// Selection start and length, as the windows set them.
    void SetSel(int start, int length);
    int SelStart() const;
    int SelLength() const;

    /// The focus rule, run whenever the box gets the focus from another control (not when
    /// its window becomes active again).
    void GotFocus();

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    class LengthLimit;

    int m_focusSelection = -2;
    int m_maxLength = 0;
    LengthLimit* m_limit = nullptr;
    // The text before the edit under way, and whether the program is setting the text.
    QString m_previousText;
    bool m_settingText = false;
};

/// The masked date box "##/##/####": its text as shown ("__/__/____" when empty) and its
/// text without the mask's literals and prompts. Typing always fills the mask: whenever the
/// box has the focus without a selection, the caret stands no further than the first empty
/// position.
class DateBox : public TextBox
{
    Q_OBJECT
public:
    explicit DateBox(QWidget* parent = nullptr);

    /// Gives the box its mask; until then it is a plain box.
    void SetDateMask();

    /// The ten characters that the box shows.
    QString Text() const;
    /// The typed digits alone: empty when nothing was typed.
    QString ClipText() const;
    /// Puts a stored date, or the blank mask for the empty text, into the box.
    void SetText(const QString& text);
    /// A digit has been typed.
    bool IsTyped() const;

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    /// Moves a caret that stands after the first empty position of the mask back to it.
    void KeepCaretInReach();
};
