/*
 * Sets up an employee row of a duty template with its menu commands and picture. The commands, the
 * picture and the row all work on the same borrowed plan, which the structure lookup reads again
 * later.
 */
#include "views/rows/TemplateVagtItemBehaviour.h"

#include "core/plan/DutyTemplatePlan.h"
#include "graphics/pictures/RowPictureBuilders.h"
#include "views/menus/DeleteTemplateVagtAssignmentMenuCommand.h"
#include "views/menus/DeleteTemplateVagtItemMenuCommand.h"
#include "views/menus/SelectTemplateVagtItemsMenuCommand.h"
#include "views/rows/PlanItemRepBehaviourVisitor.h"

TemplateVagtItemBehaviour::TemplateVagtItemBehaviour(IPlanView* view, PlanItemRep* rep,
                                                     DutyTemplatePlan* plan, Resource* resource)
    : VagtItemBehaviour(view, rep, resource), plan_(plan)
{
    GetMenu().Add(new DeleteTemplateVagtAssignmentMenuCommand(plan, resource));
    GetMenu().Add(new DeleteTemplateVagtItemMenuCommand(plan, resource));
    GetMenu().Add(new SelectTemplateVagtItemsMenuCommand(view, rep));
    BuildTemplateVagtPicture(view, rep, plan, resource);
}

void TemplateVagtItemBehaviour::Accept(PlanItemRepBehaviourVisitor& visitor)
{
    visitor.VisitTemplateVagtItem(*this);
}

Structure<Resource>* TemplateVagtItemBehaviour::GetResourceStructure()
{
    // Points into the plan's duty schema, so the plan must still exist whenever the structure is
    // used.
    return &plan_->GetDutySchema().GetStructure();
}
