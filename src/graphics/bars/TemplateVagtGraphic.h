#pragma once

#include "core/framework/ModelForward.h"
#include "graphics/Visitor.h"
#include "graphics/bars/PlanItemGraphic.h"
#include "graphics/bars/TemplateVagtCollapsedGraphic.h"
#include "graphics/bars/TemplateVagtRequirementGraphic.h"
#include "graphics/gestures/DragDropScenario.h"

// The bar of a duty of a duty template.
class TemplateVagtGraphic : public PlanItemGraphic<Resource, Task, TimeSpan, TemplateVagtRequirementGraphic,
                                                   TemplateVagtCollapsedGraphic>
{
public:
    using PlanItemGraphic::PlanItemGraphic;
    int Accept(Visitor* visitor) override { return visitor->VisitTemplateVagtGraphic(this); }
    ColourValue GetColour() override { return GetItemColor(); }
    // A duty leaves its template as a whole, to be stamped into a plan.
    Scenario* StartDrag(UINT, POINT, IPlanView* view, ScenarioActivated* toolTipPreventer) override
    {
        return new DragDropScenario<Resource, Task, TimeSpan>(view, toolTipPreventer, GetItem());
    }
};
