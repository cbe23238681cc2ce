#pragma once

#include "header/HeaderForm.h"

/// The header window of construction-work declarations (table XEL_CON_EMPLOYERS).
class VemForm3 : public HeaderForm
{
    Q_OBJECT
public:
    explicit VemForm3(QWidget* parent = nullptr);
};

/// The description of the construction header window.
const HeaderKind& ConstructionHeaderKind();
