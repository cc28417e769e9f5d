#pragma once

#include "core/ModelForward.h"
#include "graphics/RectangleGraphic.h"
#include "graphics/Visitor.h"

template <class TimeT> class AbsoluteConstraint;

// The flag of an absolute constraint in the flag row of its activity's bar.
class PlanAbsoluteConstraintGraphic : public ObjectGraphic<AbsoluteConstraint<Time>, RectangleGraphic>
{
public:
    using ObjectGraphic::ObjectGraphic;
    int Accept(Visitor* visitor) override { return visitor->VisitPlanAbsoluteConstraintGraphic(this); }
};
