#pragma once

#include <QPushButton>

/// A command button whose caption breaks onto a second line when it is wider than the
/// button, as the captions of the windows' button rows do.
class CaptionButton : public QPushButton
{
    Q_OBJECT
public:
    CaptionButton(const QString& caption, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
