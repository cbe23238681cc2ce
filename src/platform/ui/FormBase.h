#pragma once

#include <QLabel>
#include <QPushButton>
#include <QString>
#include <QWidget>
#include <initializer_list>
#include <vector>

/// What every main window of the program shares: a fixed outer size and position in twips,
/// the optional icon, deletion when unloaded and the unload question hook.
class FormBase : public QWidget
{
    Q_OBJECT
public:
    explicit FormBase(QWidget* parent = nullptr);

    /// Runs once, before the window is shown.
    virtual void Form_Load() = 0;

    /// Unloads the window (the close box does the same through Form_Unload).
    void Unload() { close(); }

protected:
    /// Fixes the window's size from its outer size in twips.
    void SetOuterSize(int outerWidth, int outerHeight);
    /// Fixes the window's size from its client area in twips.
    void SetClientSize(int width, int height);
    void PlaceWindow(int top, int left);
    /// Loads a picture of the program's folder into a label when the file exists.
    static void LoadPicture(QLabel* target, const QString& fileName);
    /// The icon xelmain.ico of the program's folder, when it exists.
    void LoadIcon();

    /// Gives the focus to the first control of a tab order that is enabled, shown and takes
    /// the focus by Tab: where a window opens with the focus.
    void FocusFirst(std::initializer_list<QWidget*> tabOrder);
    void FocusFirst(const std::vector<QWidget*>& tabOrder);

    /// Sets the size back to the fixed one.
    void Form_Resize();
    /// Asked before the window unloads; setting cancel keeps it.
    virtual void Form_Unload(bool& cancel) { cancel = false; }

    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    /// A label with a caption, named, placed in twips and made the buddy of its box, so that
    /// a screen reader names the box by the caption.
    QLabel* MakeLabel(
        const QString& name, const QString& caption, QWidget* buddy = nullptr, QWidget* parent = nullptr);
    QPushButton* MakeButton(const QString& name, const QString& caption, QWidget* parent = nullptr);

private:
    QSize m_fixedSize;
};
