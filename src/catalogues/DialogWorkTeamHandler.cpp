/*
 * Routes requests to edit a work team to one shared modeless editor. Open creates the editor when
 * there is none and then hands it the team, while a TaskSelectedEvent only switches an editor that
 * already exists. The owner recorded at creation decides which closing window takes the editor
 * down, and Forget clears the pointer so that the next Open builds a new one.
 */
#include "catalogues/DialogWorkTeamHandler.h"

#include "app/WindowCloseDownEvent.h"
#include "catalogues/ModeLessDialogWorkTeam.h"
#include "catalogues/TaskSelectedEvent.h"
#include "core/TypedOnEventEntry.h"

DialogWorkTeamHandler& DialogWorkTeamHandler::Instance()
{
    static DialogWorkTeamHandler handler;
    return handler;
}

DialogWorkTeamHandler::DialogWorkTeamHandler()
{
    AddEntry(new TypedOnEventEntry<DialogWorkTeamHandler, TaskSelectedEvent>(
        this, &DialogWorkTeamHandler::OnTaskSelected));
    AddEntry(new TypedOnEventEntry<DialogWorkTeamHandler, WindowCloseDownEvent>(
        this, &DialogWorkTeamHandler::OnWindowCloseDown));
}

void DialogWorkTeamHandler::Open(TaskType* team, CWnd* owner, const FloatingDialogRequest& request,
                                 int showApply)
{
    if (!editor_) {
        owner_ = owner;
        editor_ = new ModeLessDialogWorkTeam(showApply, request);
    }
    // Reached for a new and an already open editor alike; in the second case request and showApply
    // are not used.
    editor_->SetTaskType(team);
}

void DialogWorkTeamHandler::Forget(DialogWorkTeam* editor)
{
    // The comparison keeps a call for another editor from clearing the pointer to the current one.
    if (editor == editor_) editor_ = nullptr;
}

void DialogWorkTeamHandler::CloseEditor()
{
    if (editor_) editor_->CloseNow();
}

void DialogWorkTeamHandler::OnTaskSelected(TaskSelectedEvent* event)
{
    if (editor_) editor_->SetTaskType(event->GetTaskType());
}

void DialogWorkTeamHandler::OnWindowCloseDown(WindowCloseDownEvent* event)
{
    if (editor_ && event->GetWindow() == owner_) CloseEditor();
}

void OpenWorkTeamEditor(TaskType* team, CWnd* owner, const FloatingDialogRequest& request, int showApply)
{
    DialogWorkTeamHandler::Instance().Open(team, owner, request, showApply);
}
