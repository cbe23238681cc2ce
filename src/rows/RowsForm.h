#pragma once

#include "platform/db/Recordset.h"
#include "platform/ui/FormBase.h"
#include "rows/RowsKind.h"

#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QString>
#include <vector>

class QComboBox;
class TextBox;
struct Failure;

/// The rows window of a declaration: the rows of the declaration in DeclId, one at a time,
/// browsed, found, entered, corrected and deleted in three modes (browse, new row,
/// correction). The kind's description supplies the boxes, rules and table; the two rows
/// windows are this machinery with their descriptions.
class RowsForm : public FormBase
{
    Q_OBJECT
public:
    explicit RowsForm(const RowsKind& kind, QWidget* parent = nullptr);

    void Form_Load() override;
    /// The load read the declaration's rows (false: it reported a failure).
    bool Loaded() const { return m_loaded; }

    /// Checks the boxes and stores them as a new row.
    void InsertData();

    /// Deletes the shown row and renumbers the later ones in one transaction; answers true
    /// when that was committed. Reports a refusal or a failure itself.
    bool DeleteShownRow();
    /// Reads the rows again after a committed deletion and shows the first one, or turns to
    /// new-row mode when none remains.
    void ShowRowsAfterDeletion();

    // Event handlers.
    void FirstCmd_Click();
    void PrevCmd_Click();
    void Nextcmd_Click();
    void LastCmd_Click();
    void OkCmd_Click();
    void UpDateCmd_Click();
    void CancelCmd_Click();
    void NewCmd_Click();
    void ClearCmd_Click();
    void DeleteCmd_Click();
    void SeekCmd_Click();
    void BackCmd_Click();

    bool BackPressed = false;
    bool UpdateMode = false;
    bool NewMode = false;
    bool HasRecord = false;
    QString CurInsuredId;
    QString CurRowNum;

    /// The input control of a field by its name (nullptr when the kind has none).
    QWidget* Box(QStringView name) const;

protected:
    void Form_Unload(bool& cancel) override;

    void InitControls();
    void ClearFields();
    void ShowRecord();
    void EnableFields(bool enabled);
    void SetEditButtons();
    void SetBrowseButtons();
    bool ValidateData();
    void UpdateData();
    /// Reads the declaration's rows again, keeping the rows read before on a failure.
    virtual void RequeryRows();

    const RowsKind& m_kind;
    Recordset RowsSet;

    QLabel* Label1 = nullptr;
    QPushButton* FirstCmd = nullptr;
    QPushButton* PrevCmd = nullptr;
    QPushButton* OkCmd = nullptr;
    QPushButton* UpDateCmd = nullptr;
    QPushButton* CancelCmd = nullptr;
    QPushButton* NewCmd = nullptr;
    QPushButton* ClearCmd = nullptr;
    QPushButton* DeleteCmd = nullptr;
    QPushButton* SeekCmd = nullptr;
    QPushButton* BackCmd = nullptr;
    QPushButton* Nextcmd = nullptr;
    QPushButton* LastCmd = nullptr;

private:
    void buildWindow();
    void setTabOrder();
    QString rowsStatement() const;
    /// The key of the shown row: the trimmed registry number, null as the empty text.
    QString keyCondition() const;
    /// Runs one rule; false when it failed (its message shown, its box selected and focused).
    bool runRule(const RowRule& rule);
    void failBox(QWidget* box, int sel);
    QString storedValue(const RowField& field) const;
    void showValue(const RowField& field, const QVariant& value);
    void setDesignValue(const RowField& field);
    /// Moves to the first row and finds the row of a number; false when it is gone.
    bool returnToRow(const QString& rowNum);
    /// Moves to the first or the last row and shows it.
    void showEnd(void (Recordset::*move)());
    /// Moves one row on or back and shows it; at either end, the message and back again.
    void step(bool forward);
    /// Stores the boxes as a new row (numbered into number) or over the shown row; false when
    /// nothing was stored, which it has reported.
    bool writeRow(bool insert, qint32& number);
    /// The row number a new row takes.
    qint32 newRowNumber() const;
    void focusFirstBox();
    /// New-row mode or correction mode: the entry buttons, the boxes open.
    void openEntry(bool correction);
    void turnToNewRowMode();
    static void reportFailure(const Failure& failure);

    QHash<QString, QWidget*> m_boxes;
    std::vector<QWidget*> m_tabOrder;
    bool m_loaded = false;
};
