#pragma once

#include "graphics/Graphic.h"

// A graphic inside a row that covers one stretch of time: a filled rectangle of the row's logical
// space (x in minutes, y 0 to 100) that remembers where it was last drawn, so that its move and
// edge zones follow the screen. Which gestures a press starts is the subclasses' choice.
class RectangleGraphic : public Graphic
{
public:
    RectangleGraphic() = default;
    explicit RectangleGraphic(ColourValue colour) : colour_(colour) {}

    bool ContainsPoint(POINT point) override;
    bool IntersectsRect(const RECT& rect) override;
    RECT GetRect() override { return rect_; }
    ColourValue GetColour() override { return colour_; }
    int GetItemKey() override;
    // Fills the rectangle less 5 minutes at each end in GetColour; records the device rectangle.
    void DrawSelf(CDC& dc) override;
    // Records the device rectangle.
    void LocateSelf(CDC& dc) override;
    // Without Shift the drag cursor; with Shift the move or resize cursor by zone, when allowed.
    int GetCursorId(POINT point) override;
    Scenario* OnButtonDown(UINT flags, POINT point, IPlanView* view, ScenarioActivated* press) override;

    virtual bool CanResize() { return false; }
    virtual bool CanMove() { return false; }
    virtual Scenario* StartResize(UINT flags, POINT point, IPlanView* view, ScenarioActivated* press);
    virtual Scenario* StartMove(UINT flags, POINT point, IPlanView* view, ScenarioActivated* press);
    virtual Scenario* StartDrag(UINT flags, POINT point, IPlanView* view, ScenarioActivated* press);

    // The client point lies in the device rectangle less 4 units at each end; a bar narrower than
    // 12 units is all edge.
    bool InMoveZone(POINT point) const;
    // 3 when the client point lies in the 4-unit strip at the left side of the device rectangle
    // (the start edge), 1 for any other point (the end edge).
    int EdgeZoneAt(POINT point) const;

    void SetRect(const RECT& rect) { rect_ = rect; }
    const RECT& GetDeviceRect() const { return deviceRect_; }
    void SetColour(ColourValue colour) { colour_ = colour; }

protected:
    // Records the device rectangle and answers the logical one less 5 minutes at each end.
    RECT UpdateDeviceRect(CDC& dc);

private:
    RECT rect_{};
    RECT deviceRect_{};
    ColourValue colour_{};
};

// Fills the rectangle opaquely in the colour, keeping the context's background colour.
void FillBar(CDC& dc, const RECT& rect, ColourValue colour);
// Whether the rectangle has area.
inline bool HasArea(const RECT& r)
{
    return r.left < r.right && r.top < r.bottom;
}

// A rectangle graphic that shows one model object (not owned).
template <class Object, class Base = RectangleGraphic> class ObjectGraphic : public Base
{
public:
    explicit ObjectGraphic(Object* object) : object_(object) {}
    ObjectGraphic(Object* object, ColourValue colour) : Base(colour), object_(object) {}
    Object* GetObject() const { return object_; }

private:
    Object* object_;
};
