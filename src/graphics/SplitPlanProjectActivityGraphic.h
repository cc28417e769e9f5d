#pragma once

#include "graphics/SplitProjectActivityGraphic.h"
#include "graphics/Visitor.h"

// The split marker of a plan activity's bar.
class SplitPlanProjectActivityGraphic : public SplitProjectActivityGraphic<Time>
{
public:
    using SplitProjectActivityGraphic::SplitProjectActivityGraphic;
    int Accept(Visitor* visitor) override { return visitor->VisitSplitPlanProjectActivityGraphic(this); }
};
