/*
 * Draws a constraint line with its arrow head, hit-tests it and computes the area it may cover.
 * DrawSelf takes the points in plan coordinates and leaves them in device coordinates, which
 * ContainsPoint and DrawArrowHead read. The points must therefore be routed afresh before each
 * drawing, or they would be converted twice. LineArea works from the two bars and not from the
 * points, so it needs no routing.
 */
#include "graphics/constraints/ConstraintGraphicBase.h"

#include "platform/mfc/CBrush.h"
#include "platform/mfc/CDC.h"
#include "platform/mfc/CPen.h"
#include "platform/win/base/ColorRef.h"
#include "platform/win/base/Rect.h"
#include "platform/win/gdi/GdiConstants.h"
#include "views/drawing/DCSetup.h"
#include "views/drawing/MappedWindowDC.h"
#include "views/planview/IPlanView.h"

#include <algorithm>

bool ConstraintGraphicBase::ContainsPoint(POINT client)
{
    // Tests each segment's bounding box grown by 2: from (10,20) to (50,20), x 8 to 52 and y 18 to
    // 22 hit. Fewer than two points make no segment and no hit.
    for (std::size_t i = 1; i < points_.size(); ++i) {
        const POINT& a = points_[i - 1];
        const POINT& b = points_[i];
        // Both sides alike: 2 pixels above a level segment hit as 2 pixels below.
        const bool across = client.x >= std::min(a.x, b.x) - 2 && client.x <= std::max(a.x, b.x) + 2;
        const bool along = client.y >= std::min(a.y, b.y) - 2 && client.y <= std::max(a.y, b.y) + 2;
        if (across && along) return true;
    }
    return false;
}

void ConstraintGraphicBase::DrawSelf(CDC& dc)
{
    if (points_.empty()) return;
    const COLORREF colour = IsViolated() ? RGB(255, 0, 0) : RGB(0, 0, 0);
    CPen pen(PS_SOLID, 1, colour);
    CPen* oldPen = dc.SelectObject(&pen);
    dc.MoveTo(points_.front());
    for (std::size_t i = 1; i < points_.size(); ++i)
        dc.LineTo(points_[i]);
    // The old pen goes back before the local one is destroyed, since a pen must not be deleted
    // while selected.
    dc.SelectObject(oldPen);
    dc.LPtoDP(points_.data(), static_cast<int>(points_.size()));
    if (points_.size() >= 2) DrawArrowHead(dc, colour);
}

// The head points right on a horizontal last segment, whichever way it runs.
void ConstraintGraphicBase::DrawArrowHead(CDC& dc, COLORREF colour)
{
    const POINT tip = points_.back();
    const POINT before = points_[points_.size() - 2];
    // First and last corner stay at the tip; only the two base corners are moved.
    POINT head[4] = {tip, tip, tip, tip};
    if (before.y == tip.y) {
        head[1] = POINT{tip.x - 6, tip.y - 5};
        head[2] = POINT{tip.x - 6, tip.y + 4};
    } else {
        // Device y grows downward: a segment arriving from below puts the base 6 under the tip, so
        // the head points up.
        const LONG dy = before.y > tip.y ? 6 : -6;
        head[1] = POINT{tip.x - 5, tip.y + dy};
        head[2] = POINT{tip.x + 4, tip.y + dy};
    }
    dc.DPtoLP(head, 4);
    CBrush brush(colour);
    CPen pen(PS_SOLID, 2, colour);
    const int oldMode = dc.SetPolyFillMode(WINDING);
    CBrush* oldBrush = dc.SelectObject(&brush);
    CPen* oldPen = dc.SelectObject(&pen);
    dc.Polygon(head, 4);
    dc.SetPolyFillMode(oldMode);
    dc.SelectObject(oldBrush);
    dc.SelectObject(oldPen);
}

RECT ConstraintGraphicBase::LineArea()
{
    Graphic* picture = GetParent();
    // The bars lie outside the picture, so the search starts at its container; a picture without a
    // parent yields an empty area.
    Graphic* root = picture && picture->GetParent() ? picture->GetParentContainer() : nullptr;
    RECT lhs{}, rhs{};
    if (!root || !view_ || !FindBarRects(root, lhs, rhs)) return RECT{0, 0, 0, 0};
    RECT area{};
    UnionRect(&area, &lhs, &rhs);
    // Added in plan units before the conversion, while the 12 on either side is added in device
    // pixels after it.
    area.bottom += 25;
    MappedWindowDC dc(view_->CreateGridDCSetup(), view_->GetWindow2());
    dc->LPtoDP(&area);
    area.left -= 12;
    area.right += 12;
    dc->DPtoLP(&area);
    return area;
}
