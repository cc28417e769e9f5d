#include "graphics/bars/OffsetFrame.h"

#include "../TestGraphics.h"

#include <gtest/gtest.h>

using test_graphics::Bar;
using test_graphics::Canvas;
using test_graphics::RedrawLog;
using test_graphics::Row;

namespace
{
CWnd* const someView = reinterpret_cast<CWnd*>(0x10);

bool Same(const RECT& a, const RECT& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}
} // namespace

TEST(OffsetFrameTest, TheFrameFollowsTheOffsetScaledToTheBarAndTheAreaCoversOldAndNew)
{
    struct Case {
        const char* what;
        RECT bar;
        TimeSpan step;
        std::vector<int> offsets;
        RECT frame; // after the last offset
        RECT area;  // the first bar position and every frame since
    };
    const Case cases[] = {
        {"no offset", {100, 0, 160, 100}, TimeSpan(0, 1, 0, 0), {0}, {100, 0, 160, 100}, {100, 0, 160, 100}},
        {"later", {100, 0, 160, 100}, TimeSpan(0, 1, 0, 0), {30}, {130, 0, 190, 100}, {100, 0, 190, 100}},
        {"earlier, then back",
         {100, 0, 160, 100},
         TimeSpan(0, 1, 0, 0),
         {-40, -10},
         {90, 0, 150, 100},
         {60, 0, 160, 100}},
        // a bar drawn half as long as its assignment moves half as far
        {"scaled", {100, 0, 160, 100}, TimeSpan(0, 2, 0, 0), {30}, {115, 0, 175, 100}, {100, 0, 175, 100}},
        // a piece without a whole minute of length takes the plain offset
        {"zero length", {100, 0, 100, 100}, TimeSpan(), {25}, {125, 0, 125, 100}, {100, 0, 125, 100}},
        {"sub-minute",
         {100, 0, 101, 100},
         TimeSpan::InitSeconds(30),
         {-20},
         {80, 0, 81, 100},
         {80, 0, 101, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Row row;
        auto* bar = new Bar(c.bar);
        row.AddChild(bar);
        RedrawLog log;
        auto frame = std::make_unique<OffsetFrame>(someView, bar, 7, c.step);
        for (int offset : c.offsets)
            frame->SetOffset(offset);
        EXPECT_TRUE(Same(frame->GetFrame(), c.frame));
        EXPECT_TRUE(Same(frame->GetRect(), c.area));
        ASSERT_EQ(log.graphics.size(), c.offsets.size());
        EXPECT_EQ(log.graphics.back(), std::make_pair(someView, static_cast<Graphic*>(frame.get())));
    }
}

TEST(OffsetFrameTest, DrawsADoubleRedFrameOverTheBarAndLeavesItWhenDestroyed)
{
    Row row;
    auto* bar = new Bar({20, 10, 80, 50});
    row.AddChild(bar);
    RedrawLog log;
    auto frame = std::make_unique<OffsetFrame>(someView, bar, 7, TimeSpan(0, 1, 0, 0));
    frame->SetOffset(30); // frame at [50, 110)
    Canvas canvas(140, 60);
    row.Draw(canvas.dc);

    const COLORREF red = RGB(255, 0, 0), blue = RGB(0, 0, 255), white = RGB(255, 255, 255);
    struct Pixel {
        int x, y;
        COLORREF colour;
    };
    const Pixel pixels[] = {
        {51, 30, red},    // outer left line, 1 unit in from the frame's edge
        {52, 30, red},    // inner left line
        {53, 30, blue},   // inside both: the bar shows through
        {50, 30, blue},   // the frame's own edge stays the bar's
        {60, 10, red},    // top line
        {60, 11, red},    // inner top line
        {108, 30, red},   // outer right line
        {100, 30, white}, // beyond the bar, inside the frame
        {30, 30, blue},   // the bar itself
    };
    for (const Pixel& p : pixels) {
        SCOPED_TRACE(testing::Message() << p.x << "," << p.y);
        EXPECT_EQ(canvas.At(p.x, p.y), p.colour);
    }
    // Once drawn, the area to redraw starts from what is on the screen.
    EXPECT_TRUE(Same(frame->GetRect(), frame->GetFrame()));

    frame.reset();
    ASSERT_EQ(row.GetChildren().size(), 1u);
    EXPECT_EQ(row.GetChildren().front(), bar);
    EXPECT_EQ(bar->GetParent(), &row);
    EXPECT_EQ(log.rows, (std::vector<std::pair<CWnd*, int>>{{someView, 7}}));
}
