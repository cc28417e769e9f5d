/*
 * Keeps the duty pen's state from events and answers whether the duty, activity and PERT modes are
 * on. The last two are read from the project mode manager and not stored here.
 */
#include "graphics/gestures/DutyModeManager.h"

#include "catalogues/duties/DutyPlanEditModeEvent.h"
#include "core/events/ClosePlanEvent.h"
#include "core/events/TypedOnEventEntry.h"
#include "views/planview/PlanProjectModeManager.h"

DutyModeManager::DutyModeManager()
{
    using M = DutyModeManager;
    // Subscribing happens in the constructor, so events are heard only from the manager's first
    // use on.
    AddEntry(new TypedOnEventEntry<M, DutyPlanEditModeEvent>(this, &M::OnDutyPlanEditMode));
    AddEntry(new TypedOnEventEntry<M, ClosePlanEvent>(this, &M::OnClosePlan));
}

void DutyModeManager::OnDutyPlanEditMode(DutyPlanEditModeEvent* event)
{
    penMode_ = event->GetPen();
    dutyType_ = event->GetVagtType();
}

void DutyModeManager::OnClosePlan(ClosePlanEvent*)
{
    penMode_ = 0;
}

DutyModeManager& GetDutyModeManager()
{
    static DutyModeManager manager;
    return manager;
}

bool IsDutyPenModeOn()
{
    return GetDutyModeManager().GetPenMode() != 0;
}

VagtType* GetDutyPenType()
{
    // May still answer a type while the pen is down, since closing the plan clears only the mode;
    // check IsDutyPenModeOn as well.
    return GetDutyModeManager().GetDutyType();
}

bool IsPenModeOn()
{
    return GetPlanProjectModeManager().IsPlanPenModeOn() != 0;
}

bool IsPertModeOn()
{
    const PlanProjectModeManager& modes = GetPlanProjectModeManager();
    return modes.PertModeProject() && modes.IsPertMode();
}
