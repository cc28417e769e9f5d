/*
 * Builds the task rows of a project template by pairing each new row with a template behaviour;
 * leaf and root rows differ only in the behaviour type chosen.
 */
#include "views/rows/CreateTemplateLeafItemRep.h"

#include "core/plan/TemplatePlan.h"
#include "views/rows/PairRowBehaviour.h"
#include "views/rows/TemplateLeafActivityItemBehaviour.h"
#include "views/rows/TemplateRootActivityItemBehaviour.h"

PlanItemRep* CreateTemplateLeafItemRep::CreateLeaf(IPlanView* view, Task* task)
{
    return PairRowBehaviour<TemplateLeafActivityItemBehaviour>(view, plan_, task);
}

PlanItemRep* CreateTemplateLeafItemRep::CreateRoot(IPlanView* view, Task* task)
{
    return PairRowBehaviour<TemplateRootActivityItemBehaviour>(view, plan_, task);
}
