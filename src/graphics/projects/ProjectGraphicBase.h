#pragma once

#include "graphics/pictures/RectangleGraphic.h"

// The base of the project-activity bars: the bar's device rectangle from its last drawing, the hit
// zones computed from it and the gestures a press in them starts.
class ProjectGraphicBase : public RectangleGraphic
{
public:
    static constexpr int DragCursor = 212;
    static constexpr int ResizeCursor = 213;
    static constexpr int MoveCursor = 211;

    virtual int CanDrag() = 0;
    // The gestures; a bar that starts none lets the press go on to its container.
    virtual Scenario* StartMove(UINT flags, POINT point, IPlanView* view, ScenarioActivated* press);
    virtual Scenario* StartResize(UINT flags, POINT point, IPlanView* view, ScenarioActivated* press);
    virtual Scenario* StartDrag(UINT flags, POINT point, IPlanView* view, ScenarioActivated* press);

    // Logical point in GetRect, left and top inclusive.
    bool ContainsPoint(POINT point) override;
    bool IntersectsRect(const RECT& rect) override;
    // Zones in client points, from the last drawing; a bar never drawn has none.
    int GetCursorId(POINT point) override;
    Scenario* OnButtonDown(UINT flags, POINT point, IPlanView* view, ScenarioActivated* press) override;
    // Records the bar's device rectangle, as drawing does.
    void LocateSelf(CDC& dc) override;

    bool InResizeZone(POINT point) const;
    bool InMoveZone(POINT point) const;
    bool InDragZone(POINT point);
    // The triangle under the bar's right end that marks a project's last activity.
    void DrawLastActivityMarker(CDC& dc, COLORREF colour) const;

    const RECT& GetBarRect() const { return barRect_; }
    void SetBarRect(const RECT& rect) { barRect_ = rect; }

protected:
    // GetRect in device units less one unit at either end; kept for the zones and answered in
    // logical units for filling.
    RECT StoreBarRect(CDC& dc);

private:
    RECT barRect_{};
};
