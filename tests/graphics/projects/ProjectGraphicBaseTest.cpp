#include "graphics/projects/ProjectGraphicBase.h"

#include <gtest/gtest.h>

namespace
{
// A bar drawn at a given device rectangle; the zones only read that and CanDrag.
class Bar : public ProjectGraphicBase
{
public:
    Bar(RECT device, int canDrag) : canDrag_(canDrag) { SetBarRect(device); }
    int Accept(Visitor*) override { return 0; }
    int CanDrag() override { return canDrag_; }

private:
    int canDrag_;
};
} // namespace

TEST(ProjectGraphicBaseTest, CursorZonesFollowTheBarsWidthAndWhetherItMayMove)
{
    constexpr int None = 0, Drag = ProjectGraphicBase::DragCursor, Resize = ProjectGraphicBase::ResizeCursor,
                  Move = ProjectGraphicBase::MoveCursor;
    const struct {
        LONG width;
        int canDrag;
        POINT point;
        int cursor;
    } cases[] = {
        // A wide bar: 4-unit resize strips over the full height, upper half moves, lower half drags.
        {40, 1, {0, 0}, Resize},
        {40, 1, {3, 9}, Resize},
        {40, 1, {4, 0}, Move},
        {40, 1, {35, 4}, Move},
        {40, 1, {20, 5}, Drag},
        {40, 1, {36, 9}, Resize},
        {40, 1, {39, 5}, Resize},
        {40, 1, {40, 5}, None},
        {40, 1, {20, 10}, None},
        {40, 0, {20, 5}, None},
        {40, 0, {20, 4}, Move},
        // 12 units is the narrowest bar with resize and move zones.
        {12, 1, {5, 2}, Move},
        {12, 1, {0, 2}, Resize},
        // 11 units or less: the whole bar drags, when the activity may move.
        {11, 1, {0, 0}, Drag},
        {11, 1, {10, 9}, Drag},
        {11, 0, {5, 2}, None},
        {4, 1, {1, 1}, Drag},
        // Under 4 units: no zone at all.
        {3, 1, {1, 1}, None},
    };
    for (const auto& c : cases) {
        Bar bar(RECT{0, 0, c.width, 10}, c.canDrag);
        EXPECT_EQ(c.cursor, bar.GetCursorId(c.point))
            << "width " << c.width << " at " << c.point.x << "," << c.point.y << " canDrag " << c.canDrag;
        // A press outside every zone travels on to the container; the gestures are not built yet.
        EXPECT_EQ(nullptr, bar.OnButtonDown(0, c.point, nullptr, nullptr));
    }
    Bar neverDrawn(RECT{}, 1);
    EXPECT_EQ(None, neverDrawn.GetCursorId(POINT{0, 0}));
}
