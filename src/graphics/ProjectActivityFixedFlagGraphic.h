#pragma once

#include "graphics/RectangleGraphic.h"
#include "graphics/Visitor.h"

// The fixed flag in the flag row of a project activity bar.
class ProjectActivityFixedFlagGraphic : public RectangleGraphic
{
public:
    int Accept(Visitor* visitor) override { return visitor->VisitProjectActivityFixedFlagGraphic(this); }
};
