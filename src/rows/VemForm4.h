#pragma once

#include "rows/RowsForm.h"

/// The rows window of construction-work declarations (table XEL_CON_EMPLOYEES).
class VemForm4 : public RowsForm
{
    Q_OBJECT
public:
    explicit VemForm4(QWidget* parent = nullptr);
};

/// The description of the construction rows window.
const RowsKind& ConstructionRowsKind();
