#pragma once

#include "graphics/Graphic.h"

class IPlanView;
template <class TimeT> class RelativeConstraint;

// The line of one relative constraint inside the view's constraint picture. It belongs to no row:
// its rectangle is in plan coordinates. Until the lines are routed, the rectangle is the one set.
template <class TimeT> class ConstraintGraphic : public Graphic
{
public:
    ConstraintGraphic(IPlanView* view, RelativeConstraint<TimeT>* constraint)
        : view_(view), constraint_(constraint)
    {
    }

    bool ContainsPoint(POINT) override { return false; }
    // A rubber band never selects a line.
    bool IntersectsRect(const RECT&) override { return false; }
    RECT GetRect() override { return rect_; }
    int GetItemKey() override { return 0; }

    void SetRect(const RECT& rect) { rect_ = rect; }
    RelativeConstraint<TimeT>* GetConstraint() const { return constraint_; }
    IPlanView* GetView() const { return view_; }

private:
    IPlanView* view_;                       // not owned
    RelativeConstraint<TimeT>* constraint_; // not owned
    RECT rect_{};
};
