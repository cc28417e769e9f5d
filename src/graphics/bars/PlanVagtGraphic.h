#pragma once

#include "core/framework/ModelForward.h"
#include "graphics/Visitor.h"
#include "graphics/bars/PlanItemGraphic.h"
#include "graphics/bars/PlanVagtCollapsedGraphic.h"
#include "graphics/bars/PlanVagtRequirementGraphic.h"

// The bar of a duty of the plan.
class PlanVagtGraphic
    : public PlanItemGraphic<Resource, Task, Time, PlanVagtRequirementGraphic, PlanVagtCollapsedGraphic>
{
public:
    using PlanItemGraphic::PlanItemGraphic;
    int Accept(Visitor* visitor) override { return visitor->VisitPlanVagtGraphic(this); }
    // A duty on a day of the employee's registered vacancy shows in the vacancy colour.
    ColourValue GetColour() override
    {
        return GetItem()->HasVacancyConflict() ? GetVacanceColor() : GetItemColor();
    }
};
