#pragma once

#include "core/framework/ModelForward.h"
#include "graphics/Visitor.h"
#include "graphics/bars/AssignmentGraphic.h"

// The piece of a duty of the plan: named after the task type it serves.
class PlanVagtAssignmentGraphic : public AssignmentGraphic<Resource, Task, Time>
{
public:
    using AssignmentGraphic::AssignmentGraphic;
    int Accept(Visitor* visitor) override { return visitor->VisitPlanVagtAssignmentGraphic(this); }
    ColourValue GetColour() override;
    std::string GetLabel() const override;
};
