#pragma once

#include "graphics/Visitor.h"
#include "graphics/gestures/SplitProjectActivityGraphic.h"

// The split marker of a plan activity's bar.
class SplitPlanProjectActivityGraphic : public SplitProjectActivityGraphic<Time>
{
public:
    using SplitProjectActivityGraphic::SplitProjectActivityGraphic;
    int Accept(Visitor* visitor) override { return visitor->VisitSplitPlanProjectActivityGraphic(this); }
};
