#pragma once

#include "graphics/Decorator.h"

class IPlanView;

// A row's entry in the view's picture: wraps the row picture, so visitors meet the row picture.
class PlanItemPicture : public Decorator
{
public:
    // Appends itself to the view's picture, which owns it from then on.
    PlanItemPicture(Graphic* rowPicture, IPlanView* view);

    IPlanView* GetView() const { return view_; }
    // The row picture's answer from what it has just laid out.
    Graphic* FindLocatedAt(CDC& dc, POINT point) override
    {
        Graphic* inner = GetInner();
        return inner ? inner->FindLocatedAt(dc, point) : nullptr;
    }

private:
    IPlanView* view_; // not owned
};
