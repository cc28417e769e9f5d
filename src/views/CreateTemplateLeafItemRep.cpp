/*
 * Makes the row items for the tasks of a template. The caller picks leaf or root, which decides
 * the behaviour class; the rest of the pairing is the same for both.
 */
#include "views/CreateTemplateLeafItemRep.h"

#include "core/TemplatePlan.h"
#include "views/PairRowBehaviour.h"
#include "views/TemplateLeafActivityItemBehaviour.h"
#include "views/TemplateRootActivityItemBehaviour.h"

PlanItemRep* CreateTemplateLeafItemRep::CreateLeaf(IPlanView* view, Task* task)
{
    return PairRowBehaviour<TemplateLeafActivityItemBehaviour>(view, plan_, task);
}

PlanItemRep* CreateTemplateLeafItemRep::CreateRoot(IPlanView* view, Task* task)
{
    return PairRowBehaviour<TemplateRootActivityItemBehaviour>(view, plan_, task);
}
