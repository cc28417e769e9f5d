/*
 * Keeps a duty template view in step with its plan by answering five events with changes to the
 * duty bars. A resource that is added or removed gains or loses its bar, an offset frame goes to
 * the assignment it belongs to, and a moved duty or a dropped assignment has the bar of the duty
 * rebuilt. The constructor registers the handlers, and the view's other questions are answered
 * from the plan or the options.
 */
#include "views/TemplateVagtViewBehaviour.h"

#include "app/settings/Options.h"
#include "commands/TemplateDropAssignmentEvent.h"
#include "commands/TemplateMoveVagtEvent.h"
#include "core/DutyTemplatePlan.h"
#include "core/TemplateAddResourceEvent.h"
#include "core/TemplateRemoveResourceEvent.h"
#include "core/TypedOnEventEntry.h"
#include "interaction/TemplateVagtOffsetFrameEvent.h"

TemplateVagtViewBehaviour::TemplateVagtViewBehaviour(IPlanView* view, DutyTemplatePlan* plan)
    : VagtViewBehaviour(view), plan_(plan)
{
    using Self = TemplateVagtViewBehaviour;
    // Each entry ties one event type to one handler of this object; a handler without an entry
    // here is not called for its event.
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
    // Read from the options at each call, so a changed colour counts from the next call on.
    return GetOptions().GetSkabelonColor();
}

void TemplateVagtViewBehaviour::SetCommandPending(int pending)
{
    // Without a plan there is nothing to mark busy, and the call is dropped.
    if (plan_) plan_->SetBusy(pending);
}

PlanInstance* TemplateVagtViewBehaviour::GetPlanInstance()
{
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
    RebuildDutyBar(event->GetItem());
}

void TemplateVagtViewBehaviour::OnTemplateDropAssignment(TemplateDropAssignmentEvent* event)
{
    // The event is asked for the duty, not the assignment, since the bar to rebuild is that of the
    // whole duty.
    RebuildDutyBar(event->GetDuty());
}
