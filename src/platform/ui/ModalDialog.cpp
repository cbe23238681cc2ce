/*
 * Routes each modal dialog to one process-wide handler, or to exec() while none is set; the
 * dialog's result is dropped.
 */
#include "platform/ui/ModalDialog.h"

#include <QDialog>

namespace {
ModalHandler& handler()
{
    static ModalHandler h;
    return h;
}
} // namespace

void ShowModal(QDialog* dialog)
{
    if (handler()) {
        handler()(dialog);
        return;
    }
    dialog->exec();
}

void SetModalHandler(ModalHandler h)
{
    handler() = std::move(h);
}
