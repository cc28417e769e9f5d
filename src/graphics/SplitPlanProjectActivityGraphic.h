#pragma once

#include "core/ModelForward.h"
#include "graphics/RectangleGraphic.h"
#include "graphics/Visitor.h"

// The child of a plan activity's bar through which the user picks where the activity is split.
class SplitPlanProjectActivityGraphic : public ObjectGraphic<ProjectActivity<Time>, RectangleGraphic>
{
public:
    using ObjectGraphic::ObjectGraphic;
    int Accept(Visitor* visitor) override { return visitor->VisitSplitPlanProjectActivityGraphic(this); }
};
