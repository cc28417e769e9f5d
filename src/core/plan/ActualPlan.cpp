/*
 * Implements the plan's life from loading to saving, with the storage work delegated to optional
 * service hooks. A plan built by the public one-argument constructor also subscribes to three
 * events, whose handlers refresh vacancy conflicts, load added projects and regenerate work weeks.
 * Load and Unload keep the progress manager pointed at the open plan.
 */
#include "core/plan/ActualPlan.h"

#include "core/events/CreateProjectEvent.h"
#include "core/events/DBAddPlanProjectEvent.h"
#include "core/events/DefaultWorkHourProfileEvent.h"
#include "core/events/EventBus.h"
#include "core/events/ResourceAttributesChangedEvent.h"
#include "core/events/ResourceSituationChangedEvent.h"
#include "core/events/TypedOnEventEntry.h"
#include "core/events/VacanciesChangedEvent.h"
#include "core/framework/UndoRegistry.h"
#include "core/plan/ActualPlanPtr.h"
#include "core/plan/PlanID.h"
#include "core/plan/PlanItem.h"
#include "core/plan/PlanSchemaRow.h"
#include "core/plan/PlanServiceHooks.h"
#include "core/plan/Resource.h"
#include "core/plan/Task.h"
#include "core/projects/ProgressManager.h"
#include "core/projects/Project.h"
#include "core/projects/ProjectActivity.h"

#include <map>

// Delegates to the printout constructor for the shared set-up, then adds the subscriptions that a
// printout must not have.
ActualPlan::ActualPlan(PlanID* row) : ActualPlan(row, Printout{})
{
    AddEntry(new TypedOnEventEntry<ActualPlan, VacanciesChangedEvent>(this, &ActualPlan::OnVacanciesChanged));
    AddEntry(new TypedOnEventEntry<ActualPlan, DBAddPlanProjectEvent>(this, &ActualPlan::OnDBAddPlanProject));
    AddEntry(new TypedOnEventEntry<ActualPlan, DefaultWorkHourProfileEvent>(
        this, &ActualPlan::OnDefaultWorkHourProfile));
}

ActualPlan::ActualPlan(PlanID* row, Printout)
    : Plan<Time>(&row->period), projects_(static_cast<PlanInstance*>(this)), row_(row)
{
    SetPeriod(row->period);
}

ActualPlan::~ActualPlan()
{
    // The UndoClient base unregisters the history only after projects_ is destroyed, which would
    // be too late for commands that refer to projects.
    ClearUndoHistory(*this);
}

void ActualPlan::Load()
{
    if (auto& load = GetPlanServiceHooks().loadPlan) load(*this);
    GetProgressManager().OnPlanOpened(this);
}

void ActualPlan::Unload()
{
    // Leaves the progress manager alone when it holds a different plan.
    if (GetProgressManager().GetPlan() == this) GetProgressManager().OnPlanClosed();
}

bool ActualPlan::Save()
{
    // Runs before the hook, so the undo history is gone even when the save fails.
    ClearUndoHistory(*this);
    auto& save = GetPlanServiceHooks().savePlan;
    if (!save || !save(*this)) return false;
    ClearRemovedIds();
    return true;
}

void ActualPlan::OnVacanciesChanged(VacanciesChangedEvent* event)
{
    if (!event->GetPeriod().Overlaps(row_->period)) return;
    // Keyed by resource id, so a resource with three changed duties is announced once, and
    // publishing waits until the walk over the duties is finished.
    std::map<int, Resource*> changed;
    for (auto* row : GetDutySchema()) {
        Resource* resource = row->GetItem();
        for (const auto& [start, duty] : *row) {
            const int conflict = ComputeVacancyConflict(resource, duty->GetPeriod());
            if (conflict == duty->HasVacancyConflict()) continue;
            duty->SetVacancyConflict(conflict);
            if (resource) changed[resource->GetId()] = resource;
        }
    }
    for (const auto& [id, resource] : changed)
        PublishEvent(new ResourceAttributesChangedEvent(resource));
    // Sent for an overlapping period even when no conflict value changed.
    PublishEvent(new ResourceSituationChangedEvent);
}

void ActualPlan::OnDBAddPlanProject(DBAddPlanProjectEvent* event)
{
    auto& load = GetPlanServiceHooks().loadPlanProjectById;
    // The project has to be loaded into projects_ before the search below can find and announce
    // it.
    if (!load || !load(*this, event->GetId())) return;
    for (auto* project : projects_) {
        if (project->GetId() != event->GetId()) continue;
        PublishEvent(new CreateProjectEvent(project));
        return;
    }
}

void ActualPlan::OnDefaultWorkHourProfile(DefaultWorkHourProfileEvent* event)
{
    if (!event->GetPerson()) return;
    // If the plan is dirty afterwards this also saves it, which empties the undo history.
    ApplyWorkHourProfile(*this, *event->GetPerson(), row_->period);
}

ActualPlan* AsActualPlan(PlanInstance* instance)
{
    // PlanInstance is a virtual base, so a static_cast down from it would not compile.
    return dynamic_cast<ActualPlan*>(instance);
}
