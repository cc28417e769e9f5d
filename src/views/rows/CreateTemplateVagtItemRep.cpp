/*
 * Pairs a new representation with a TemplateVagtItemBehaviour that receives the stored template
 * and the given resource.
 */
#include "views/rows/CreateTemplateVagtItemRep.h"

#include "core/plan/DutyTemplatePlan.h"
#include "views/rows/PairRowBehaviour.h"
#include "views/rows/TemplateVagtItemBehaviour.h"

PlanItemRep* CreateTemplateVagtItemRep::Create(IPlanView* view, Resource* resource)
{
    return PairRowBehaviour<TemplateVagtItemBehaviour>(view, plan_, resource);
}
