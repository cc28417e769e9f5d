#include "../PlanPaneFixture.h"
#include "../TestGraphics.h"

#include "app/settings/ProjectOptions.h"
#include "commands/activities/PlanProjectActivityChangedEvent.h"
#include "core/events/EventBus.h"
#include "core/events/ProjectPlanChangedEvent.h"
#include "core/projects/DecisionPoint.h"
#include "core/projects/FlagSpaceProvider.h"
#include "core/projects/Project.h"
#include "core/projects/ProjectActivity.h"
#include "core/projects/ProjectList.h"
#include "core/projects/RelativeConstraint.h"
#include "graphics/Decorator.h"
#include "graphics/flags/FlagVisitors.h"
#include "graphics/projects/PlanProjectGraphic.h"
#include "platform/win/gdi/Gdi.h"

#include <functional>
#include <memory>
#include <sstream>

namespace
{
using namespace plan_pane;

constexpr COLORREF White = RGB(255, 255, 255);
constexpr COLORREF Black = RGB(0, 0, 0);
constexpr COLORREF Red = RGB(255, 0, 0);
constexpr COLORREF Yellow = RGB(255, 255, 0);

// A flag row over a fixed area, in a device context whose logical units are pixels.
class Area : public FlagSpaceProvider
{
public:
    explicit Area(RECT area) : area_(area) {}
    RECT& GetFlagArea(RECT& area) override
    {
        area = area_;
        return area;
    }

private:
    RECT area_;
};

// Another customer of the row at a key of its own, as the absolute-constraint marker is.
class Placeholder : public FlagSpaceCustomer
{
public:
    Placeholder(FlagSpaceProvider* provider, int key) : FlagSpaceCustomer(provider, key) {}
    int GetWidth() override { return 12; }
};

class Server : public DecisionPointServer<Time>
{
public:
    explicit Server(ProjectActivity<Time>* activity) : activity_(activity) {}
    int ShowsDecisionPoints() const override { return 0; }
    void ToggleDecisionPoints() override {}
    ProjectActivity<Time>* GetProjectActivity() const override { return activity_; }

private:
    ProjectActivity<Time>* activity_;
};

// Flags in a row 12 units high whose right end is at x = 100 and whose top is at y = 20: the one
// with the lowest key stands in [88, 100).
class FlagGeometryTest : public ::testing::Test
{
protected:
    FlagGeometryTest()
        : canvas(120, 40), area(RECT{40, 20, 100, 32}), projects(nullptr), project(nullptr, &projects),
          activity(&project)
    {
    }

    test_graphics::Canvas canvas;
    Area area;
    ProjectList<Time> projects;
    Project<Time> project;
    ProjectActivity<Time> activity;
};

TEST_F(FlagGeometryTest, AtTwelveUnitsTheShapesStandWhereTheirTwelfthsPutThem)
{
    PlanProjectActivityNoteFlagGraphic note(&area, &activity);
    note.Draw(canvas.dc);
    const LONG x0 = 88;
    const LONG y0 = 20;
    EXPECT_EQ(note.GetRect().left, x0 + 1);
    EXPECT_EQ(note.GetRect().right, x0 + 10);
    EXPECT_EQ(note.GetRect().top, y0 - 10);
    EXPECT_EQ(note.GetRect().bottom, y0 - 2);
    EXPECT_EQ(canvas.At(x0 + 5, y0 - 6), Yellow);
    EXPECT_EQ(canvas.At(x0 + 1, y0 - 6), Black) << "outlined";
    EXPECT_EQ(canvas.At(x0 + 9, y0 - 1), Black) << "the pole";
    EXPECT_EQ(canvas.At(x0 + 9, y0 + 1), White) << "the pole ends at the bar";

    // The pennant takes the place left of the note.
    PlanConstraintViolatedFlagGraphic pennant(&area, &activity);
    pennant.Draw(canvas.dc);
    const LONG p0 = x0 - 12;
    EXPECT_EQ(pennant.GetRect().left, p0 + 1) << "the tip";
    EXPECT_EQ(pennant.GetRect().right, p0 + 9);
    EXPECT_EQ(pennant.GetRect().top, y0 - 10);
    EXPECT_EQ(pennant.GetRect().bottom, y0 - 2);
    EXPECT_EQ(canvas.At(p0 + 6, y0 - 6), Red);
    EXPECT_EQ(canvas.At(p0 + 9, y0 - 1), Black) << "the pole";
    EXPECT_TRUE(pennant.ContainsPoint(POINT{p0 + 6, y0 - 6}));
    EXPECT_FALSE(pennant.ContainsPoint(POINT{p0 + 2, y0 - 9})) << "the empty corner misses";
    EXPECT_FALSE(pennant.IntersectsRect(RECT{0, 0, 120, 40}));
    EXPECT_TRUE(note.IntersectsRect(RECT{0, 0, 120, 40}));
    EXPECT_TRUE(note.ContainsPoint(POINT{x0 + 1, y0 - 10}));
    EXPECT_FALSE(note.ContainsPoint(POINT{x0 + 10, y0 - 6})) << "right edge exclusive";

    // A customer of key 1 pushes both one place to the left.
    Placeholder marker(&area, 1);
    Server server(&activity);
    PlanDecisionWarningFlagGraphic triangle(&area, &server);
    canvas.dc.FillSolidRect(0, 0, 120, 40, White);
    note.Draw(canvas.dc);
    pennant.Draw(canvas.dc);
    triangle.Draw(canvas.dc);
    EXPECT_EQ(note.GetRect().left, x0 - 12 + 1);
    EXPECT_EQ(pennant.GetRect().left, x0 - 24 + 1);
    const LONG t0 = x0 - 36;
    EXPECT_EQ(triangle.GetRect().left, t0 + 2);
    EXPECT_EQ(triangle.GetRect().top, y0 - 10);
    EXPECT_EQ(triangle.GetRect().right, t0 + 10);
    EXPECT_EQ(triangle.GetRect().bottom, y0 - 2);
    EXPECT_EQ(canvas.At(t0 + 6, y0 - 5), Yellow) << "no decision window has begun";
    EXPECT_EQ(canvas.At(t0 + 6, y0 - 1), Black) << "the stem";
    EXPECT_FALSE(triangle.ContainsPoint(POINT{t0 + 2, y0 - 9}));
    EXPECT_TRUE(triangle.ContainsPoint(POINT{t0 + 6, y0 - 5}));
}

// A project of one activity on the first task, drawn by a real view on tall rows; every option
// that would show a flag without a model condition is off.
class WarningFlagsTest : public PlanPaneTest
{
protected:
    static constexpr LONG RowHeight = 120;

