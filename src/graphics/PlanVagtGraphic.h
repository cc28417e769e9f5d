/*
 * Ties a duty, which it does not own, to a rectangle in its row and gives visitors a method of
 * their own for it.
 */
#pragma once

#include "core/ModelForward.h"
#include "graphics/RectangleGraphic.h"
#include "graphics/Visitor.h"

// The bar of a duty of the plan.
class PlanVagtGraphic : public ObjectGraphic<PlanItem<Resource, Task, Time>, RectangleGraphic>
{
public:
    using ObjectGraphic::ObjectGraphic;
    int Accept(Visitor* visitor) override { return visitor->VisitPlanVagtGraphic(this); }
    PlanItem<Resource, Task, Time>* GetItem() const { return GetObject(); }
};
