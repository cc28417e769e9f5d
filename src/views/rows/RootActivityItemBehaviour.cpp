/*
 * Clears the representation's picture during construction, after the task row base has been set
 * up.
 */
#include "views/rows/RootActivityItemBehaviour.h"

#include "dragdrop/PlanItemRep.h"

RootActivityItemBehaviour::RootActivityItemBehaviour(IPlanView* view, PlanItemRep* rep, Task* task)
    : TaskPlanItemRepBehaviour(view, rep, task)
{
    rep->SetPicture(nullptr);
}