    void SetUp() override
    {
        PlanPaneTest::SetUp();
        ProjectOptions& options = GetProjectOptions();
        saved[0] = options.GetAllocationWarning();
        saved[1] = options.GetNoteIndicator();
        saved[2] = options.GetRelativeConstraintWarning();
        saved[3] = options.GetLastActivityIndicator();
        options.SetAllocationWarning(0);
        options.SetLastActivityIndicator(0);
        project = new Project<Time>(&model.plan, &model.plan.projects);
        model.plan.projects.Append(project);
        project->ColorRef() = static_cast<int>(RGB(0, 160, 0));
        walls = Activity(1, 3);
        Show(false);
        pane->SetRowHeight(RowHeight);
        bar = new PlanProjectGraphic(walls);
        static_cast<Decorator*>(pane->reps[0]->GetPicture())->GetInner()->AddChild(bar);
        Draw();
    }
    void TearDown() override
    {
        ProjectOptions& options = GetProjectOptions();
        options.SetAllocationWarning(saved[0]);
        options.SetNoteIndicator(saved[1]);
        options.SetRelativeConstraintWarning(saved[2]);
        options.SetLastActivityIndicator(saved[3]);
        if (pane) pane->DetachPlan();
        PlanPaneTest::TearDown();
    }
    ProjectActivity<Time>* Activity(int from, int to)
    {
        auto* activity = new ProjectActivity<Time>(project);
        project->AddActivity(activity);
        for (int day = from; day < to; ++day)
            model.AddItem(0, Days(day, day + 1))->SetProjectActivity(activity);
        return activity;
    }
    void Draw()
    {
        pane->InvalidateRect(nullptr, TRUE);
        pane->UpdateWindow();
    }
    COLORREF Pixel(POINT p)
    {
        const HDC dc = GetDC(pane->m_hWnd);
        const COLORREF colour = GetPixel(dc, p.x, p.y);
        ReleaseDC(pane->m_hWnd, dc);
        return colour;
    }
    // A point in the flag's place at the right end of the bar, in twelfths of the bar's height
    // from the place's left edge and up from the bar's top edge.
    POINT InPlace(int across, int up)
    {
        const RECT r = bar->GetBarRect();
        const LONG h = r.bottom - r.top;
        return POINT{r.right - h + (across * h) / 12, r.top - (up * h) / 12};
    }

