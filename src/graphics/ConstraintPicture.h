#pragma once

#include "graphics/Graphic.h"
#include "graphics/GridDecorator.h"

class IPlanView;

// The relative-constraint lines of a view in PERT mode: one child per line, spanning the whole
// grid rather than one row, so it is never selected. Until the lines are routed it draws nothing
// of its own.
class ConstraintPicture : public Graphic, public GridDecorator
{
public:
    // Registers with the list of the view picture's grid-wide graphics.
    ConstraintPicture(IPlanView* view, GridDecoratorList* list);

    int Accept(Visitor* visitor) override;
    bool ContainsPoint(POINT) override { return false; }
    bool IntersectsRect(const RECT&) override { return false; }
    // The lines' rectangles united, in plan coordinates.
    RECT GetRect() override;
    int GetItemKey() override { return 0; }

    IPlanView* GetView() const { return view_; }

private:
    IPlanView* view_; // not owned
};
