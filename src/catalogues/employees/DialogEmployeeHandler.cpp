/*
 * Directs edit requests and selection events to one shared employee editor. EditEmployee and
 * EditNewEmployee differ only in the showApply flag; both go through Edit, which gets the editor
 * from Show and then hands it the person. The constructor subscribes to the events, so the handler
 * hears of selections only after the first call of Instance.
 */
#include "catalogues/employees/DialogEmployeeHandler.h"

#include "app/WindowCloseDownEvent.h"
#include "catalogues/employees/ModeLessDialogEmployee.h"
#include "catalogues/employees/PersonSelectedEvent.h"
#include "core/events/TypedOnEventEntry.h"

DialogEmployeeHandler& DialogEmployeeHandler::Instance()
{
    static DialogEmployeeHandler handler;
    return handler;
}

DialogEmployeeHandler::DialogEmployeeHandler()
{
    AddEntry(new TypedOnEventEntry<DialogEmployeeHandler, PersonSelectedEvent>(
        this, &DialogEmployeeHandler::OnPersonSelected));
    AddEntry(new TypedOnEventEntry<Keeper, WindowCloseDownEvent>(this, &Keeper::OnWindowCloseDown));
}

void DialogEmployeeHandler::Edit(Person* person, CWnd* owner, const FloatingDialogRequest& request,
                                 int showApply)
{
    Show(owner, request, showApply).SetEmployee(person);
}

void DialogEmployeeHandler::OnPersonSelected(PersonSelectedEvent* event)
{
    // A selection switches an editor that is already open but does not open one.
    if (ModeLessDialogEmployee* editor = GetEditor()) editor->SetEmployee(event->GetPerson());
}

void EditEmployee(Person* person, CWnd* owner, const FloatingDialogRequest& request)
{
    DialogEmployeeHandler::Instance().Edit(person, owner, request, 1);
}

void EditNewEmployee(Person* person, CWnd* owner, const FloatingDialogRequest& request)
{
    DialogEmployeeHandler::Instance().Edit(person, owner, request, 0);
}
