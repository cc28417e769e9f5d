#include "../MenuAnswer.h"
#include "../PlanPaneFixture.h"
#include "../TestGraphics.h"
#include "DialogScript.h"

#include "app/ProjectSelectedEvent.h"
#include "app/settings/ProjectOptions.h"
#include "controls/PopupMenuClient.h"
#include "core/events/EventBus.h"
#include "core/framework/CommandStack.h"
#include "core/framework/UndoRegistry.h"
#include "core/projects/ProgressImp.h"
#include "core/projects/ProgressManager.h"
#include "core/projects/Project.h"
#include "core/projects/ProjectActivity.h"
#include "core/projects/ProjectList.h"
#include "graphics/Decorator.h"
#include "graphics/activity-edits/EditProgressDialog.h"
#include "graphics/menus/ConfigurePopupMenu.h"
#include "graphics/menus/DoRunDefaultPopupMenuCmd.h"
#include "graphics/projects/PlanProjectActivityProgressGraphic.h"
#include "graphics/projects/PlanProjectGraphic.h"
#include "graphics/projects/ProgressIndicatorGraphic.h"
#include "platform/win/controls/ControlStyles.h"
#include "platform/win/gdi/Gdi.h"
#include "platform/win/gdi/GdiConstants.h"
#include "platform/win/gdi/SystemMetrics.h"

#include <functional>

namespace
{
using namespace plan_pane;

constexpr COLORREF Black = RGB(0, 0, 0);
constexpr COLORREF Yellow = RGB(255, 255, 0);

// Two projects of one activity each on the first task, days 1 to 3 and 5 to 8, drawn by a real
// view on tall rows, with no flags.
class ProgressDisplayTest : public PlanPaneTest
{
protected:
    static constexpr LONG RowHeight = 120;

