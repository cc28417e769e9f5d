/*
 * Builds an employee row of the open plan by pairing it with its behaviour.
 */
#include "views/rows/CreatePlanVagtItemRep.h"

#include "core/plan/ActualPlan.h"
#include "views/rows/PairRowBehaviour.h"
#include "views/rows/PlanVagtItemBehaviour.h"

PlanItemRep* CreatePlanVagtItemRep::Create(IPlanView* view, Resource* resource)
{
    return PairRowBehaviour<PlanVagtItemBehaviour>(view, plan_, resource);
}
