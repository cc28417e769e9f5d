/*
 * Keeps work-team editing in a single modeless window. Open gets the editor from the keeper's
 * Show, new or already open, and then gives it the work team. The handler is made on the first
 * call of Instance and subscribes in its constructor, so it hears events only from then on.
 */
#include "catalogues/workteams/DialogWorkTeamHandler.h"

#include "app/WindowCloseDownEvent.h"
#include "catalogues/workteams/ModeLessDialogWorkTeam.h"
#include "catalogues/workteams/TaskSelectedEvent.h"
#include "core/events/TypedOnEventEntry.h"

DialogWorkTeamHandler& DialogWorkTeamHandler::Instance()
{
    static DialogWorkTeamHandler handler;
    return handler;
}

DialogWorkTeamHandler::DialogWorkTeamHandler()
{
    AddEntry(new TypedOnEventEntry<DialogWorkTeamHandler, TaskSelectedEvent>(
        this, &DialogWorkTeamHandler::OnTaskSelected));
    AddEntry(new TypedOnEventEntry<Keeper, WindowCloseDownEvent>(this, &Keeper::OnWindowCloseDown));
}

void DialogWorkTeamHandler::Open(TaskType* team, CWnd* owner, const FloatingDialogRequest& request,
                                 int showApply)
{
    Show(owner, request, showApply).SetTaskType(team);
}

void DialogWorkTeamHandler::OnTaskSelected(TaskSelectedEvent* event)
{
    // With no editor open, a selection is ignored and opens nothing.
    if (ModeLessDialogWorkTeam* editor = GetEditor()) editor->SetTaskType(event->GetTaskType());
}

void OpenWorkTeamEditor(TaskType* team, CWnd* owner, const FloatingDialogRequest& request, int showApply)
{
    DialogWorkTeamHandler::Instance().Open(team, owner, request, showApply);
}
