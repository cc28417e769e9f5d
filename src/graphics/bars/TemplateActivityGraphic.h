/*
 * Binds the generic item bar to activities of a project template, whose times are spans, and fixes
 * its child bars and visitor method.
 */
#pragma once

#include "core/framework/ModelForward.h"
#include "graphics/Visitor.h"
#include "graphics/bars/PlanItemGraphic.h"
#include "graphics/bars/TemplateActivityCollapsedGraphic.h"
#include "graphics/bars/TemplateActivityRequirementGraphic.h"

// The bar of an activity of a project template.
class TemplateActivityGraphic
    : public PlanItemGraphic<Task, Resource, TimeSpan, TemplateActivityRequirementGraphic,
                             TemplateActivityCollapsedGraphic>
{
public:
    using PlanItemGraphic::PlanItemGraphic;
    int Accept(Visitor* visitor) override { return visitor->VisitTemplateActivityGraphic(this); }
    // The present item colour is returned, not the one handed to the base at construction.
    ColourValue GetColour() override { return GetItemColor(); }
};
