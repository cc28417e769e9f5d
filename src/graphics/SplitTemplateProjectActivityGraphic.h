#pragma once

#include "core/ModelForward.h"
#include "graphics/RectangleGraphic.h"
#include "graphics/Visitor.h"

// The child of a template activity's bar through which the user picks where the activity is split.
class SplitTemplateProjectActivityGraphic : public ObjectGraphic<ProjectActivity<TimeSpan>, RectangleGraphic>
{
public:
    using ObjectGraphic::ObjectGraphic;
    int Accept(Visitor* visitor) override { return visitor->VisitSplitTemplateProjectActivityGraphic(this); }
};
