#pragma once

#include "core/projects/FlagSpaceCustomer.h"
#include "graphics/Graphic.h"

#include "graphics/pictures/PolygonTools.h"

class CDC;

// A warning flag on the upper edge of a project bar: it takes a square place of the bar's height
// in the bar's flag row and rises above the bar's top edge. Its shape is laid out again at every
// drawing, in device units, and kept in the row's logical units for the hit tests.
class WarningFlagGraphic : public Graphic, public FlagSpaceCustomer
{
public:
    WarningFlagGraphic(FlagSpaceProvider* provider, int key);

    // The height of the provider's flag area.
    int GetWidth() override;
    int GetItemKey() override;
    RECT GetRect() override { return rect_; }
    // The rectangle, left and top inclusive.
    bool ContainsPoint(POINT point) override;
    bool IntersectsRect(const RECT& rect) override;
    void DrawSelf(CDC& dc) override;
    // Lays the shape out at its place on the provider's flag row.
    void LocateSelf(CDC& dc) override;

protected:
    // The flag's place in device units: its left edge, the bar's top edge and the place's size.
    struct Place {
        LONG x0;
        LONG y0;
        LONG h;
        // n twelfths of the place's size.
        LONG Twelfths(LONG n) const { return (n * h) / 12; }
    };
    // Computes the shape in device units and stores it in logical units.
    virtual void LayOut(CDC& dc, const Place& place) = 0;
    virtual void Paint(CDC& dc) = 0;

    // The body rectangle that the allocation, fixed and material flags share, in device units.
    static RECT BodyRect(const Place& place);
    // Whether the logical point lies in the closed polygon, filled with the winding rule.
    static bool PolygonContains(const POINT* points, int count, POINT point)
    {
        return ::PolygonContains(points, count, point);
    }
    void SetRect(const RECT& rect) { rect_ = rect; }
    // Converts device points and rectangles to logical ones in place.
    static void ToLogical(CDC& dc, POINT* points, int count);
    static void ToLogical(CDC& dc, RECT& rect);

    // The brush, pen and fill mode of a flag for as long as it lives.
    using Tools = PolygonTools;

private:
    RECT rect_{};
};
