#pragma once

#include "platform/ui/CommandButton.h"

/// A command button whose caption breaks onto a second line when it is wider than the
/// button, as the captions of the windows' button rows do.
class CaptionButton : public CommandButton
{
    Q_OBJECT
public:
    CaptionButton(const QString& caption, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
