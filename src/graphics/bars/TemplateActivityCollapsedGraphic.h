#pragma once

#include "core/framework/ModelForward.h"
#include "graphics/Visitor.h"
#include "graphics/bars/PlanItemCollapsedGraphic.h"

// The summary bar of an activity of a project template in a collapsed row.
class TemplateActivityCollapsedGraphic : public PlanItemCollapsedGraphic<Task, Resource, TimeSpan>
{
public:
    using PlanItemCollapsedGraphic::PlanItemCollapsedGraphic;
    int Accept(Visitor* visitor) override { return visitor->VisitTemplateActivityCollapsedGraphic(this); }
};
