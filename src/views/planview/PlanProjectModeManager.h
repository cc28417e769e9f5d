#pragma once

#include "core/events/EventSubscriber.h"
#include "core/framework/ModelForward.h"
#include "core/framework/Singelton.h"

class ClosePlanEvent;
class DeleteProjectEvent;
class PlanEditModeEvent;
class PlanRefreshedEvent;
class ProjectListChangedEvent;
class ProjectSelectedEvent;
class TogglePertModeEvent;
class ToggleProjectModeEvent;

// The activity plan's way of showing projects: project mode, the current project of the project
// list, its PERT network and the pen that draws new activities of it. Every change is announced,
// so the activity view draws or drops the constraint lines and the task rows redraw.
class PlanProjectModeManager : public Singelton<PlanProjectModeManager>, public EventSubscriber
{
public:
    PlanProjectModeManager();

    int IsProjectMode() const { return projectMode_; }
    int IsPertMode() const { return pertMode_; }
    // The current project, or null.
    Project<Time>* PertModeProject() const { return project_; }
    // New activities are drawn only for a current project.
    int IsPlanPenModeOn() const { return project_ && penMode_ ? 1 : 0; }

    void OnToggleProjectMode(ToggleProjectModeEvent* event);
    void OnClosePlan(ClosePlanEvent* event);
    void OnProjectSelected(ProjectSelectedEvent* event);
    void OnTogglePertMode(TogglePertModeEvent* event);
    void OnPlanEditMode(PlanEditModeEvent* event);
    void OnPlanRefreshed(PlanRefreshedEvent* event);
    void OnDeleteProject(DeleteProjectEvent* event);
    // The projects were exchanged as a whole (a cleared plan, its undo): a current project that
    // left its list is let go, before the command that holds it may free it.
    void OnProjectListChanged(ProjectListChangedEvent* event);

private:
    void PertDrawingOff();
    void PertDrawingOn();
    void LetGoOfProject();

    int projectMode_ = 1;
    int pertMode_ = 0;
    int penMode_ = 0;
    Project<Time>* project_ = nullptr; // not owned
};

// Built at program start, so that it follows the events before any plan opens.
PlanProjectModeManager& GetPlanProjectModeManager();
int IsProjectMode();
