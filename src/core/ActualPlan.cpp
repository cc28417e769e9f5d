/*
 * Ties an open plan to its database row, to the load and save hooks and to the events that change
 * it from outside. The handlers work on the period of that row and publish follow-up events for
 * what they changed. The hooks are optional, so each is tested before it is called.
 */
#include "core/ActualPlan.h"

#include "core/ActualPlanPtr.h"
#include "core/CreateProjectEvent.h"
#include "core/DBAddPlanProjectEvent.h"
#include "core/DefaultWorkHourProfileEvent.h"
#include "core/EventBus.h"
#include "core/PlanID.h"
#include "core/PlanItem.h"
#include "core/PlanSchemaRow.h"
#include "core/PlanServiceHooks.h"
#include "core/ProgressManager.h"
#include "core/Project.h"
#include "core/ProjectActivity.h"
#include "core/Resource.h"
#include "core/ResourceAttributesChangedEvent.h"
#include "core/ResourceSituationChangedEvent.h"
#include "core/Task.h"
#include "core/TypedOnEventEntry.h"
#include "core/UndoRegistry.h"
#include "core/VacanciesChangedEvent.h"

#include <map>

// Builds the plan through the other constructor and then subscribes it. A plan made directly with
// Printout gets none of these entries and so does not react to these events.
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
    // The row is read here and again in the handlers, so it must not be null and must stay valid
    // while events can arrive.
    SetPeriod(row->period);
}

ActualPlan::~ActualPlan()
{
    ClearUndoHistory(*this);
}

void ActualPlan::Load()
{
    if (auto& load = GetPlanServiceHooks().loadPlan) load(*this);
    GetProgressManager().OnPlanOpened(this);
}

void ActualPlan::Unload()
{
    // Another plan may have become the current one; closing this plan must then leave it alone.
    if (GetProgressManager().GetPlan() == this) GetProgressManager().OnPlanClosed();
}

bool ActualPlan::Save()
{
    ClearUndoHistory(*this);
    auto& save = GetPlanServiceHooks().savePlan;
    if (!save || !save(*this)) return false;
    // Only after a successful save; a failed one keeps the removed ids for the next attempt.
    ClearRemovedIds();
    return true;
}

void ActualPlan::OnVacanciesChanged(VacanciesChangedEvent* event)
{
    if (!event->GetPeriod().Overlaps(row_->period)) return;
    // Collects each resource once by id, so three changed duties of one resource give one event.
    // Publishing waits until the walk over the schema is done.
    std::map<int, Resource*> changed;
    for (auto* row : GetDutySchema()) {
        Resource* resource = row->GetItem();
        for (const auto& [start, duty] : *row) {
            const int conflict = ComputeVacancyConflict(resource, duty->GetPeriod());
            if (conflict == duty->HasVacancyConflict()) continue;
            duty->SetVacancyConflict(conflict);
            // A duty in a row without a resource still gets its new conflict value, but there is
            // no resource to announce.
            if (resource) changed[resource->GetId()] = resource;
        }
    }
    for (const auto& [id, resource] : changed)
        PublishEvent(new ResourceAttributesChangedEvent(resource));
    // Sent once for each overlapping vacancy change, even when no conflict value changed.
    PublishEvent(new ResourceSituationChangedEvent);
}

void ActualPlan::OnDBAddPlanProject(DBAddPlanProjectEvent* event)
{
    auto& load = GetPlanServiceHooks().loadPlanProjectById;
    if (!load || !load(*this, event->GetId())) return;
    // The hook reports only success, so the loaded project is looked up by its id to be announced.
    for (auto* project : projects_) {
        if (project->GetId() != event->GetId()) continue;
        PublishEvent(new CreateProjectEvent(project));
        return;
    }
}

void ActualPlan::OnDefaultWorkHourProfile(DefaultWorkHourProfileEvent* event)
{
    if (!event->GetPerson()) return;
    ApplyWorkHourProfile(*this, *event->GetPerson(), row_->period);
}

ActualPlan* AsActualPlan(PlanInstance* instance)
{
    // Gives null for a null instance and for one of another class.
    return dynamic_cast<ActualPlan*>(instance);
}
