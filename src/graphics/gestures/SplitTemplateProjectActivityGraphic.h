#pragma once

#include "graphics/Visitor.h"
#include "graphics/gestures/SplitProjectActivityGraphic.h"

// The split marker of a template activity's bar.
class SplitTemplateProjectActivityGraphic : public SplitProjectActivityGraphic<TimeSpan>
{
public:
    using SplitProjectActivityGraphic::SplitProjectActivityGraphic;
    int Accept(Visitor* visitor) override { return visitor->VisitSplitTemplateProjectActivityGraphic(this); }
};
