#pragma once

#include "core/ModelForward.h"
#include "graphics/RectangleGraphic.h"
#include "graphics/Visitor.h"

template <class Row, class Other, class TimeT> class Assignment;

// The piece of a duty bar of the plan that one assignment covers.
class PlanVagtAssignmentGraphic : public ObjectGraphic<Assignment<Resource, Task, Time>, RectangleGraphic>
{
public:
    using ObjectGraphic::ObjectGraphic;
    int Accept(Visitor* visitor) override { return visitor->VisitPlanVagtAssignmentGraphic(this); }
    Assignment<Resource, Task, Time>* GetAssignment() const { return GetObject(); }
};
