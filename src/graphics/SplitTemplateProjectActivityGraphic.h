#pragma once

#include "graphics/SplitProjectActivityGraphic.h"
#include "graphics/Visitor.h"

// The split marker of a template activity's bar.
class SplitTemplateProjectActivityGraphic : public SplitProjectActivityGraphic<TimeSpan>
{
public:
    using SplitProjectActivityGraphic::SplitProjectActivityGraphic;
    int Accept(Visitor* visitor) override { return visitor->VisitSplitTemplateProjectActivityGraphic(this); }
};
