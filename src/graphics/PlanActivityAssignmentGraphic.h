#pragma once

#include "core/ModelForward.h"
#include "graphics/RectangleGraphic.h"
#include "graphics/Visitor.h"

template <class Row, class Other, class TimeT> class Assignment;

// The piece of an activity bar of the plan that one assignment covers.
class PlanActivityAssignmentGraphic : public ObjectGraphic<Assignment<Task, Resource, Time>, RectangleGraphic>
{
public:
    using ObjectGraphic::ObjectGraphic;
    int Accept(Visitor* visitor) override { return visitor->VisitPlanActivityAssignmentGraphic(this); }
    Assignment<Task, Resource, Time>* GetAssignment() const { return GetObject(); }
};
