/*
 * Makes the row items for the tasks of a plan. Leaf and root differ only in the behaviour class
 * they are paired with; view, plan_ and task are passed on alike.
 */
#include "views/CreatePlanLeafItemRep.h"

#include "core/ActualPlan.h"
#include "views/PairRowBehaviour.h"
#include "views/PlanLeafActivityItemBehaviour.h"
#include "views/PlanRootActivityItemBehaviour.h"

PlanItemRep* CreatePlanLeafItemRep::CreateLeaf(IPlanView* view, Task* task)
{
    return PairRowBehaviour<PlanLeafActivityItemBehaviour>(view, plan_, task);
}

PlanItemRep* CreatePlanLeafItemRep::CreateRoot(IPlanView* view, Task* task)
{
    return PairRowBehaviour<PlanRootActivityItemBehaviour>(view, plan_, task);
}
