/*
 * Binds the generic plan item bar to resources measured in time spans; the activity bar swaps the
 * first two arguments, with tasks first.
 */
#pragma once

#include "core/ModelForward.h"
#include "graphics/PlanItemGraphic.h"
#include "graphics/TemplateVagtCollapsedGraphic.h"
#include "graphics/TemplateVagtRequirementGraphic.h"
#include "graphics/Visitor.h"

// The bar of a duty of a duty template.
class TemplateVagtGraphic : public PlanItemGraphic<Resource, Task, TimeSpan, TemplateVagtRequirementGraphic,
                                                   TemplateVagtCollapsedGraphic>
{
public:
    using PlanItemGraphic::PlanItemGraphic;
    int Accept(Visitor* visitor) override { return visitor->VisitTemplateVagtGraphic(this); }
    // The bar keeps the item's colour, whether or not its pieces are assigned.
    ColourValue GetColour() override { return GetItemColor(); }
};
