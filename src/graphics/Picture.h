#pragma once

#include "graphics/Graphic.h"
#include "graphics/Visitor.h"

// A container graphic that claims every point handed to it and has no area of its own.
class Picture : public Graphic
{
public:
    int Accept(Visitor* visitor) override { return visitor->VisitPicture(this); }
    bool ContainsPoint(POINT) override { return true; }
    bool IntersectsRect(const RECT&) override { return false; }
    RECT GetRect() override { return RECT{}; }
    int GetItemKey() override { return 0; }
};
