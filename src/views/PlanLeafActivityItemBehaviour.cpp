/*
 * Runs the plan row of a task without children. The constructor registers for PERT mode events,
 * adds the menu command for deleting assignments and builds the row's picture. Later events reach
 * OnPlanPertMode, which passes a setter for the project to ChangePertMode.
 */
#include "views/PlanLeafActivityItemBehaviour.h"

#include "core/Plan.h"
#include "core/TypedOnEventEntry.h"
#include "dragdrop/PlanItemRep.h"
#include "graphics/RowPictureBuilders.h"
#include "graphics/SetPlanPertMode.h"
#include "views/DeletePlanActivityAssignmentMenuCommand.h"
#include "views/PlanItemRepBehaviourVisitor.h"
#include "views/PlanPertModeEvent.h"

PlanLeafActivityItemBehaviour::PlanLeafActivityItemBehaviour(IPlanView* view, PlanItemRep* rep,
                                                             Plan<Time>* plan, Task* task)
    : LeafActivityItemBehaviour(view, rep, task), plan_(plan)
{
    // The entry receives this object and one of its methods, so it must not be called after the
    // row is gone.
    AddEntry(new TypedOnEventEntry<PlanLeafActivityItemBehaviour, PlanPertModeEvent>(
        this, &PlanLeafActivityItemBehaviour::OnPlanPertMode));
    GetMenu().Add(new DeletePlanActivityAssignmentMenuCommand(plan, task));
    BuildPlanActivityPicture(view, rep, plan, task);
}

void PlanLeafActivityItemBehaviour::Accept(PlanItemRepBehaviourVisitor& visitor)
{
    visitor.VisitPlanLeafActivityItem(*this);
}

Structure<Task>* PlanLeafActivityItemBehaviour::GetTaskStructure()
{
    // The address of the schema's own structure, not of a copy, so it must not be used after the
    // plan is gone.
    return &plan_->GetActivitySchema().GetStructure();
}

PlanInstance* PlanLeafActivityItemBehaviour::GetRowPlan()
{
    return PlanInstanceOf(plan_);
}

// Whatever plan the PERT project belongs to: the other projects' bars are greyed too.
void PlanLeafActivityItemBehaviour::OnPlanPertMode(PlanPertModeEvent* event)
{
    SetPlanPertMode setter(event->GetProject());
    // The setter carries the project, the flag whether the mode goes on or off.
    ChangePertMode(event->IsOn(), setter);
}
