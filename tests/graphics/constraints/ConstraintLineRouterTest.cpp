#include "graphics/constraints/ConstraintLineRouter.h"
#include "graphics/constraints/PlanConstraintGraphic.h"
#include "platform/mfc/CDC.h"
#include "platform/win/gdi/GdiConstants.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace
{
using Point = std::pair<long, long>;
using Points = std::vector<Point>;

// A context where 6 device pixels are 60 logical units across: one step of the lanes.
class StepContext
{
public:
    StepContext()
    {
        dc.CreateCompatibleDC(nullptr);
        dc.SetMapMode(MM_ANISOTROPIC);
        dc.SetWindowExt(10, 10);
        dc.SetViewportExt(1, 1);
    }
    ~StepContext() { dc.DeleteDC(); }
    CDC dc;
};

const RECT Predecessor{1000, 540, 2000, 575};

// Routes lines from the predecessor to the successors, filed in the order given, and answers the
// points of each.
std::vector<Points> Route(const std::vector<RECT>& successors)
{
    std::vector<std::unique_ptr<PlanConstraintGraphic>> lines;
    ConstraintLineRouter router(Predecessor);
    for (const RECT& target : successors) {
        lines.push_back(std::make_unique<PlanConstraintGraphic>(nullptr, nullptr));
        lines.back()->GetPoints() = {{-1, -1}};
        router.AddLine(lines.back().get(), target);
    }
    StepContext context;
    router.Route(context.dc);
    std::vector<Points> points;
    for (auto& line : lines) {
        points.emplace_back();
        for (const POINT& p : line->GetPoints())
            points.back().emplace_back(p.x, p.y);
    }
    return points;
}

// Step 60 and half a bar height of 17; the successor's quadrant picks the shape.
TEST(ConstraintLineRouterTest, OneSuccessorInEachQuadrant)
{
    struct Case {
        const char* name;
        RECT successor;
        Points points;
    };
    const Case cases[] = {
        {"above, not to the right",
         {500, 240, 900, 275},
         {{1940, 540}, {1940, 523}, {380, 523}, {380, 257}, {500, 257}}},
        {"above and to the right",
         {2500, 340, 3000, 375},
         {{2000, 557}, {2060, 557}, {2060, 357}, {2500, 357}}},
        {"own row, after the end",
         {2500, 540, 3000, 575},
         {{2000, 557}, {2060, 557}, {2060, 557}, {2500, 557}}},
        {"own row, before the end",
         {1500, 540, 2500, 575},
         {{1940, 575}, {1940, 592}, {1380, 592}, {1380, 557}, {1500, 557}}},
        {"below, not to the right",
         {200, 740, 900, 775},
         {{1940, 575}, {1940, 592}, {80, 592}, {80, 757}, {200, 757}}},
        {"below and to the right",
         {2500, 740, 3000, 775},
         {{2000, 557}, {2060, 557}, {2060, 757}, {2500, 757}}},
        // Being to the right is strict.
        {"above, starting at the end",
         {2000, 240, 2500, 275},
         {{1940, 540}, {1940, 523}, {1880, 523}, {1880, 257}, {2000, 257}}},
        {"own row, starting at the end",
         {2000, 540, 2500, 575},
         {{1940, 575}, {1940, 592}, {1880, 592}, {1880, 557}, {2000, 557}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Route({c.successor}), std::vector<Points>{c.points}) << c.name;
}

// The nearer row above is routed first, on the higher lane; the farther one starts a step further
// left, runs on the lower lane and turns at least 2 steps left of the line before it.
TEST(ConstraintLineRouterTest, GroupsAboveGetTheirOwnLanes)
{
    const std::vector<Points> points = Route({{500, 240, 900, 275}, {800, 440, 1200, 475}});
    EXPECT_EQ(points[1], (Points{{1940, 540}, {1940, 506}, {680, 506}, {680, 457}, {800, 457}}));
    EXPECT_EQ(points[0], (Points{{1880, 540}, {1880, 523}, {380, 523}, {380, 257}, {500, 257}}));

    // A successor far to the left of the nearer one keeps its own turn.
    const std::vector<Points> far = Route({{100, 240, 300, 275}, {800, 440, 1200, 475}});
    EXPECT_EQ(far[0][2], (Point{-20, 523}));
}

// Below, the nearer row is routed first on the lower lane, the predecessor's own row last and
// nearest the bar; in its own row a line always turns 2 steps before its successor.
TEST(ConstraintLineRouterTest, GroupsBelowGetTheirOwnLanes)
{
    const std::vector<Points> points =
        Route({{1500, 540, 2500, 575}, {900, 840, 1400, 875}, {700, 740, 1200, 775}});
    EXPECT_EQ(points[2], (Points{{1940, 575}, {1940, 626}, {580, 626}, {580, 757}, {700, 757}}));
    EXPECT_EQ(points[1], (Points{{1880, 575}, {1880, 609}, {460, 609}, {460, 857}, {900, 857}}));
    EXPECT_EQ(points[0], (Points{{1820, 575}, {1820, 592}, {1380, 592}, {1380, 557}, {1500, 557}}));
}

// To the right, each group's vertical lies a step further out: above-right from the farthest row,
// right from the farthest row below.
TEST(ConstraintLineRouterTest, GroupsToTheRightGetTheirOwnVerticals)
{
    const std::vector<Points> points = Route(
        {{2500, 340, 3000, 375}, {2600, 140, 3000, 175}, {2500, 540, 3000, 575}, {2700, 840, 3000, 875}});
    EXPECT_EQ(points[1][1].first, 2060);
    EXPECT_EQ(points[0][1].first, 2120);
    EXPECT_EQ(points[3][1].first, 2060);
    EXPECT_EQ(points[2][1].first, 2120);
    EXPECT_EQ(points[2].back(), (Point{2500, 557}));
}

// Two successors in one quadrant and row with the same left edge both get their route; neither
// keeps the points of an earlier drawing.
TEST(ConstraintLineRouterTest, SuccessorsStartingAtTheSamePlaceAreBothRouted)
{
    const std::vector<Points> above = Route({{500, 240, 900, 275}, {500, 240, 700, 275}});
    EXPECT_EQ(above[1], (Points{{1940, 540}, {1940, 523}, {380, 523}, {380, 257}, {500, 257}}));
    EXPECT_EQ(above[0], above[1]);
    const std::vector<Points> right = Route({{2500, 540, 3000, 575}, {2500, 540, 2800, 575}});
    EXPECT_EQ(right[0], right[1]);
    EXPECT_EQ(right[0].size(), 4u);
}
} // namespace
