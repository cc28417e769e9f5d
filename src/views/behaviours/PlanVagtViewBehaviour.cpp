/*
 * Keeps the duty bars of one plan view in step with the open plan. The constructor binds model
 * events to handlers, and those handlers pass the event's duty, assignment or employee to the bar
 * and row functions inherited from the base class. The plan pointer may be null: the origin then
 * falls back to 0 and the busy flag is dropped.
 */
#include "views/behaviours/PlanVagtViewBehaviour.h"

#include "app/settings/Options.h"
#include "commands/assignments/PlanDropAssignmentEvent.h"
#include "commands/plan-items/PlanMoveVagtEvent.h"
#include "core/events/PlanAddResourceEvent.h"
#include "core/events/PlanRemoveResourceEvent.h"
#include "core/events/ResourceAttributesChangedEvent.h"
#include "core/events/TypedOnEventEntry.h"
#include "core/plan/ActualPlan.h"
#include "graphics/pictures/PlanViewPicture.h"
#include "interaction/bars/PlanVagtOffsetFrameEvent.h"
#include "views/finders/DoContainResource.h"
#include "views/planview/IPlanView.h"

// A handler is reached through its entry here, so a new event needs both the method and an
// AddEntry call.
PlanVagtViewBehaviour::PlanVagtViewBehaviour(IPlanView* view, ActualPlan* plan)
    : VagtViewBehaviour(view), plan_(plan)
{
    using Self = PlanVagtViewBehaviour;
    AddEntry(new TypedOnEventEntry<Self, PlanAddResourceEvent>(this, &Self::OnPlanAddResource));
    AddEntry(new TypedOnEventEntry<Self, PlanRemoveResourceEvent>(this, &Self::OnPlanRemoveResource));
    AddEntry(new TypedOnEventEntry<Self, PlanVagtOffsetFrameEvent>(this, &Self::OnPlanVagtOffsetFrame));
    AddEntry(new TypedOnEventEntry<Self, PlanMoveVagtEvent>(this, &Self::OnPlanMoveVagt));
    AddEntry(new TypedOnEventEntry<Self, PlanDropAssignmentEvent>(this, &Self::OnPlanDropAssignment));
    AddEntry(new TypedOnEventEntry<Self, ResourceAttributesChangedEvent>(this,
                                                                         &Self::OnResourceAttributesChanged));
}

PlanVagtViewBehaviour::~PlanVagtViewBehaviour() = default;

COLORREF PlanVagtViewBehaviour::GetBackgroundColour()
{
    return GetOptions().GetPlanColor();
}

int PlanVagtViewBehaviour::GetOriginMinutes()
{
    return plan_ ? plan_->GetPeriod().From().ToMinutes() : 0;
}

int PlanVagtViewBehaviour::GetOriginWeekday()
{
    // The weekday counts from 0 for Monday, so a period starting on a Wednesday gives 2.
    return plan_ ? plan_->GetPeriod().From().GetDayOfWeek() : 0;
}

void PlanVagtViewBehaviour::SetCommandPending(int pending)
{
    if (plan_) plan_->SetBusy(pending);
}

PlanInstance* PlanVagtViewBehaviour::GetPlanInstance()
{
    return PlanInstanceOf(plan_);
}

void PlanVagtViewBehaviour::OnPlanAddResource(PlanAddResourceEvent* event)
{
    AddDutyBar(event->GetItem());
}

void PlanVagtViewBehaviour::OnPlanRemoveResource(PlanRemoveResourceEvent* event)
{
    RemoveDutyBar(event->GetItem());
}

void PlanVagtViewBehaviour::OnPlanVagtOffsetFrame(PlanVagtOffsetFrameEvent* event)
{
    FrameAssignment(event->GetFrames(), event->GetAssignment());
}

void PlanVagtViewBehaviour::OnPlanMoveVagt(PlanMoveVagtEvent* event)
{
    RebuildDutyBar(event->GetItem());
}

void PlanVagtViewBehaviour::OnPlanDropAssignment(PlanDropAssignmentEvent* event)
{
    // The drop changes what the duty contains, so its bar is built anew from the duty, as after a
    // move.
    RebuildDutyBar(event->GetDuty());
}

void PlanVagtViewBehaviour::OnResourceAttributesChanged(ResourceAttributesChangedEvent* event)
{
    // An employee can stand in several rows, so the visitor first gathers the keys of the matching
    // rows and the loop then redraws each one. With no match the list stays empty and nothing is
    // drawn.
    RowKeyList keys;
    DoContainResource collect(event->GetResource(), keys);
    GetView()->GetPicture()->AcceptAll(&collect);
    for (const int key : keys)
        RedrawRow(key);
}
