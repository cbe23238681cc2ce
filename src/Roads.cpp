#include "Roads.h"

#include "header/VemForm1.h"
#include "header/VemForm3.h"
#include "platform/ui/EndProgram.h"
#include "rows/VemForm2.h"
#include "rows/VemForm4.h"
#include "start/StartForm.h"

namespace {

FormBase* loadAndShow(FormBase* form)
{
    form->Form_Load();
    if (ProgramEnded()) {
        // The load ended the program: nothing is shown.
        delete form;
        return nullptr;
    }
    form->show();
    form->activateWindow();
    return form;
}

} // namespace

namespace Roads {

FormBase* ShowStartForm()
{
    return loadAndShow(new StartForm);
}

FormBase* ShowHeaderForm(Kind kind)
{
    if (kind == Kind::Ordinary)
        return loadAndShow(new VemForm1);
    return loadAndShow(new VemForm3);
}

FormBase* ShowRowsForm(Kind kind)
{
    RowsForm* form = kind == Kind::Ordinary ? static_cast<RowsForm*>(new VemForm2) : new VemForm4;
    form->Form_Load();
    if (!form->Loaded() || ProgramEnded()) {
        // The rows could not be read (the load reported it): the header window stays.
        form->BackPressed = true;
        delete form;
        return nullptr;
    }
    form->show();
    form->activateWindow();
    return form;
}

} // namespace Roads
