#pragma once

#include "core/framework/ModelForward.h"
#include "graphics/Visitor.h"
#include "graphics/bars/AssignmentGraphic.h"

// The piece of an activity requirement of the plan: named after the employee on duty for it.
class PlanActivityAssignmentGraphic : public AssignmentGraphic<Task, Resource, Time>
{
public:
    using AssignmentGraphic::AssignmentGraphic;
    int Accept(Visitor* visitor) override { return visitor->VisitPlanActivityAssignmentGraphic(this); }
    ColourValue GetColour() override;
    std::string GetLabel() const override;
};
