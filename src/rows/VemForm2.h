#pragma once

#include "rows/RowsForm.h"

/// The rows window of ordinary-business declarations (table XEL_EMPLOYEES).
class VemForm2 : public RowsForm
{
    Q_OBJECT
public:
    explicit VemForm2(QWidget* parent = nullptr);
};

/// The description of the ordinary rows window.
const RowsKind& OrdinaryRowsKind();
