/*
 * Makes the row item of a resource in a duty template, paired with the template's employee row
 * behaviour.
 */
#include "views/CreateTemplateVagtItemRep.h"

#include "core/DutyTemplatePlan.h"
#include "views/PairRowBehaviour.h"
#include "views/TemplateVagtItemBehaviour.h"

PlanItemRep* CreateTemplateVagtItemRep::Create(IPlanView* view, Resource* resource)
{
    return PairRowBehaviour<TemplateVagtItemBehaviour>(view, plan_, resource);
}
