#pragma once

#include "core/events/EventSubscriber.h"
#include "core/framework/CleanupClient.h"
#include "core/framework/ModelForward.h"
#include "core/framework/Singelton.h"

class CWnd;
class ClosePlanEvent;
class DeleteProjectEvent;
class ModeLessProjectPropertySheet;
class ProjectAttribChangedEvent;
class ProjectSelectedEvent;
class WindowCloseDownEvent;

// Keeps the one modeless project sheet: it follows the project list's selection, reloads when its
// project changes, and closes with the window that opened it.
class ProjectPropertySheetHandler : public EventSubscriber,
                                    public Singelton<ProjectPropertySheetHandler>,
                                    public CleanupClient
{
public:
    static ProjectPropertySheetHandler& Instance();

    // Opens the sheet on the project, or asks the open one to switch to it (it keeps its first
    // owner and its place in the z-order).
    void Show(Project<Time>* project, CWnd* owner);
    ModeLessProjectPropertySheet* GetSheet() const { return sheet_; }
    CWnd* GetOwner() const { return owner_; }
    // The sheet is going.
    void Forget(const ModeLessProjectPropertySheet* sheet);

    void OnProjectSelected(ProjectSelectedEvent* event);
    void OnWindowCloseDown(WindowCloseDownEvent* event);
    void OnProjectAttribChanged(ProjectAttribChangedEvent* event);
    // A project that left the plan cannot take the sheet's edits: the sheet on it closes.
    void OnDeleteProject(DeleteProjectEvent* event);
    // The plan's projects go with it: the sheet closes at once, before anything can reach them.
    void OnClosePlan(ClosePlanEvent* event);
    // At shutdown the sheet goes before the window layer.
    void Cleanup() override;

private:
    ProjectPropertySheetHandler();
    ~ProjectPropertySheetHandler() override = default;

    ModeLessProjectPropertySheet* sheet_ = nullptr; // deletes itself with its window
    CWnd* owner_ = nullptr;                         // not owned
};

// The list's Edit: the modeless sheet on the project, the list window its owner.
void ShowProjectPropertySheet(Project<Time>* project, CWnd* owner);
