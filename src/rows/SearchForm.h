#pragma once

#include <QDialog>
#include <QLabel>
#include <QPushButton>

class TextBox;

/// The search dialog: asks for a surname or a registry number and answers it through
/// DialogResult and SearchKind. It reads no database and finds nothing itself.
class SearchForm : public QDialog
{
    Q_OBJECT
public:
    explicit SearchForm(QWidget* parent = nullptr);

    void Form_Load();

    void Text1_Change();
    void Text2_Change();
    void Command1_Click();
    void Command2_Click();

    TextBox* Text1 = nullptr; ///< the registry number
    TextBox* Text2 = nullptr; ///< the surname
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;

protected:
    void Form_Activate();
    bool event(QEvent* event) override;
    /// Esc presses "Ακύρωση".
    void keyPressEvent(QKeyEvent* event) override;

private:
    /// A change of one box empties the other.
    void clearOther(TextBox* other);

    bool m_clearing = false;
    /// A refused number keeps the focus in the number box when the dialog is active again.
    bool m_keepNumberFocus = false;
};
