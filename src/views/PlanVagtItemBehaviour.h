/*
 * Declares a row that ties one employee's resource to a plan, for visitors, structure visitors and
 * header drawing.
 */
#pragma once

#include "views/PlanItemRepBehaviour.h"

class ActualPlan;
class Resource;

// The row of one employee in a duty view.
class PlanVagtItemBehaviour : public PlanItemRepBehaviour
{
public:
    PlanVagtItemBehaviour(IPlanView* view, PlanItemRep* rep, ActualPlan* plan, Resource* resource);

    void Accept(PlanItemRepBehaviourVisitor& visitor) override;
    void VisitItem(StructureVisitor& visitor) override;
    void DrawHeader(const DRAWITEMSTRUCT& item) override;

    Resource* GetResource() const { return resource_; }

private:
    // Not owned: a raw pointer with no destructor declared to free it, as with resource_.
    ActualPlan* plan_;
    Resource* resource_;
};
