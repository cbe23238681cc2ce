#pragma once

#include "platform/ui/FormBase.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QString>
#include <optional>

class TextBox;
struct Failure;

/// The first window of the program: opens the database, offers the choice of kind and the
/// entry of the period, finds or reserves the declaration and hands it to its header window.
class StartForm : public FormBase
{
    Q_OBJECT
public:
    explicit StartForm(QWidget* parent = nullptr);

    void Form_Load() override;

    /// The ordinary period boxes hold a valid period; else one message, the focus in the
    /// failing box and false.
    bool ValidatePeriod();
    /// The same for the construction month and year.
    bool ValidateCon();

    /// Finds the declaration of the typed period or reserves a new identity, then shows the
    /// header window.
    void OpenDeclaration();
    /// As OpenDeclaration, a new declaration starting from the previous one of its kind.
    void OpenDeclarationWithPrevious();
    /// Stores the period, shows the header window of the kind and unloads this window.
    void ShowHeaderForm();

    /// Shows or hides the five start buttons.
    void ShowStartButtons(bool visible);
    /// Tab stops and first focus of the period entry of the chosen kind.
    void EnablePeriodEntry();
    /// Tab stops of the start buttons.
    void DisablePeriodEntry();

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void OkCmd_Click();
    void CancelCmd_Click();

protected:
    /// Enter in a box presses "ΟΚ" while the period entry shows (a focused button takes Enter
    /// itself); Esc presses "Έξοδος" while the start buttons show.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void BuildControls();
    void SetTabOrder();
    /// A kind button: the header table, the entry shown and the copy request.
    void ChooseKind(const QString& table, bool construction, bool withPrevious);
    bool IsOrdinary() const;

    /// Shows a check's message, selects the first characters of the box when selectLength is
    /// above 0, focuses it and answers false.
    bool RejectBox(TextBox* box, const QString& message, int selectLength);
    /// The checks of a month box: filled, two characters, a month; each with its message.
    bool CheckMonthBox(TextBox* box, const QString& empty, const QString& tooShort, const QString& wrong);
    /// The checks of a year box: filled, a number, four characters; each with its message.
    bool CheckYearBox(TextBox* box, const QString& empty, const QString& notNumber, const QString& tooShort);

    /// The id of the head of the typed period, if one is stored.
    std::optional<qint64> FindDeclaration() const;
    /// The largest id of the kind's header table; 0 for an empty table.
    qint64 LargestIdentity() const;
    /// Shows the box of a failed lookup statement.
    static void ReportLookupFailure(const Failure& error);
    /// Shows the box of an identity that cannot be used.
    static void ReportIdentityLimit();

    // The header table of the chosen kind.
    QString TableName;

    QLabel* Img = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command4 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command5 = nullptr;
    QFrame* Frame1 = nullptr;
    QLabel* Label2 = nullptr;
    TextBox* Month1 = nullptr;
    QLabel* Label4 = nullptr;
    TextBox* Year1 = nullptr;
    QLabel* Label3 = nullptr;
    TextBox* Month2 = nullptr;
    QLabel* Label5 = nullptr;
    TextBox* Year2 = nullptr;
    QFrame* Frame2 = nullptr;
    QLabel* Label6 = nullptr;
    TextBox* ConMonth = nullptr;
    QLabel* Label1 = nullptr;
    TextBox* ConYear = nullptr;
    QPushButton* OkCmd = nullptr;
    QPushButton* CancelCmd = nullptr;
};
