#pragma once

#include "graphics/RectangleGraphic.h"
#include "graphics/Visitor.h"

// The material flag in the flag row of a project activity bar.
class ProjectActivityMaterialFlagGraphic : public RectangleGraphic
{
public:
    int Accept(Visitor* visitor) override { return visitor->VisitProjectActivityMaterialFlagGraphic(this); }
};
