#include "views/planview/PlanProjectModeManager.h"

#include "app/ProjectSelectedEvent.h"
#include "commands/projects/DeleteProjectEvent.h"
#include "commands/projects/ProjectListChangedEvent.h"
#include "core/events/ClosePlanEvent.h"
#include "core/events/EventBus.h"
#include "core/events/TypedOnEventEntry.h"
#include "core/plan/ActualPlan.h"
#include "core/plan/ActualPlanPtr.h"
#include "core/projects/Project.h"
#include "core/projects/ProjectList.h"
#include "graphics/selection/SelectionHandler.h"
#include "views/planview/CreatePlanConstraintPictureRequest.h"
#include "views/planview/PlanEditModeEvent.h"
#include "views/planview/PlanPertModeEvent.h"
#include "views/planview/PlanRefreshedEvent.h"
#include "views/planview/ProjectModeEvent.h"
#include "views/planview/RemovePlanConstraintPictureRequest.h"
#include "views/planview/TogglePertModeEvent.h"
#include "views/planview/ToggleProjectModeEvent.h"

namespace
{
PlanInstance* OpenPlanInstance()
{
    ActualPlan* plan = GetActualPlan();
    return plan ? static_cast<PlanInstance*>(plan) : nullptr;
}
} // namespace

PlanProjectModeManager::PlanProjectModeManager()
{
    using M = PlanProjectModeManager;
    AddEntry(new TypedOnEventEntry<M, ToggleProjectModeEvent>(this, &M::OnToggleProjectMode));
    AddEntry(new TypedOnEventEntry<M, ClosePlanEvent>(this, &M::OnClosePlan));
    AddEntry(new TypedOnEventEntry<M, ProjectSelectedEvent>(this, &M::OnProjectSelected));
    AddEntry(new TypedOnEventEntry<M, TogglePertModeEvent>(this, &M::OnTogglePertMode));
    AddEntry(new TypedOnEventEntry<M, PlanEditModeEvent>(this, &M::OnPlanEditMode));
    AddEntry(new TypedOnEventEntry<M, PlanRefreshedEvent>(this, &M::OnPlanRefreshed));
    AddEntry(new TypedOnEventEntry<M, DeleteProjectEvent>(this, &M::OnDeleteProject));
    AddEntry(new TypedOnEventEntry<M, ProjectListChangedEvent>(this, &M::OnProjectListChanged));
}

// The lines go before the rows hear of it, and come after the rows show the project.
void PlanProjectModeManager::PertDrawingOff()
{
    PublishEvent(new RemovePlanConstraintPictureRequest);
    PublishEvent(new PlanPertModeEvent(0, project_));
}

void PlanProjectModeManager::PertDrawingOn()
{
    PublishEvent(new PlanPertModeEvent(1, project_));
    PublishEvent(new CreatePlanConstraintPictureRequest(project_));
}

// The PERT flag outlives project mode, so the network comes back with it.
void PlanProjectModeManager::OnToggleProjectMode(ToggleProjectModeEvent*)
{
    ClearSelection();
    projectMode_ = !projectMode_;
    if (!projectMode_) {
        if (pertMode_) PertDrawingOff();
        PublishEvent(new ProjectModeEvent(OpenPlanInstance(), 0));
    } else {
        PublishEvent(new ProjectModeEvent(OpenPlanInstance(), 1));
        if (pertMode_) PertDrawingOn();
    }
}

void PlanProjectModeManager::OnClosePlan(ClosePlanEvent*)
{
    projectMode_ = 1;
    penMode_ = 0;
    pertMode_ = 0;
    project_ = nullptr;
}

void PlanProjectModeManager::OnProjectSelected(ProjectSelectedEvent* event)
{
    if (!projectMode_) return;
    ClearSelection();
    if (pertMode_) PertDrawingOff();
    project_ = event->GetProject();
    if (!project_) pertMode_ = 0;
    if (pertMode_) PertDrawingOn();
}

// While project mode is off no lines are shown: the flag waits for project mode, which draws them,
// and drawing them now as well would leave two sets.
void PlanProjectModeManager::OnTogglePertMode(TogglePertModeEvent*)
{
    pertMode_ = !pertMode_;
    if (!projectMode_) return;
    if (pertMode_)
        PertDrawingOn();
    else
        PertDrawingOff();
}

void PlanProjectModeManager::OnPlanEditMode(PlanEditModeEvent* event)
{
    penMode_ = event->GetPen();
}

// The rebuilt view has no constraint lines. While project mode is off they stay away: project mode
// on brings them back, and drawing them now as well would leave two sets.
void PlanProjectModeManager::OnPlanRefreshed(PlanRefreshedEvent*)
{
    if (pertMode_ && projectMode_) PertDrawingOn();
}

void PlanProjectModeManager::LetGoOfProject()
{
    if (pertMode_) PertDrawingOff();
    project_ = nullptr;
    pertMode_ = 0;
    penMode_ = 0;
}

void PlanProjectModeManager::OnDeleteProject(DeleteProjectEvent* event)
{
    if (project_ && project_ == event->GetProject()) LetGoOfProject();
}

void PlanProjectModeManager::OnProjectListChanged(ProjectListChangedEvent*)
{
    if (!project_) return;
    const ProjectList<Time>* list = project_->GetProjectList();
    if (!list || !list->Contains(project_)) LetGoOfProject();
}

PlanProjectModeManager& GetPlanProjectModeManager()
{
    static PlanProjectModeManager manager;
    return manager;
}

int IsProjectMode()
{
    return GetPlanProjectModeManager().IsProjectMode();
}
