#include "TestGraphics.h"

#include "graphics/Picture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using test_graphics::Bar;
using test_graphics::Canvas;
using test_graphics::Row;

// A row of ten bars 20 pixels wide, one every 100 pixels.
class PictureTest : public ::testing::Test
{
protected:
    PictureTest()
    {
        for (LONG left = 0; left < 1000; left += 100) {
            auto* bar = new Bar(RECT{left, 2, left + 20, 18});
            row.AddChild(bar);
            bars.push_back(bar);
        }
    }
    std::vector<int> Draws() const
    {
        std::vector<int> draws;
        for (const Bar* bar : bars)
            draws.push_back(bar->draws);
        return draws;
    }

    Row row;
    std::vector<Bar*> bars;
};

// A paint draws the bars near what it paints; through an empty clip (a row that only touches the
// update region) it draws none, yet a layout for a hit test through it still places them all.
TEST_F(PictureTest, ARowDrawsTheBarsNearItsClipAndNoneThroughAnEmptyOne)
{
    struct Case {
        std::string name;
        RECT clip;
        std::vector<int> draws;
    };
    const std::vector<Case> cases{
        {"the first 150 pixels and the 64 beyond", RECT{0, 0, 150, 20}, {1, 1, 1, 0, 0, 0, 0, 0, 0, 0}},
        {"a strip in the middle", RECT{450, 0, 460, 20}, {0, 0, 0, 0, 1, 1, 0, 0, 0, 0}},
        {"an empty clip", RECT{0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (Bar* bar : bars)
            bar->draws = 0;
        Canvas canvas(1000, 20);
        canvas.dc.IntersectClipRect(c.clip);
        DrawRowPicture(canvas.dc, row);
        EXPECT_EQ(Draws(), c.draws);
    }

    Canvas canvas(1000, 20);
    canvas.dc.SetViewportOrg(POINT{0, 40});
    canvas.dc.IntersectClipRect(RECT{0, 0, 0, 0});
    LocateRowPicture(canvas.dc, row);
    for (const Bar* bar : bars) {
        const RECT& placed = bar->GetDeviceRect();
        EXPECT_EQ(placed.top, 42);
        EXPECT_EQ(placed.right - placed.left, 20);
    }
}
} // namespace