    void SetUp() override
    {
        PlanPaneTest::SetUp();
        ProgressImp::Install();
        GetProgressManager().OnPlanOpened(nullptr);
        ProjectOptions& options = GetProjectOptions();
        allocation = options.GetAllocationWarning();
        options.SetAllocationWarning(0);
        house = NewProject();
        barn = NewProject();
        walls = Activity(house, 1, 3);
        shed = Activity(barn, 5, 8);
        Show(false);
        pane->SetRowHeight(RowHeight);
        wallsBar = AddBar(walls);
        shedBar = AddBar(shed);
        Draw();
    }
    void TearDown() override
    {
        GetProgressManager().OnPlanClosed();
        GetProjectOptions().SetAllocationWarning(allocation);
        if (pane) pane->DetachPlan();
        PlanPaneTest::TearDown();
    }
    Project<Time>* NewProject()
    {
        auto* project = new Project<Time>(&model.plan, &model.plan.projects);
        model.plan.projects.Append(project);
        project->ColorRef() = static_cast<int>(RGB(0, 160, 0));
        return project;
    }
    ProjectActivity<Time>* Activity(Project<Time>* project, int from, int to)
    {
        auto* activity = new ProjectActivity<Time>(project);
        project->AddActivity(activity);
        for (int day = from; day < to; ++day)
            model.AddItem(0, Days(day, day + 1))->SetProjectActivity(activity);
        return activity;
    }
    PlanProjectGraphic* AddBar(ProjectActivity<Time>* activity)
    {
        auto* bar = new PlanProjectGraphic(activity);
        static_cast<Decorator*>(pane->reps[0]->GetPicture())->GetInner()->AddChild(bar);
        return bar;
    }
    // Enters progress over the days, as the progress dialog does.
    void Enter(ProjectActivity<Time>* activity, int from, int to, int percent, int date)
    {
        ProgressRecord& entered = activity->ProgressRef().EnteredProgress();
        entered.from = Day(from);
        entered.to = Day(to);
        entered.percent = percent;
        entered.date = Day(date);
        activity->ProgressRef().Commit();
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
    // In the middle of the day's cell at the given hundredths of the row's height.
    POINT InRow(int day, int y) { return At(0, day, static_cast<int>(y * RowHeight / 100)); }

    int allocation = 0;
    Project<Time>* house = nullptr;
    Project<Time>* barn = nullptr;
    ProjectActivity<Time>* walls = nullptr;
    ProjectActivity<Time>* shed = nullptr;
    PlanProjectGraphic* wallsBar = nullptr;
    PlanProjectGraphic* shedBar = nullptr;
};

// The progress date set on a column shows the black progress bar and its balloon at the next
// paint; a second toggle on the same day takes them away at the next paint.
TEST_F(ProgressDisplayTest, TogglingTheProgressDateShowsAndHidesTheProgressAtTheNextPaint)
{
    Enter(walls, 1, 2, 50, 1);
    ASSERT_FALSE(HasProgressGraphic(wallsBar));
    GetProgressManager().SetProgressDate(Day(2));
    EXPECT_TRUE(GetProgressManager().IsProgressDate(Day(2)));
    EXPECT_FALSE(HasProgressGraphic(wallsBar)) << "not before the paint";
    Draw();
    ASSERT_TRUE(HasProgressGraphic(wallsBar));
    EXPECT_EQ(Pixel(InRow(1, 88)), Black) << "the progress bar under the activity's bar";
    EXPECT_NE(Pixel(InRow(2, 88)), Black) << "it ends with the progress";
    auto* progress = static_cast<PlanProjectActivityProgressGraphic*>(wallsBar->GetChildren().back());
    ASSERT_EQ(progress->GetChildren().size(), 1u) << "the balloon while below 100";
    // The balloon's pointer stands on the end of the progress date's day, at 80 of the row; an
    // entered progress has it in the tooltip colour.
    const LONG end = InRow(2, 0).x - DayWidth / 2;
    int filled = 0;
    for (LONG y = InRow(0, 0).y; y < InRow(0, 80).y; ++y)
        filled += Pixel(POINT{end, y}) == GetSysColor(COLOR_INFOBK);
    EXPECT_GT(filled, 3);
    EXPECT_FALSE(HasProgressGraphic(shedBar)) << "no progress of its own";

    GetProgressManager().SetProgressDate(Day(2));
    EXPECT_FALSE(GetProgressManager().IsProgressDate(Day(2)));
    EXPECT_TRUE(HasProgressGraphic(wallsBar));
    Draw();
    EXPECT_FALSE(HasProgressGraphic(wallsBar));
    EXPECT_NE(Pixel(InRow(1, 88)), Black);
}

// Selecting a project in the list while the display is restricted to it moves the progress to
// that project's bars; with the restriction on and no project chosen yet, every bar is asked
// again, so the other project's progress does not stay behind.
TEST_F(ProgressDisplayTest, TheRestrictionFollowsTheSelectedProject)
{
    Enter(walls, 1, 2, 50, 1);
    Enter(shed, 5, 6, 50, 5);
    GetProgressManager().SetProgressDate(Day(6));
    GetProgressManager().SetProjectRestriction(1, nullptr);
    Draw();
    EXPECT_TRUE(HasProgressGraphic(wallsBar));
    EXPECT_TRUE(HasProgressGraphic(shedBar)) << "no project chosen: as without the restriction";

    PublishEvent(new ProjectSelectedEvent(house));
    Draw();
    EXPECT_TRUE(HasProgressGraphic(wallsBar));
    EXPECT_FALSE(HasProgressGraphic(shedBar));

    PublishEvent(new ProjectSelectedEvent(barn));
    Draw();
    EXPECT_FALSE(HasProgressGraphic(wallsBar));
    EXPECT_TRUE(HasProgressGraphic(shedBar));

    GetProgressManager().SetProjectRestriction(0, nullptr);
    PublishEvent(new ProjectSelectedEvent(house));
    Draw();
    EXPECT_TRUE(HasProgressGraphic(wallsBar)) << "without the restriction the selection changes nothing";
    EXPECT_TRUE(HasProgressGraphic(shedBar));
    EXPECT_FALSE(GetProgressManager().HasRestrictingProject());
}

TEST_F(ProgressDisplayTest, ACompletedProgressShowsOnlyWhileItEndsAfterTheProgressDate)
{
    struct Case {
        const char* name;
        int percent;
        int to;
        int progressDay;
        bool shown;
        std::size_t balloons;
    };
    const Case cases[] = {
        {"under way", 40, 2, 1, true, 1},
        {"complete, ends on the date", 100, 2, 2, false, 0},
        {"complete, ends after the date", 100, 3, 1, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Enter(walls, 1, c.to, c.percent, 1);
        GetProgressManager().SetProgressDate(Day(c.progressDay));
        Draw();
        ASSERT_EQ(HasProgressGraphic(wallsBar), c.shown);
        if (c.shown) {
            EXPECT_EQ(wallsBar->GetChildren().back()->GetChildren().size(), c.balloons);
        }
        GetProgressManager().SetProgressDate(Day(c.progressDay));
        Draw();
        EXPECT_FALSE(HasProgressGraphic(wallsBar));
    }
}

// A progress of fixed values.
class Fixed : public IProgress
{
public:
    explicit Fixed(int percent) : percent_(percent) {}
    bool HasProgress() override { return true; }
    Time From() override { return Time(); }
    Time To() override { return Time::FromMinutes(1440); }
    int Percent() override { return percent_; }
    Time Date() override { return Time(); }
    const char* Text() override { return ""; }
    const ProgressRecord& ExpectedProgress(const Time&) override { return record_; }
    const ProgressRecord& ReportedProgress() override { return record_; }
    ProgressRecord& EnteredProgress() override { return record_; }
    void Commit() override {}

private:
    int percent_;
    ProgressRecord record_;
};

// The balloon is as wide as all of the percentage's text and eight units more, however many
// digits or a sign it has.
TEST(ProgressBalloonTest, TheBalloonHoldsEveryDigitOfThePercentage)
{
    // The pointer stands at the end of day 0, x = 1440.
    test_graphics::Canvas canvas(1600, 100);
    const auto width = [&](int percent) {
        Fixed progress(percent);
        ProgressIndicatorGraphic balloon(&progress);
        balloon.Draw(canvas.dc);
        return balloon.GetBalloon().right - balloon.GetBalloon().left;
    };
    EXPECT_GT(width(12345), width(1234));
    EXPECT_GT(width(-1234), width(1234));
    EXPECT_GT(width(7), 8);

    Fixed reported(30);
    ProgressIndicatorGraphic balloon(&reported);
    balloon.Draw(canvas.dc);
    const RECT b = balloon.GetBalloon();
    EXPECT_EQ((b.left + b.right) / 2, 1440);
    EXPECT_LT(b.bottom, 80) << "lifted above the progress bar by half its width";
    EXPECT_EQ(canvas.At(b.left + 2, (b.top + b.bottom) / 2), Yellow) << "reported progress";
    EXPECT_EQ(canvas.At(1440, 78), Yellow) << "the pointer reaches down to the progress bar";
    EXPECT_EQ(canvas.At(1440, 82), RGB(255, 255, 255));
}

// A balloon over a progress that is no plan activity's has nothing to edit: no entry, no default.
TEST(ProgressBalloonTest, AProgressOfNoPlanActivityOffersNoEntry)
{
    Fixed progress(40);
    ProgressIndicatorGraphic balloon(&progress);
    PopupMenuClient client(nullptr);
    ConfigurePopupMenu configure(&client);
    balloon.Accept(&configure);
    EXPECT_EQ(client.GetCount(), 0);
    DoRunDefaultPopupMenuCmd run;
    EXPECT_EQ(balloon.Accept(&run), 0);
    EXPECT_EQ(run.TakeCommand(), nullptr);
}
} // namespace

namespace
{
// Both progress markers offer "Progress..." alone, bold, and a double click runs it: the progress
// dialog opens on the activity's progress.
TEST_F(ProgressDisplayTest, TheProgressMarkersOpenTheProgressDialog)
{
    Enter(walls, 1, 2, 50, 1);
    GetProgressManager().SetProgressDate(Day(2));
    Draw();
    ASSERT_TRUE(HasProgressGraphic(wallsBar));
    // Each opening on the walls' progress, cancelled.
    const auto cancel = [](HWND dialog) { DialogScript::Click(dialog, IDCANCEL); };
    const std::string caption = std::string("Edit progress for ") + walls->ProgressRef().Text();
    DialogScript script({{caption, cancel}, {caption, cancel}, {caption, cancel}});
    {
        menu_answer::MenuAnswer answer("Progress...");
        Mouse(WM_RBUTTONDOWN, InRow(1, 88));
        Mouse(WM_RBUTTONUP, InRow(1, 88));
        RunPendingMessages();
        EXPECT_EQ(answer.shown, (std::vector<menu_answer::Shown>{{"Progress...", true}}));
    }
    Mouse(WM_LBUTTONDBLCLK, InRow(1, 88));
    RunPendingMessages();

    // The balloon, reached by the same visits; the marker chosen above is selected no more.
    ClearSelection();
    PlanProjectActivityProgressGraphic* bar = nullptr;
    for (Graphic* child : wallsBar->GetChildren())
        if (auto* found = dynamic_cast<PlanProjectActivityProgressGraphic*>(child)) bar = found;
    ASSERT_NE(bar, nullptr);
    Graphic* balloon = bar->GetChildren().front();
    PopupMenuClient client(nullptr);
    ConfigurePopupMenu configure(&client);
    EXPECT_EQ(balloon->Accept(&configure), 1);
    DoRunDefaultPopupMenuCmd run;
    EXPECT_EQ(balloon->Accept(&run), 1);
    run.TakeCommand()->Execute();
    EXPECT_TRUE(script.Finished()) << "three times the walls' progress";
    EXPECT_FALSE(GetUndoRegistry().CanUndo(model.Instance())) << "cancelled, so nothing recorded";
}
} // namespace
