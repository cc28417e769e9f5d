/*
 * Builds the task rows of the open plan by pairing each new row with its behaviour; leaf and root
 * rows differ only in the behaviour type chosen.
 */
#include "views/rows/CreatePlanLeafItemRep.h"

#include "core/plan/ActualPlan.h"
#include "views/rows/PairRowBehaviour.h"
#include "views/rows/PlanLeafActivityItemBehaviour.h"
#include "views/rows/PlanRootActivityItemBehaviour.h"

PlanItemRep* CreatePlanLeafItemRep::CreateLeaf(IPlanView* view, Task* task)
{
    return PairRowBehaviour<PlanLeafActivityItemBehaviour>(view, plan_, task);
}

PlanItemRep* CreatePlanLeafItemRep::CreateRoot(IPlanView* view, Task* task)
{
    return PairRowBehaviour<PlanRootActivityItemBehaviour>(view, plan_, task);
}
