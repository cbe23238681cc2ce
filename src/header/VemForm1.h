#pragma once

#include "header/HeaderForm.h"

/// The header window of ordinary-business declarations (table XEL_EMPLOYERS).
class VemForm1 : public HeaderForm
{
    Q_OBJECT
public:
    explicit VemForm1(QWidget* parent = nullptr);

protected:
    /// The three month labels, computed from the period boxes after every load.
    void AfterLoad() override;
};

/// The description of the ordinary header window.
const HeaderKind& OrdinaryHeaderKind();
