/*
 * Makes the row of a leaf activity in a template plan: event entry, delete command and picture are
 * set up by the constructor. From then on the row supplies its plan and task structure and follows
 * changes of the PERT mode.
 */
#include "views/TemplateLeafActivityItemBehaviour.h"

#include "core/Plan.h"
#include "core/TypedOnEventEntry.h"
#include "dragdrop/PlanItemRep.h"
#include "graphics/RowPictureBuilders.h"
#include "graphics/SetTemplatePertMode.h"
#include "views/DeleteTemplateActivityAssignmentMenuCommand.h"
#include "views/PlanItemRepBehaviourVisitor.h"
#include "views/TemplatePertModeEvent.h"

TemplateLeafActivityItemBehaviour::TemplateLeafActivityItemBehaviour(IPlanView* view, PlanItemRep* rep,
                                                                     Plan<TimeSpan>* plan, Task* task)
    : LeafActivityItemBehaviour(view, rep, task), plan_(plan)
{
    AddEntry(new TypedOnEventEntry<TemplateLeafActivityItemBehaviour, TemplatePertModeEvent>(
        this, &TemplateLeafActivityItemBehaviour::OnTemplatePertMode));
    GetMenu().Add(new DeleteTemplateActivityAssignmentMenuCommand(plan, task));
    BuildTemplateActivityPicture(view, rep, plan, task);
}

void TemplateLeafActivityItemBehaviour::Accept(PlanItemRepBehaviourVisitor& visitor)
{
    visitor.VisitTemplateLeafActivityItem(*this);
}

Structure<Task>* TemplateLeafActivityItemBehaviour::GetTaskStructure()
{
    // Points into the plan's activity schema, so the caller borrows it and must not delete it.
    return &plan_->GetActivitySchema().GetStructure();
}

PlanInstance* TemplateLeafActivityItemBehaviour::GetRowPlan()
{
    return PlanInstanceOf(plan_);
}

void TemplateLeafActivityItemBehaviour::OnTemplatePertMode(TemplatePertModeEvent* event)
{
    // The event names one plan, and rows of other plans leave it alone. Both sides are compared as
    // PlanInstance pointers, hence the detour through GetRowPlan instead of plan_.
    if (event->GetPlan() != GetRowPlan()) return;
    SetTemplatePertMode setter(event->GetProject());
    ChangePertMode(event->IsOn(), setter);
}
