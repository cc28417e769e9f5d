#pragma once

#include "graphics/Graphic.h"
#include "graphics/pictures/GridDecorator.h"

class IPlanView;

// The relative-constraint lines of a view in PERT mode: one child per line, spanning the whole
// grid rather than one row. The picture itself is never hit or selected; it lays out and draws
// its lines over the rows, inside the cell area.
class ConstraintPicture : public Graphic, public GridDecorator
{
public:
    // Registers with the list of the view picture's grid-wide graphics.
    ConstraintPicture(IPlanView* view, GridDecoratorList* list);

    int Accept(Visitor* visitor) override;
    bool ContainsPoint(POINT) override { return false; }
    bool IntersectsRect(const RECT&) override { return false; }
    RECT GetRect() override { return RECT{0, 0, 0, 0}; }
    int GetItemKey() override { return 0; }

    // The line under the client point, or null.
    Graphic* FindGraphicAt(POINT client) override { return FindAt(client); }
    // Routes the lines afresh and draws them, clipped to the cell area.
    void DrawOverlay(const DRAWITEMSTRUCT& item) override;

    IPlanView* GetView() const { return view_; }

private:
    IPlanView* view_; // not owned
};
