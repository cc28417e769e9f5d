/*
 * Ties the one modeless project sheet to the application's events. sheet_ is set by Show once a
 * window exists and stays set until Forget clears it, so each handler first checks it. Moving to
 * another project goes through QuerySave, which may refuse; a reload or a close from here does not
 * ask.
 */
#include "dialogs/ProjectPropertySheetHandler.h"

#include "app/ProjectSelectedEvent.h"
#include "app/WindowCloseDownEvent.h"
#include "commands/projects/DeleteProjectEvent.h"
#include "core/events/ClosePlanEvent.h"
#include "core/events/TypedOnEventEntry.h"
#include "dialogs/ModeLessProjectPropertySheet.h"
#include "dialogs/ProjectAttribChangedEvent.h"

ProjectPropertySheetHandler& ProjectPropertySheetHandler::Instance()
{
    // Built on first use, and the subscriptions with it: before that no event reaches this
    // handler.
    static ProjectPropertySheetHandler handler;
    return handler;
}

ProjectPropertySheetHandler::ProjectPropertySheetHandler()
{
    using Self = ProjectPropertySheetHandler;
    AddEntry(new TypedOnEventEntry<Self, ProjectSelectedEvent>(this, &Self::OnProjectSelected));
    AddEntry(new TypedOnEventEntry<Self, WindowCloseDownEvent>(this, &Self::OnWindowCloseDown));
    AddEntry(new TypedOnEventEntry<Self, ProjectAttribChangedEvent>(this, &Self::OnProjectAttribChanged));
    AddEntry(new TypedOnEventEntry<Self, DeleteProjectEvent>(this, &Self::OnDeleteProject));
    AddEntry(new TypedOnEventEntry<Self, ClosePlanEvent>(this, &Self::OnClosePlan));
}

void ProjectPropertySheetHandler::Show(Project<Time>* project, CWnd* owner)
{
    if (!sheet_) {
        auto* sheet = new ModeLessProjectPropertySheet;
        // Without a window nothing would ever delete the sheet, so it is deleted here and sheet_
        // stays null for the next attempt.
        if (!sheet->GetSafeHwnd()) {
            delete sheet;
            return;
        }
        owner_ = owner;
        sheet_ = sheet;
    }
    // A new sheet has no edits and passes at once. An open one that answers 0 keeps its old
    // project.
    if (sheet_->QuerySave()) sheet_->SetProject(project);
}

void ProjectPropertySheetHandler::Forget(const ModeLessProjectPropertySheet* sheet)
{
    // Another sheet must not clear the pointers of the one being kept.
    if (sheet != sheet_) return;
    sheet_ = nullptr;
    owner_ = nullptr;
}

void ProjectPropertySheetHandler::OnProjectSelected(ProjectSelectedEvent* event)
{
    if (!sheet_) return;
    // No selected project means there is nothing to edit, so the sheet closes.
    if (!event->GetProject()) {
        sheet_->CloseNow();
        return;
    }
    if (sheet_->QuerySave()) sheet_->SetProject(event->GetProject());
}

void ProjectPropertySheetHandler::OnWindowCloseDown(WindowCloseDownEvent* event)
{
    // Compared with the window that first opened the sheet; a later Show from elsewhere does not
    // change owner_.
    if (sheet_ && event->GetWindow() == owner_) sheet_->CloseNow();
}

void ProjectPropertySheetHandler::OnProjectAttribChanged(ProjectAttribChangedEvent* event)
{
    // Reloads without QuerySave, since a save at this point would write the old fields over the
    // change just made.
    if (sheet_ && sheet_->GetProject() == event->GetProject()) sheet_->SetProject(event->GetProject());
}

void ProjectPropertySheetHandler::OnDeleteProject(DeleteProjectEvent* event)
{
    if (sheet_ && sheet_->GetProject() == event->GetProject()) sheet_->CloseNow();
}

void ProjectPropertySheetHandler::OnClosePlan(ClosePlanEvent*)
{
    if (sheet_) sheet_->CloseNow();
}

void ProjectPropertySheetHandler::Cleanup()
{
    if (sheet_) sheet_->CloseNow();
}

void ShowProjectPropertySheet(Project<Time>* project, CWnd* owner)
{
    ProjectPropertySheetHandler::Instance().Show(project, owner);
}
