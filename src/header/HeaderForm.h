#pragma once

#include "header/HeaderKind.h"
#include "platform/ui/FormBase.h"

#include <QHash>
#include <QLabel>
#include <QRadioButton>
#include <QVariant>
#include <vector>

class TextBox;
class DateBox;
class Recordset;
struct Failure;

/// The header window of a declaration: the head of one declaration of one kind, keyed by
/// the shared DeclId, loaded, entered, checked, stored and corrected in four modes (new,
/// view, correction, copy). The kind's description supplies the boxes, rules and
/// statements; the two header windows are this machinery with their descriptions.
class HeaderForm : public FormBase
{
    Q_OBJECT
public:
    explicit HeaderForm(const HeaderKind& kind, QWidget* parent = nullptr);

    void Form_Load() override;

    /// Inserts or updates the head and turns the window to view mode.
    void SaveData();

    // Event handlers.
    void Option1_Click(int index);
    void Text1_Change();
    void SaveCmd_Click();
    void UpDateCmd_Click();
    void CancelCmd_Click();
    void ExitCmd_Click();
    void RowsButton_Click();
    void CreateFile_Click();
    void PrintCmd_Click();
    void PrintSumCmd_Click();

    bool IsNewHeader = false;
    bool SkipExitPrompt = false;

    /// The box of a field by its name (nullptr when the kind has none).
    TextBox* Box(QStringView name) const;

protected:
    void Form_Unload(bool& cancel) override;

    void LoadHeader();
    bool ValidateHeader();
    void EnableFields(bool open);
    void SetEditButtons();
    void SetBrowseButtons();
    void LoadPreviousHeader();
    void CopyPreviousRows();

    /// Runs after the boxes have been filled by either load (the month labels of the
    /// ordinary window).
    virtual void AfterLoad() { }

    const HeaderKind& m_kind;

    QLabel* Img = nullptr;
    QLabel* Label1 = nullptr;
    QRadioButton* Option1[3] = {};
    QLabel* TypeLabels[3] = {};
    DateBox* FlDateTxt = nullptr;
    DateBox* StopDateTxt = nullptr;
    QPushButton* CreateFile = nullptr;
    QPushButton* PrintSumCmd = nullptr;
    QPushButton* PrintCmd = nullptr;
    QPushButton* RowsButton = nullptr;
    QPushButton* SaveCmd = nullptr;
    QPushButton* UpDateCmd = nullptr;
    QPushButton* ExitCmd = nullptr;
    QPushButton* CancelCmd = nullptr;

private:
    void buildWindow();
    void setTabOrder();
    void setOption(int index);
    int chosenType() const;
    /// Puts the stored columns of the current row into their boxes.
    void fillFromRecord(const Recordset& rs, bool copy);
    void fillPeriodFromShared();
    /// Runs one rule; false when it failed (its message shown, its box selected/focused).
    bool runRule(const HeaderRule& rule);
    void failBox(TextBox* box, OnFail onFail);
    QString storedValue(const HeaderField& field) const;
    /// Reports a failure of reading the head and goes back to the start window.
    void readFailed(const Failure& failure);
    void goToStartWindow();
    /// After a save that stored no head.
    void storedNothing();

    QHash<QString, TextBox*> m_boxes;
    std::vector<QWidget*> m_tabOrder;
};
