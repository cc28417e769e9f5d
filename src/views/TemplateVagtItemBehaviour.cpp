/*
 * Makes the row of one resource in a duty template: the constructor adds three menu commands and
 * then builds the picture. Later calls pass visitors to the method for this kind of row and give
 * access to the resource structure of the plan.
 */
#include "views/TemplateVagtItemBehaviour.h"

#include "core/DutyTemplatePlan.h"
#include "graphics/RowPictureBuilders.h"
#include "views/DeleteTemplateVagtAssignmentMenuCommand.h"
#include "views/DeleteTemplateVagtItemMenuCommand.h"
#include "views/PlanItemRepBehaviourVisitor.h"
#include "views/SelectTemplateVagtItemsMenuCommand.h"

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
    // Points into the plan's duty schema, so it is borrowed and lives no longer than that schema.
    return &plan_->GetDutySchema().GetStructure();
}
