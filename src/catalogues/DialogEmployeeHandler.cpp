/*
 * Holds at most one employee editor and routes requests and events to it. Edit creates the editor
 * on first use and otherwise reuses it; a selection event switches its employee, and the closing
 * of the owner window or the shutdown closes it. The editor's destructor calls Forget, which
 * clears both pointers so that the next Edit creates a new one.
 */
#include "catalogues/DialogEmployeeHandler.h"

#include "app/WindowCloseDownEvent.h"
#include "catalogues/ModeLessDialogEmployee.h"
#include "catalogues/PersonSelectedEvent.h"
#include "core/TypedOnEventEntry.h"

DialogEmployeeHandler& DialogEmployeeHandler::Instance()
{
    static DialogEmployeeHandler handler;
    return handler;
}

DialogEmployeeHandler::DialogEmployeeHandler()
{
    AddEntry(new TypedOnEventEntry<DialogEmployeeHandler, PersonSelectedEvent>(
        this, &DialogEmployeeHandler::OnPersonSelected));
    AddEntry(new TypedOnEventEntry<DialogEmployeeHandler, WindowCloseDownEvent>(
        this, &DialogEmployeeHandler::OnWindowCloseDown));
}

void DialogEmployeeHandler::Edit(Person* person, CWnd* owner, const FloatingDialogRequest& request,
                                 int showApply)
{
    if (!editor_) {
        owner_ = owner;
        editor_ = new ModeLessDialogEmployee(showApply, request);
    }
    // Runs for a new editor and an open one alike, so both receive their employee the same way.
    editor_->SetEmployee(person);
}

void DialogEmployeeHandler::Forget(DialogEmployee* editor)
{
    // The comparison keeps the pointers when some other DialogEmployee is destroyed.
    if (editor == editor_) {
        editor_ = nullptr;
        owner_ = nullptr;
    }
}

void DialogEmployeeHandler::OnPersonSelected(PersonSelectedEvent* event)
{
    if (editor_) editor_->SetEmployee(event->GetPerson());
}

void DialogEmployeeHandler::OnWindowCloseDown(WindowCloseDownEvent* event)
{
    // Only the window passed when the editor was created counts; later Edit calls do not change
    // owner_.
    if (editor_ && event->GetWindow() == owner_) editor_->CloseNow();
}

void DialogEmployeeHandler::Cleanup()
{
    if (editor_) editor_->CloseNow();
}

void EditEmployee(Person* person, CWnd* owner, const FloatingDialogRequest& request)
{
    DialogEmployeeHandler::Instance().Edit(person, owner, request, 1);
}

void EditNewEmployee(Person* person, CWnd* owner, const FloatingDialogRequest& request)
{
    DialogEmployeeHandler::Instance().Edit(person, owner, request, 0);
}
