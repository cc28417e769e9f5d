#include "interaction/bars/ResizeScenarioBase.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
constexpr int Start = ResizeScenarioBase::kStartEdge;
constexpr int End = ResizeScenarioBase::kEndEdge;
} // namespace

// The box names the dragged edge as a clock time of the day, the new length in hours that go on
// past a day, and the offset.
TEST(ResizeScenarioBaseTest, TheInfoTextShowsTheEdgeTheLengthAndTheOffset)
{
    struct Case {
        int edge, offset, startMinute, duration;
        const char* text;
    };
    for (const Case& c : std::vector<Case>{
             {Start, 60, 23 * 60 + 30, 120, "Begin: 00:30  Duration: 01:00  Moved: 1:00"},
             {End, -20, 22 * 60, 130, "End: 23:50  Duration: 01:50  Moved: -0:20"},
             {End, 15, 8 * 60, 8 * 60, "End: 16:15  Duration: 08:15  Moved: 0:15"},
             {Start, -90, 8 * 60, 60, "Begin: 06:30  Duration: 02:30  Moved: -1:30"},
             {End, 30, 0, 25 * 60, "End: 01:30  Duration: 25:30  Moved: 0:30"},
             {End, 0, 600, 5, "End: 10:05  Duration: 00:05  Moved: 0:00"},
         })
        EXPECT_EQ(c.text, ResizeScenarioBase::InfoText(c.edge, c.offset, c.startMinute, c.duration));
}

// Inside the bar the outline is one line at the new edge; outside it is a bracket from the old
// edge to the new one, open towards the bar.
TEST(ResizeScenarioBaseTest, TheOutlineIsALineInsideTheBarAndABracketOutside)
{
    const RECT bar{100, 41, 200, 72};
    struct Case {
        int edge;
        POINT current;
        std::vector<POINT> points;
    };
    const std::vector<Case> cases{
        {End, {150, 50}, {{150, 41}, {150, 72}}},
        {Start, {120, 50}, {{120, 41}, {120, 72}}},
        {End, {260, 50}, {{200, 41}, {260, 41}, {260, 72}, {200, 72}}},
        {Start, {40, 50}, {{100, 41}, {40, 41}, {40, 72}, {100, 72}}},
        {End, {200, 50}, {{200, 41}, {200, 41}, {200, 72}, {200, 72}}},
    };
    for (const Case& c : cases) {
        const std::vector<POINT> points = ResizeScenarioBase::OutlinePoints(c.edge, bar, c.current);
        ASSERT_EQ(c.points.size(), points.size()) << c.current.x;
        for (std::size_t i = 0; i < points.size(); ++i) {
            EXPECT_EQ(c.points[i].x, points[i].x) << c.current.x << " point " << i;
            EXPECT_EQ(c.points[i].y, points[i].y) << c.current.x << " point " << i;
        }
    }
}
