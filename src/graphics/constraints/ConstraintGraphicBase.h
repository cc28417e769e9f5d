#pragma once

#include "graphics/Graphic.h"

#include <vector>

class IPlanView;

// What the lines of both plan sides share: the polyline the router lays out, its drawing with an
// arrow head at the successor, and the hit test along it. The router writes the points in plan
// coordinates; drawing turns them into device coordinates in place, which the hit test expects.
class ConstraintGraphicBase : public Graphic
{
public:
    using Points = std::vector<POINT>;

    explicit ConstraintGraphicBase(IPlanView* view) : view_(view) {}

    // Within 2 device pixels of a segment of the last drawing.
    bool ContainsPoint(POINT client) override;
    // A rubber band never selects a line.
    bool IntersectsRect(const RECT&) override { return false; }
    int GetItemKey() override { return 0; }
    // Black while the constraint holds, red while it is violated.
    void DrawSelf(CDC& dc) override;

    Points& GetPoints() { return points_; }
    IPlanView* GetView() const { return view_; }
    virtual bool IsViolated() const = 0;

protected:
    // The rectangles of the two bars in plan coordinates; false when a bar is not in the view.
    virtual bool FindBarRects(Graphic* root, RECT& lhs, RECT& rhs) = 0;
    // The two bars united, 25 units lower and 12 device pixels wider on either side.
    RECT LineArea();

private:
    void DrawArrowHead(CDC& dc, COLORREF colour);

    IPlanView* view_; // not owned
    Points points_;
};
