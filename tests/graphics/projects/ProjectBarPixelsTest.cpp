#include "../PlanPaneFixture.h"

#include "app/settings/ProjectOptions.h"
#include "commands/activities/ProjectActivityAbe.h"
#include "core/projects/Project.h"
#include "core/projects/ProjectActivity.h"
#include "core/projects/ProjectList.h"
#include "core/projects/RelativeConstraint.h"
#include "core/time/Day.h"
#include "graphics/Decorator.h"
#include "graphics/projects/PlanProjectAbeGraphic.h"
#include "graphics/projects/PlanProjectGraphic.h"
#include "platform/win/gdi/Gdi.h"

#include <memory>

namespace
{
using namespace plan_pane;

constexpr COLORREF ProjectColour = RGB(0, 160, 0);
constexpr COLORREF White = RGB(255, 255, 255);
// Tall enough for the caption's type, which is 6 hundredths of the row.
constexpr LONG RowHeight = 120;

// Project bars drawn by a real view on tall rows: a project of two constrained
// activities on the first task, the second its last activity.
class ProjectBarPixelsTest : public PlanPaneTest
{
protected:
    void SetUp() override
    {
        PlanPaneTest::SetUp();
        project = new Project<Time>(&model.plan, &model.plan.projects);
        model.plan.projects.Append(project);
        project->ColorRef() = static_cast<int>(ProjectColour);
        first = Activity("Walls", 1, 3);
        last = Activity("Roof", 5, 8);
        project->AddRelativeConstraint(new RelativeConstraint<Time>(0, first, last, 0, 0));
    }
    void TearDown() override
    {
        GetProjectOptions().SetLastActivityIndicator(1);
        if (pane) pane->DetachPlan();
        PlanPaneTest::TearDown();
    }
    ProjectActivity<Time>* Activity(const char* title, int from, int to)
    {
        auto* activity = new ProjectActivity<Time>(project);
        activity->TitleRef() = SimpleString(title);
        project->AddActivity(activity);
        for (int day = from; day < to; ++day)
            model.AddItem(0, Days(day, day + 1))->SetProjectActivity(activity);
        return activity;
    }
    // The bars go on the first row as the open plan's rows have them, and the view draws them.
    template <class Bar, class Shown> Bar* AddBar(Shown* shown)
    {
        auto* bar = new Bar(shown);
        static_cast<Decorator*>(pane->reps[0]->GetPicture())->GetInner()->AddChild(bar);
        return bar;
    }
    void Draw()
    {
        pane->InvalidateRect(nullptr, TRUE);
        pane->UpdateWindow();
    }
    COLORREF Pixel(LONG x, LONG y)
    {
        const HDC dc = GetDC(pane->m_hWnd);
        const COLORREF colour = GetPixel(dc, x, y);
        ReleaseDC(pane->m_hWnd, dc);
        return colour;
    }
    int Count(const RECT& area, COLORREF colour)
    {
        int n = 0;
        for (LONG x = area.left; x < area.right; ++x)
            for (LONG y = area.top; y < area.bottom; ++y)
                n += Pixel(x, y) == colour;
        return n;
    }
    // The top-left corner of the day's cell in the first row.
    POINT DayStart(int day) { return POINT{At(0, day, 0).x - DayWidth / 2, At(0, day, 0).y}; }
    // Where the last-activity triangle of the bar hangs, just under its bottom edge.
    POINT UnderRightEnd(const RECT& bar)
    {
        const LONG b = 5 * (bar.bottom - bar.top) / 7;
        return POINT{bar.right - b - 1, bar.bottom + 1};
    }
    void ShowBars()
    {
        Show(false);
        pane->SetRowHeight(RowHeight);
        firstBar = AddBar<PlanProjectGraphic>(first);
        lastBar = AddBar<PlanProjectGraphic>(last);
        Draw();
    }

