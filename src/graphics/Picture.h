#pragma once

#include "graphics/Graphic.h"
#include "graphics/Visitor.h"
#include "graphics/pictures/RowMinutes.h"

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

// Draws a row picture when the visible part of the context is not empty: its graphics near what
// is painted (none through an empty clip), then the labels they queued.
void DrawRowPicture(CDC& dc, Graphic& picture);
// Records what DrawRowPicture would of the places of the picture and of the graphics it would
// draw through the context's clipping (all of them through an empty clip), drawing nothing.
void LocateRowPicture(CDC& dc, Graphic& picture);
// The graphic at the logical point among those LocateRowPicture through the same context has just
// laid out, from the last child to the first, else the picture itself: one it left out answers
// nothing, since it is not where it was last drawn.
Graphic* FindRowPictureAt(CDC& dc, Graphic& picture, POINT point);
// The device rectangle of the row's logical stretch [from, to) by 0..100.
RECT RowDeviceRect(CDC& dc, int from, int to);
