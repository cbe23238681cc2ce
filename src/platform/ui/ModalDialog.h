#pragma once

#include <functional>

class QDialog;

/// Shows a dialog modally and returns when it is closed. The program runs the dialog's own
/// event loop; the tests install a handler that fills and closes the dialog instead.
void ShowModal(QDialog* dialog);

using ModalHandler = std::function<void(QDialog* dialog)>;
void SetModalHandler(ModalHandler handler);
