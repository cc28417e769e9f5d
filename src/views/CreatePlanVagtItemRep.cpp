/*
 * Makes the row item of a resource in a plan, paired with the employee row behaviour.
 */
#include "views/CreatePlanVagtItemRep.h"

#include "core/ActualPlan.h"
#include "views/PairRowBehaviour.h"
#include "views/PlanVagtItemBehaviour.h"

PlanItemRep* CreatePlanVagtItemRep::Create(IPlanView* view, Resource* resource)
{
    return PairRowBehaviour<PlanVagtItemBehaviour>(view, plan_, resource);
}
