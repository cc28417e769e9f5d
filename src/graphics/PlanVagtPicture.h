#pragma once

#include "core/ModelForward.h"
#include "graphics/PlanPicture.h"

// The picture of an employee row of the duty plan.
class PlanVagtPicture : public PlanPicture<Resource, Task, Time>
{
public:
    using PlanPicture::PlanPicture;
    int Accept(Visitor* visitor) override { return visitor->VisitPlanVagtPicture(this); }
};
