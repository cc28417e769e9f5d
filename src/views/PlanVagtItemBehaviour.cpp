#include "views/PlanVagtItemBehaviour.h"

#include "core/ActualPlan.h"
#include "core/StructureVisitor.h"
#include "graphics/RowPictureBuilders.h"
#include "views/PlanItemRepBehaviourVisitor.h"

PlanVagtItemBehaviour::PlanVagtItemBehaviour(IPlanView* view, PlanItemRep* rep, ActualPlan* plan,
                                             Resource* resource)
    : PlanItemRepBehaviour(view, rep), plan_(plan), resource_(resource)
{
    BuildPlanVagtPicture(view, rep, plan_, resource_);
}

void PlanVagtItemBehaviour::Accept(PlanItemRepBehaviourVisitor& visitor)
{
    visitor.VisitPlanVagtItem(*this);
}

void PlanVagtItemBehaviour::VisitItem(StructureVisitor& visitor)
{
    visitor.VisitResource(*resource_);
}

void PlanVagtItemBehaviour::DrawHeader(const DRAWITEMSTRUCT&) {}
