/*
 * Binds the generic plan item bar to tasks measured in time spans, with the requirement and
 * collapsed graphics it is built from.
 */
#pragma once

#include "core/ModelForward.h"
#include "graphics/PlanItemGraphic.h"
#include "graphics/TemplateActivityCollapsedGraphic.h"
#include "graphics/TemplateActivityRequirementGraphic.h"
#include "graphics/Visitor.h"

// The bar of an activity of a project template.
class TemplateActivityGraphic
    : public PlanItemGraphic<Task, Resource, TimeSpan, TemplateActivityRequirementGraphic,
                             TemplateActivityCollapsedGraphic>
{
public:
    using PlanItemGraphic::PlanItemGraphic;
    int Accept(Visitor* visitor) override { return visitor->VisitTemplateActivityGraphic(this); }
    // Uses the item's own colour; the covered pieces choose theirs separately.
    ColourValue GetColour() override { return GetItemColor(); }
};
