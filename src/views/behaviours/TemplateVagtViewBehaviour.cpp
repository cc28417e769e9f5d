/*
 * Connects a duty template window to the events of its template. Each handler takes the duty or
 * duty piece out of its event and hands it to the bar steps of VagtViewBehaviour, which find the
 * employee's row and change the picture there. The constructor registers these handlers on top of
 * the ones the base registers for employee lists, stamping and work teams. A duty whose employee
 * has no row in this view is passed over by the row search.
 */
#include "views/behaviours/TemplateVagtViewBehaviour.h"

#include "app/settings/Options.h"
#include "commands/assignments/TemplateDropAssignmentEvent.h"
#include "commands/plan-items/TemplateMoveVagtEvent.h"
#include "core/events/TemplateAddResourceEvent.h"
#include "core/events/TemplateRemoveResourceEvent.h"
#include "core/events/TypedOnEventEntry.h"
#include "core/plan/DutyTemplatePlan.h"
#include "interaction/bars/TemplateVagtOffsetFrameEvent.h"

TemplateVagtViewBehaviour::TemplateVagtViewBehaviour(IPlanView* view, DutyTemplatePlan* plan)
    : VagtViewBehaviour(view), plan_(plan)
{
    using Self = TemplateVagtViewBehaviour;
    AddEntry(new TypedOnEventEntry<Self, TemplateAddResourceEvent>(this, &Self::OnTemplateAddResource));
    AddEntry(new TypedOnEventEntry<Self, TemplateRemoveResourceEvent>(this, &Self::OnTemplateRemoveResource));
    AddEntry(
        new TypedOnEventEntry<Self, TemplateVagtOffsetFrameEvent>(this, &Self::OnTemplateVagtOffsetFrame));
    AddEntry(new TypedOnEventEntry<Self, TemplateMoveVagtEvent>(this, &Self::OnTemplateMoveVagt));
    AddEntry(new TypedOnEventEntry<Self, TemplateDropAssignmentEvent>(this, &Self::OnTemplateDropAssignment));
}

TemplateVagtViewBehaviour::~TemplateVagtViewBehaviour() = default;

COLORREF TemplateVagtViewBehaviour::GetBackgroundColour()
{
    return GetOptions().GetSkabelonColor();
}

void TemplateVagtViewBehaviour::SetCommandPending(int pending)
{
    // Without a plan the pending state is dropped.
    if (plan_) plan_->SetBusy(pending);
}

PlanInstance* TemplateVagtViewBehaviour::GetPlanInstance()
{
    // The base compares the key of this instance with the one an employee list event carries, and
    // so ignores the lists of other plans.
    return PlanInstanceOf(plan_);
}

void TemplateVagtViewBehaviour::OnTemplateAddResource(TemplateAddResourceEvent* event)
{
    AddDutyBar(event->GetItem());
}

void TemplateVagtViewBehaviour::OnTemplateRemoveResource(TemplateRemoveResourceEvent* event)
{
    RemoveDutyBar(event->GetItem());
}

void TemplateVagtViewBehaviour::OnTemplateVagtOffsetFrame(TemplateVagtOffsetFrameEvent* event)
{
    FrameAssignment(event->GetFrames(), event->GetAssignment());
}

void TemplateVagtViewBehaviour::OnTemplateMoveVagt(TemplateMoveVagtEvent* event)
{
    // The old bar is taken out and a new one built from the duty as it now stands, not shifted in
    // place.
    RebuildDutyBar(event->GetItem());
}

void TemplateVagtViewBehaviour::OnTemplateDropAssignment(TemplateDropAssignmentEvent* event)
{
    // The duty itself stays, so its bar is replaced and no second one is added.
    RebuildDutyBar(event->GetDuty());
}