    int saved[4]{};
    Project<Time>* project = nullptr;
    ProjectActivity<Time>* walls = nullptr;
    PlanProjectGraphic* bar = nullptr;
};

// Each flag appears at the first paint after the event that tells of its condition, and goes at
// the first paint after the event that tells of its end; the event alone changes nothing drawn.
TEST_F(WarningFlagsTest, EachFlagFollowsItsConditionAtTheNextPaintAfterItsEvent)
{
    ProjectActivity<Time>* roof = nullptr;
    RelativeConstraint<Time>* constraint = nullptr;
    const int daysSinceStart = DaysBetween(Time::Now(), Day(1));
    const auto offsets = [](int earliest, int latest) {
        return Range<::Day<TimeSpan>>(::Day<TimeSpan>(TimeSpan(earliest, 0, 0, 0)),
                                      ::Day<TimeSpan>(TimeSpan(latest, 0, 0, 0)));
    };
    struct Case {
        const char* name;
        std::function<void()> begin;
        std::function<void()> end;
        std::function<bool(Graphic*)> has;
        POINT sample;
        COLORREF colour;
    };
    const Case cases[] = {
        {"note", [&] { walls->NotesRef().SetText("Call the architect"); },
         [&] { walls->NotesRef().SetText(""); }, &HasNoteFlag, InPlace(6, 6), Yellow},
        {"fixed", [&] { walls->FixedRef() = 1; }, [&] { walls->FixedRef() = 0; }, &HasFixedFlag,
         InPlace(5, 8), Black},
        {"constraint violated",
         [&] {
             roof = Activity(6, 8);
             constraint = new RelativeConstraint<Time>(0, walls, roof, 0, 0);
             project->AddRelativeConstraint(constraint);
         },
         [&] { (void)project->RemoveRelativeConstraint(constraint); }, &HasConstraintViolatedFlag,
         InPlace(6, 6), Red},
        {"decision passed",
         [&] { walls->DecisionPointsRef().Append(new DecisionPoint<Time>(0, walls, offsets(3, 1))); },
         [&] { walls->DecisionPointsRef().DeleteAll(); }, &HasDecisionWarningFlag, InPlace(6, 4), Red},
        {"decision open",
         [&] {
             walls->DecisionPointsRef().Append(
                 new DecisionPoint<Time>(0, walls, offsets(-daysSinceStart + 2, -daysSinceStart - 5)));
         },
         [&] { walls->DecisionPointsRef().DeleteAll(); }, &HasDecisionWarningFlag, InPlace(6, 4), Yellow},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(Pixel(c.sample), c.colour);
        c.begin();
        PublishEvent(new PlanProjectActivityChangedEvent(walls));
        EXPECT_FALSE(c.has(bar)) << "not before the paint";
        Draw();
        EXPECT_TRUE(c.has(bar));
        EXPECT_EQ(Pixel(c.sample), c.colour);
        c.end();
        PublishEvent(new PlanProjectActivityChangedEvent(walls));
        EXPECT_TRUE(c.has(bar));
        Draw();
        EXPECT_FALSE(c.has(bar));
        EXPECT_NE(Pixel(c.sample), c.colour);
    }
}
} // namespace

namespace
{
TEST(ColourLightnessTest, IsTheMeanOfTheSmallestAndLargestPart)
{
    EXPECT_EQ(ColourLightness(RGB(0, 0, 0)), 0);
    EXPECT_EQ(ColourLightness(RGB(255, 255, 255)), 255);
    EXPECT_EQ(ColourLightness(RGB(0, 160, 0)), 80);
    EXPECT_EQ(ColourLightness(RGB(0, 0, 255)), 127);
    EXPECT_EQ(ColourLightness(RGB(1, 200, 255)), 128);
}

// With the setting on, the initials of the activity's assignees are written inside the bar: in
// white on a dark project colour, in black on a light one (128 counts as light).
TEST_F(WarningFlagsTest, TheAssigneeLabelIsWhiteOnDarkAndBlackOnLightColours)
{
    auto* item = walls->PlanItemsRef().begin()->second;
    model.Staff(item, 0, 0, item->GetPeriod());
    std::ostringstream initials;
    bar->WriteAssigneeInitials(initials);
    EXPECT_EQ(initials.str(), " EA");
    const RECT r = bar->GetBarRect();
    // Pixels of the bar's inside much lighter, or much darker, than the bar's colour.
    const auto count = [&](COLORREF bar, int sign) {
        int n = 0;
        for (LONG x = r.left + 2; x < r.right - 2; ++x)
            for (LONG y = r.top + 2; y < r.bottom - 2; ++y)
                n += sign * (ColourLightness(Pixel(POINT{x, y})) - ColourLightness(bar)) > 60;
        return n;
    };
    EXPECT_EQ(count(RGB(0, 160, 0), 1), 0) << "no label while the setting is off";
    GetProjectOptions().SetShowAssignments(1);
    struct Case {
        COLORREF project;
        int sign;
    };
    for (const Case& c : {Case{RGB(0, 160, 0), 1}, Case{RGB(1, 200, 255), -1}}) {
        project->ColorRef() = static_cast<int>(c.project);
        Draw();
        EXPECT_GT(count(c.project, c.sign), 5);
        EXPECT_EQ(count(c.project, -c.sign), 0);
    }
    GetProjectOptions().SetShowAssignments(0);
}
} // namespace
