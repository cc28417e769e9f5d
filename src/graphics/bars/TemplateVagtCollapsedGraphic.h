#pragma once

#include "core/framework/ModelForward.h"
#include "graphics/Visitor.h"
#include "graphics/bars/PlanItemCollapsedGraphic.h"

// The summary bar of a duty of a duty template in a collapsed row.
class TemplateVagtCollapsedGraphic : public PlanItemCollapsedGraphic<Resource, Task, TimeSpan>
{
public:
    using PlanItemCollapsedGraphic::PlanItemCollapsedGraphic;
    int Accept(Visitor* visitor) override { return visitor->VisitTemplateVagtCollapsedGraphic(this); }
};
