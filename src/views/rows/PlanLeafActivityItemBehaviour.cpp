/*
 * Gives a leaf task row its plan side. The constructor subscribes to PERT events, adds the delete
 * command to the menu and builds the picture. Later mode events alter that picture through the
 * base class, which asks GetRowPlan whether a project mode event concerns this row.
 */
#include "views/rows/PlanLeafActivityItemBehaviour.h"

#include "core/events/TypedOnEventEntry.h"
#include "core/plan/Plan.h"
#include "dragdrop/PlanItemRep.h"
#include "graphics/constraints/SetPlanPertMode.h"
#include "graphics/pictures/RowPictureBuilders.h"
#include "views/menus/DeletePlanActivityAssignmentMenuCommand.h"
#include "views/planview/PlanPertModeEvent.h"
#include "views/rows/PlanItemRepBehaviourVisitor.h"

PlanLeafActivityItemBehaviour::PlanLeafActivityItemBehaviour(IPlanView* view, PlanItemRep* rep,
                                                             Plan<Time>* plan, Task* task)
    : LeafActivityItemBehaviour(view, rep, task), plan_(plan)
{
    // This entry adds to the project mode entry that the base constructor has already made.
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
    // The move and remove commands of the task row base act on this structure, so it must be the
    // one that holds the row's task.
    return &plan_->GetActivitySchema().GetStructure();
}

PlanInstance* PlanLeafActivityItemBehaviour::GetRowPlan()
{
    return PlanInstanceOf(plan_);
}

// Whatever plan the PERT project belongs to: the other projects' bars are greyed too.
void PlanLeafActivityItemBehaviour::OnPlanPertMode(PlanPertModeEvent* event)
{
    // The setter is built for both directions, but ChangePertMode runs it only when the mode goes
    // on.
    SetPlanPertMode setter(event->GetProject());
    ChangePertMode(event->IsOn(), setter);
}
