#pragma once

#include "core/ModelForward.h"
#include "graphics/RectangleGraphic.h"
#include "graphics/Visitor.h"

// The bar of an activity item of the plan.
class PlanActivityGraphic : public ObjectGraphic<PlanItem<Task, Resource, Time>, RectangleGraphic>
{
public:
    using ObjectGraphic::ObjectGraphic;
    int Accept(Visitor* visitor) override { return visitor->VisitPlanActivityGraphic(this); }
    PlanItem<Task, Resource, Time>* GetItem() const { return GetObject(); }
};