    Project<Time>* project = nullptr;
    ProjectActivity<Time>* first = nullptr;
    ProjectActivity<Time>* last = nullptr;
    PlanProjectGraphic* firstBar = nullptr;
    PlanProjectGraphic* lastBar = nullptr;
};

// The bar spans its days one pixel in from either end in the project's colour, with its caption in
// black above it; only the project's last activity has the triangle under its right end.
TEST_F(ProjectBarPixelsTest, ABarShowsItsColourCaptionAndTheLastActivityTriangle)
{
    ShowBars();
    const RECT bar = firstBar->GetBarRect();
    const POINT dayStart = DayStart(1);
    EXPECT_EQ(bar.left, dayStart.x + 1);
    EXPECT_EQ(bar.right, dayStart.x + 2 * DayWidth - 1);
    EXPECT_NEAR(bar.top - dayStart.y, RowHeight * 40 / 100, 1);
    EXPECT_NEAR(bar.bottom - dayStart.y, RowHeight * 75 / 100, 1);
    const LONG middle = (bar.top + bar.bottom) / 2;
    EXPECT_EQ(Pixel(bar.left, middle), ProjectColour);
    EXPECT_EQ(Pixel(bar.right - 1, middle), ProjectColour);
    EXPECT_EQ(Pixel(bar.left - 1, middle), White);
    EXPECT_EQ(Pixel(bar.right, middle), White);
    const RECT caption{bar.left, dayStart.y + 1, bar.right, bar.top - 1};
    const int captionArea = static_cast<int>((caption.right - caption.left) * (caption.bottom - caption.top));
    EXPECT_GT(captionArea - Count(caption, White), 5) << "the caption is written above the bar";

    const POINT notLast = UnderRightEnd(bar);
    const POINT isLast = UnderRightEnd(lastBar->GetBarRect());
    EXPECT_EQ(Pixel(notLast.x, notLast.y), White);
    EXPECT_EQ(Pixel(isLast.x, isLast.y), ProjectColour);

    GetProjectOptions().SetLastActivityIndicator(0);
    Draw();
    EXPECT_EQ(Pixel(isLast.x, isLast.y), White) << "the setting turns the triangle off";
}

// An Abe's bar lies higher in the row, filled with diagonal yellow and black stripes three pixels
// wide, each pixel row one to the right of the one above.
TEST_F(ProjectBarPixelsTest, AnAbeBarIsStripedYellowAndBlack)
{
    ShowBars();
    ProjectActivityAbe<Time> abe(last, model.TaskRow(0));
    using Days = Range<::Day<Time>>;
    abe.SetRange(Days(::Day<Time>(Day(10)), ::Day<Time>(Day(13))));
    auto* bar = AddBar<PlanProjectAbeGraphic>(&abe);
    Draw();
    const RECT r = bar->GetBarRect();
    EXPECT_NEAR(r.top - DayStart(10).y, RowHeight * 10 / 100, 1);
    EXPECT_NEAR(r.bottom - DayStart(10).y, RowHeight * 35 / 100, 1);
    EXPECT_EQ(r.left, DayStart(10).x + 1);
    const RECT inside{r.left, r.top, r.right - 4, r.bottom - 1};
    const int area = static_cast<int>((inside.right - inside.left) * (inside.bottom - inside.top));
    const int yellow = Count(inside, RGB(255, 255, 0));
    EXPECT_GT(yellow, area / 3);
    EXPECT_EQ(yellow + Count(inside, RGB(0, 0, 0)), area) << "nothing but the two colours";
    for (LONG y = inside.top; y < inside.bottom; y += 3)
        for (LONG x = inside.left; x < inside.right; x += 5) {
            EXPECT_EQ(Pixel(x, y), Pixel(x + 1, y + 1)) << x << "," << y;
            EXPECT_NE(Pixel(x, y), Pixel(x + 3, y)) << x << "," << y;
        }
    bar->Delete();
}
} // namespace
