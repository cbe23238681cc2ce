#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>
#include <functional>

class QComboBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;

/// The folder dialog of the submission files: a drive list of the mounted volumes, named by
/// their mount points, and a folder list that opens a folder on double click or Enter. "ΟΚ"
/// answers the open folder in DialogResult, "Άκυρο" the empty text; the close box answers
/// nothing. Neither button is the default or the cancel button: Enter presses a focused
/// button, opens the folder in the folder list and does nothing elsewhere; Esc does nothing.
class DirForm : public QDialog
{
    Q_OBJECT
public:
    explicit DirForm(QWidget* parent = nullptr);

    /// The folder that the folder list has open.
    QString OpenFolder() const { return m_openFolder; }

    /// Where the drive list takes its volumes from (mount points); the mounted file systems
    /// unless a test sets its own.
    using VolumeSource = std::function<QStringList()>;
    static void SetVolumeSource(VolumeSource source);

    QLabel* Label1 = nullptr;
    QComboBox* Drive1 = nullptr;
    QListWidget* Dir1 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load();
    void Drive1_Change();
    void Command1_Click();
    void Command2_Click();
    void Dir1_Open(QListWidgetItem* item);

    // Shows a folder in the folder list; false, and nothing changed, when it cannot be read.
    bool openFolder(const QString& path);
    // Shows the volume of the open folder in the drive list without a change event.
    void showVolumeOfOpenFolder();

    QString m_openFolder;
};
