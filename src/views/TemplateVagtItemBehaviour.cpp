#include "views/TemplateVagtItemBehaviour.h"

#include "core/DutyTemplatePlan.h"
#include "core/StructureVisitor.h"
#include "graphics/RowPictureBuilders.h"
#include "views/PlanItemRepBehaviourVisitor.h"

TemplateVagtItemBehaviour::TemplateVagtItemBehaviour(IPlanView* view, PlanItemRep* rep,
                                                     DutyTemplatePlan* plan, Resource* resource)
    : PlanItemRepBehaviour(view, rep), plan_(plan), resource_(resource)
{
    BuildTemplateVagtPicture(view, rep, plan_, resource_);
}

void TemplateVagtItemBehaviour::Accept(PlanItemRepBehaviourVisitor& visitor)
{
    visitor.VisitTemplateVagtItem(*this);
}

void TemplateVagtItemBehaviour::VisitItem(StructureVisitor& visitor)
{
    visitor.VisitResource(*resource_);
}

void TemplateVagtItemBehaviour::DrawHeader(const DRAWITEMSTRUCT&) {}
