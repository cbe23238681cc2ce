#pragma once

#include <QPushButton>

/// A command button that Enter presses while it has the focus, in a window as in a dialog,
/// as Space does. It is nobody's default button by this: Enter in another control reaches the
/// window, which presses its own default button where it has one.
class CommandButton : public QPushButton
{
    Q_OBJECT
public:
    explicit CommandButton(const QString& caption, QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
