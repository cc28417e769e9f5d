/*
 * Sets up a leaf row of a template: the constructor subscribes it to PERT mode changes, fills its
 * menu and builds its picture. Later mode events come back through that subscription and change
 * the row only when they name its own plan.
 */
#include "views/rows/TemplateLeafActivityItemBehaviour.h"

#include "core/events/TypedOnEventEntry.h"
#include "core/plan/Plan.h"
#include "dragdrop/PlanItemRep.h"
#include "graphics/constraints/SetTemplatePertMode.h"
#include "graphics/pictures/RowPictureBuilders.h"
#include "views/menus/DeleteTemplateActivityAssignmentMenuCommand.h"
#include "views/rows/PlanItemRepBehaviourVisitor.h"
#include "views/templates/TemplatePertModeEvent.h"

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
    // Points into the plan's own activity schema, so the result must not be used after the plan is
    // gone.
    return &plan_->GetActivitySchema().GetStructure();
}

PlanInstance* TemplateLeafActivityItemBehaviour::GetRowPlan()
{
    return PlanInstanceOf(plan_);
}

void TemplateLeafActivityItemBehaviour::OnTemplatePertMode(TemplatePertModeEvent* event)
{
    // The event names one plan; a mode change in another template must leave this row as it is.
    if (event->GetPlan() != GetRowPlan()) return;
    SetTemplatePertMode setter(event->GetProject());
    ChangePertMode(event->IsOn(), setter);
}
