#pragma once

#include "core/framework/ModelForward.h"
#include "graphics/flags/WarningFlagGraphic.h"

template <class TimeT> class AbsoluteConstraint;

// The triangle of an absolute constraint, standing on its point on the upper edge of the bar at the
// first place of the flag row: green while the activity ends inside the window, red outside it.
template <class TimeT> class AbsoluteConstraintGraphic : public WarningFlagGraphic
{
public:
    static constexpr int Key = 1;

    AbsoluteConstraintGraphic(FlagSpaceProvider* provider, AbsoluteConstraint<TimeT>* constraint);

    AbsoluteConstraint<TimeT>* GetConstraint() const { return constraint_; }

    // (14 H) / 12 device units, H the height of the flag area.
    int GetWidth() override;
    // An empty strip above the bar at the activity's end.
    RECT GetRect() override;
    bool ContainsPoint(POINT point) override;
    // A rubber band never catches the marker.
    bool IntersectsRect(const RECT&) override { return false; }

    const POINT* GetTriangle() const { return triangle_; }

protected:
    void LayOut(CDC& dc, const Place& place) override;
    void Paint(CDC& dc) override;

private:
    AbsoluteConstraint<TimeT>* constraint_; // not owned
    POINT triangle_[4]{};
};

extern template class AbsoluteConstraintGraphic<Time>;
