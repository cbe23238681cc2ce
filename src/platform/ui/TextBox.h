#pragma once

#include <QLineEdit>

/// A text box that selects its text from the start when it gets the focus. The selection
/// length is the box's own (at least what it can hold), or the length of its text when
/// none is set; a box without the rule keeps Qt's behaviour.
class TextBox : public QLineEdit
{
    Q_OBJECT
public:
    explicit TextBox(QWidget* parent = nullptr);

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
    int m_focusSelection = -2;
};

/// The masked date box "##/##/####": its text as shown ("__/__/____" when empty) and its
/// text without the mask's literals and prompts.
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
};
