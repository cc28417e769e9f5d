#include "../../core/Closure.h"
#include "../../core/plan/PlanInvariants.h"
#include "../../views/ActivityPaneFixture.h"
#include "../PlanPaneFixture.h"

#include "app/settings/Options.h"
#include "commands/activities/ProjectActivityAbe.h"
#include "core/projects/Project.h"
#include "core/projects/ProjectActivity.h"
#include "core/projects/ProjectList.h"
#include "core/projects/RelativeConstraint.h"
#include "core/time/Day.h"
#include "graphics/Decorator.h"
#include "graphics/projects/PlanProjectAbeGraphic.h"
#include "graphics/projects/PlanProjectGraphic.h"
#include "graphics/projects/TemplateProjectGraphic.h"
#include "interaction/bars/MoveProjectActivityScenario.h"
#include "interaction/bars/ResizeProjectActivityTimeScenario.h"
#include "interaction/project-drag/DraggingProjectActivitySet.h"
#include "platform/win/messages/Input.h"
#include "views/behaviours/TemplateActivityViewBehaviour.h"

#include <memory>
#include <string>
#include <vector>

namespace
{
using plan_pane::PlanPaneTest;

constexpr int kUnclipped = 1 << 30;

bool CursorFree()
{
    RECT clip{};
    GetClipCursor(&clip);
    return clip.left <= -kUnclipped && clip.right >= kUnclipped;
}

// Weekends off while a test runs.
struct Weekends {
    Weekends() : hasWeekEnd(GetOptions().GetHasWeekEnd()), profile(GetOptions().GetWeekProfile())
    {
        GetOptions().SetHasWeekEnd(1);
        GetOptions().SetWeekProfile(96);
    }
    ~Weekends()
    {
        GetOptions().SetHasWeekEnd(hasWeekEnd);
        GetOptions().SetWeekProfile(profile);
    }
    int hasWeekEnd;
    int profile;
};

template <class TimeT> std::vector<int> BarDays(const ProjectActivity<TimeT>* activity)
{
    std::vector<int> days;
    for (const auto& entry : activity->PlanItemsRef()) {
        if constexpr (std::is_same_v<TimeT, Time>)
            days.push_back(entry.first.Day() - 4);
        else
            days.push_back(entry.first.Days());
    }
    return days;
}

// Presses in the move zone of the bar, over the day the offset names, and drags by whole days.
class Drag
{
public:
    Drag(CWnd& window, const RECT& bar, int dayWidth, int pressOffset)
        : window_(window), dayWidth_(dayWidth), at_{bar.left - 1 + pressOffset * dayWidth + dayWidth / 2,
                                                    bar.top + (bar.bottom - bar.top) / 4}
    {
    }
    void Press(bool shift = false)
    {
        SimulateMouse(window_.m_hWnd, WM_LBUTTONDOWN, at_, shift);
        RunPendingMessages();
    }
    void ToDay(int days, bool shift = false) { By(days * dayWidth_, shift); }
    void By(int pixels, bool shift = false)
    {
        last_ = POINT{at_.x + pixels, at_.y};
        SimulateMouse(window_.m_hWnd, WM_MOUSEMOVE, last_, shift);
        RunPendingMessages();
    }
    void Release(bool shift = false, bool control = false)
    {
        SimulateMouse(window_.m_hWnd, WM_LBUTTONUP, last_, shift, control);
        RunPendingMessages();
    }
    void Key(int key, bool down)
    {
        SimulateKey(window_.m_hWnd, key, down);
        RunPendingMessages();
    }

private:
    CWnd& window_;
    int dayWidth_;
    POINT at_;
    POINT last_{};
};

// A plan of two weeks from Monday 4 March 2024: an Abe on the first task row, shown inside the
// project, and the project's activity on the second row that follows it with no gap.
class PlanActivityMoveTest : public PlanPaneTest
{
protected:
    using DayRange = Range<::Day<Time>>;

    void SetUp() override
    {
        PlanPaneTest::SetUp();
        project = new Project<Time>(&model.plan, &model.plan.projects);
        model.plan.projects.Append(project);
    }
    void TearDown() override
    {
        if (pane) pane->DetachPlan();
        PlanPaneTest::TearDown();
    }

    ::Day<Time> On(int day) const { return ::Day<Time>(Day(day)); }
    // The top-left corner of the day's cell in the first row.
    POINT DayStart(int day) { return POINT{At(0, day, 0).x - DayWidth / 2, At(0, day, 0).y}; }
    ProjectActivity<Time>* Activity(int row, std::initializer_list<int> days)
    {
        auto* activity = new ProjectActivity<Time>(project);
        project->AddActivity(activity);
        for (int day : days)
            model.AddItem(row, Days(day, day + 1))->SetProjectActivity(activity);
        return activity;
    }
    // The Abe stands in for an activity without plan items, on the first row.
    ProjectActivityAbe<Time>* Abe(int from, int to, int workingDays)
    {
        auto* shown = new ProjectActivity<Time>(project);
        project->AddActivity(shown);
        auto* abe = new ProjectActivityAbe<Time>(shown, model.TaskRow(0));
        abe->SetRange(DayRange(On(from), On(to)));
        abe->WorkingDays() = workingDays;
        abe->TakeOver();
        return abe;
    }
    // The bars as the open plan's rows hold them, drawn.
    template <class Bar, class Shown> Bar* AddBar(int row, Shown* shown)
    {
        auto* bar = new Bar(shown);
        static_cast<Decorator*>(pane->reps[std::size_t(row)]->GetPicture())->GetInner()->AddChild(bar);
        pane->InvalidateRect(nullptr, TRUE);
        pane->UpdateWindow();
        return bar;
    }
    void ShowAbe(ProjectActivityAbe<Time>* abe)
    {
        Show(false);
        pane->SetRowHeight(60);
        abeBar = AddBar<PlanProjectAbeGraphic>(0, abe);
    }
    Drag DragAbe(int pressOffset) { return Drag(*pane, abeBar->GetBarRect(), DayWidth, pressOffset); }
    MoveProjectActivityScenario<Time>* Gesture()
    {
        return dynamic_cast<MoveProjectActivityScenario<Time>*>(pane->GetScenarioHandler().GetScenario());
    }
    bool CanUndo() { return GetUndoRegistry().CanUndo(model.Instance()); }

    Weekends weekends;
    Project<Time>* project = nullptr;
    PlanProjectAbeGraphic* abeBar = nullptr;
};

// The worked example: an Abe over Monday to Friday with five working days, pressed on its Monday
// and dropped on Wednesday. Without SHIFT it covers Wednesday to the following Tuesday, with SHIFT
// Wednesday to Sunday; five days either way. Undo gives back both the days and the count.
TEST_F(PlanActivityMoveTest, AnAbeMovesByWorkingDaysOrByEveryDayWithShift)
{
    struct Case {
        bool shift;
        int to;
    };
    auto* abe = Abe(0, 5, 5);
    {
        // Moved only within the pressed day: nothing changes and no undo step is left.
        ShowAbe(abe);
        Drag drag = DragAbe(0);
        drag.Press();
        drag.By(9);
        ASSERT_NE(Gesture(), nullptr);
        drag.Release();
        EXPECT_EQ(abe->GetDayRange(), DayRange(On(0), On(5)));
        EXPECT_FALSE(CanUndo());
    }
    for (const Case c : {Case{false, 9}, Case{true, 7}}) {
        SCOPED_TRACE(c.shift);
        ShowAbe(abe);
        Drag drag = DragAbe(0);
        drag.Press(c.shift);
        drag.ToDay(2, c.shift);
        ASSERT_NE(Gesture(), nullptr);
        EXPECT_EQ(Gesture()->GetInfoBox().GetText(), "2");
        // On the pressed pixel line, from the Abe's first day, which is the plan's, to the last
        // pixel before the day as far after it as the Abe may go: the plan's last Friday ends
        // seven days after the Abe's end.
        RECT clip{};
        GetClipCursor(&clip);
        POINT first = DayStart(0);
        POINT end = DayStart(7);
        pane->ClientToScreen(&first);
        pane->ClientToScreen(&end);
        EXPECT_EQ(clip.left, first.x + 1);
        EXPECT_EQ(clip.right, end.x - 1);
        EXPECT_EQ(clip.bottom - clip.top, 1);
        drag.Release(c.shift);
        EXPECT_TRUE(CursorFree());
        EXPECT_EQ(GetCapture(), nullptr);
        EXPECT_EQ(abe->GetDayRange(), DayRange(On(2), On(c.to)));
        EXPECT_EQ(abe->GetDays(), 5);
        Undo();
        EXPECT_EQ(abe->GetDayRange(), DayRange(On(0), On(5)));
        EXPECT_EQ(abe->GetDays(), 5);
        EXPECT_FALSE(CanUndo());
        pane->DetachPlan();
        pane.reset();
    }
}

// The end of an Abe over Monday to Wednesday dragged to the end of Thursday: the resize places it
// through the dragged-project model, where its row, which holds other bars, does not refuse it;
// it then counts four working days, and one Undo gives back its days and its count.
TEST_F(PlanActivityMoveTest, AnAbesEndResizedOverItsRowCountsItsNewWorkingDays)
{
    auto* abe = Abe(0, 3, 3);
    // Thursday and Friday are another activity's, on the Abe's row.
    Activity(0, {3, 4});
    ShowAbe(abe);
    const RECT bar = abeBar->GetBarRect();
    const POINT press{bar.right - 2, (bar.top + bar.bottom) / 2};
    auto toCapture = [this](POINT point) {
        const HWND holder = GetCapture();
        if (!holder || holder == pane->m_hWnd) return point;
        ClientToScreen(pane->m_hWnd, &point);
        ScreenToClient(holder, &point);
        return point;
    };
    SimulateMouse(pane->m_hWnd, WM_LBUTTONDOWN, press);
    const POINT to{press.x + DayWidth, press.y};
    SimulateMouse(GetCapture() ? GetCapture() : pane->m_hWnd, WM_MOUSEMOVE, toCapture(to));
    RunPendingMessages();
    auto* resize = dynamic_cast<ResizeProjectActivityTimeScenario*>(pane->GetScenarioHandler().GetScenario());
    ASSERT_NE(resize, nullptr);
    ASSERT_NE(resize->GetDragSet(), nullptr);
    EXPECT_TRUE(resize->IsAccepted());
    SimulateMouse(GetCapture() ? GetCapture() : pane->m_hWnd, WM_LBUTTONUP, toCapture(to));
    RunPendingMessages();
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_EQ(abe->GetDayRange(), DayRange(On(0), On(4)));
    EXPECT_EQ(abe->GetDays(), 4);
    Undo();
    EXPECT_EQ(abe->GetDayRange(), DayRange(On(0), On(3)));
    EXPECT_EQ(abe->GetDays(), 3);
}

// With Monday 11 to Friday 15 special days the plan's last working day is Friday 8, nine days off
// before its end. An Abe over Monday to Wednesday (three working days) pressed on its Monday may
// reach no further than its end may go, up to the end of Friday 8: the mouse stops before
// Wednesday 6; moved to Tuesday it keeps its three days.
TEST_F(PlanActivityMoveTest, TheMoveLimitsEndAtThePlansLastWorkingDayBeforeALongClosure)
{
    const ScopedClosure closure(Range<Time>(Day(0), Day(14)), Day(7), Day(12));
    auto* abe = Abe(0, 3, 3);
    ShowAbe(abe);
    Drag drag = DragAbe(0);
    drag.Press();
    drag.ToDay(1);
    ASSERT_NE(Gesture(), nullptr);
    RECT clip{};
    GetClipCursor(&clip);
    POINT end = DayStart(2);
    pane->ClientToScreen(&end);
    EXPECT_EQ(clip.right, end.x - 1);
    drag.Release();
    EXPECT_EQ(abe->GetDayRange(), DayRange(On(1), On(4)));
    EXPECT_EQ(abe->GetDays(), 3);
    Undo();
    EXPECT_EQ(abe->GetDayRange(), DayRange(On(0), On(3)));
}

// An Abe dragged two working days later pushes the activity that starts on its end along: the
// follower starts as many days later, on to a working day, and keeps its three working days. One
// Undo puts both back. With TAB held at the start the follower stays and only the Abe moves.
TEST_F(PlanActivityMoveTest, AZeroGapFollowerIsPushedAlongUnlessTabIsHeld)
{
    struct Case {
        bool tab;
        std::vector<int> follower;
    };
    auto* abe = Abe(0, 2, 2);
    auto* follower = Activity(1, {2, 3, 4});
    project->AddRelativeConstraint(new RelativeConstraint<Time>(0, abe, follower, 0, 0));
    for (const Case& c : {Case{false, {4, 7, 8}}, Case{true, {2, 3, 4}}}) {
        SCOPED_TRACE(c.tab);
        ShowAbe(abe);
        AddBar<PlanProjectGraphic>(1, follower);
        Drag drag = DragAbe(0);
        if (c.tab) drag.Key(VK_TAB, true);
        drag.Press();
        drag.ToDay(2);
        ASSERT_NE(Gesture(), nullptr);
        EXPECT_EQ(Gesture()->GetSet()->FollowsLinks(), c.tab ? 0 : 1);
        EXPECT_EQ(Gesture()->GetSet()->ShownFrames().size(), 2u) << "a frame for each";
        EXPECT_TRUE(model.TaskRow(1)->IsEmpty()) << "the plan items are off the row during the drag";
        if (c.tab) drag.Key(VK_TAB, false);
        drag.Release();
        EXPECT_EQ(abe->GetDayRange(), DayRange(On(2), On(4)));
        EXPECT_EQ(BarDays(follower), c.follower);
        Undo();
        EXPECT_EQ(abe->GetDayRange(), DayRange(On(0), On(2)));
        EXPECT_EQ(BarDays(follower), (std::vector<int>{2, 3, 4}));
        EXPECT_FALSE(CanUndo()) << "one step";
        pane->DetachPlan();
        pane.reset();
    }
}

// The example of a SHIFT move: the Abe A over Monday to Wednesday, then B on Thursday,
// Friday and the next Monday, then C on that Tuesday, each following the one before with no gap,
// B and C on the second row. A moved one day later with SHIFT: the walk plans B from Friday over
// the weekend to Sunday and C on Monday. B's new days lie inside its old ones at both ends: it
// gives up its Thursday and, at the far end, its Monday, before C takes that Monday, and keeps
// its Friday. Four bars before and after, each on its row inside its activity's days; one Undo
// gives everything back.
TEST_F(PlanActivityMoveTest, AShiftMoveTakesOffEveryBarOutsideTheNewDaysBeforeTheSuccessorComes)
{
    auto* a = Abe(0, 3, 3);
    auto* b = Activity(1, {3, 4, 7});
    auto* c = Activity(1, {8});
    project->AddRelativeConstraint(new RelativeConstraint<Time>(0, a, b, 0, 0));
    project->AddRelativeConstraint(new RelativeConstraint<Time>(0, b, c, 0, 0));
    ShowAbe(a);
    AddBar<PlanProjectGraphic>(1, b);
    AddBar<PlanProjectGraphic>(1, c);
    Drag drag = DragAbe(0);
    drag.Press(true);
    drag.ToDay(1, true);
    ASSERT_NE(Gesture(), nullptr);
    drag.Release(true);
    EXPECT_EQ(a->GetDayRange(), DayRange(On(1), On(4)));
    EXPECT_EQ(BarDays(b), (std::vector<int>{4, 5, 6}));
    EXPECT_EQ(BarDays(c), (std::vector<int>{7}));
    EXPECT_EQ(model.TaskRow(1)->Count(), 4u);
    EXPECT_TRUE(PlanInvariants(model.plan));
    Undo();
    EXPECT_EQ(a->GetDayRange(), DayRange(On(0), On(3)));
    EXPECT_EQ(BarDays(b), (std::vector<int>{3, 4, 7}));
    EXPECT_EQ(BarDays(c), (std::vector<int>{8}));
    EXPECT_TRUE(PlanInvariants(model.plan));
    EXPECT_FALSE(CanUndo()) << "one step";
}

// The follower would land on another item of its row. The drop changes nothing and leaves no undo
// step; with CTRL held the Abe moves and the follower becomes an Abe at its new days. Escape
// commits nothing and gives the cursor back.
TEST_F(PlanActivityMoveTest, ABlockedFollowerStopsTheDropUnlessCtrlForcesItEscapeCancels)
{
    auto* abe = Abe(0, 2, 2);
    auto* follower = Activity(1, {2, 3, 4});
    model.AddItem(1, Days(7, 8));
    project->AddRelativeConstraint(new RelativeConstraint<Time>(0, abe, follower, 0, 0));
    enum class End { Release, Ctrl, Escape };
    for (const End end : {End::Release, End::Escape, End::Ctrl}) {
        SCOPED_TRACE(static_cast<int>(end));
        ShowAbe(abe);
        Drag drag = DragAbe(0);
        drag.Press();
        drag.ToDay(2);
        ASSERT_NE(Gesture(), nullptr);
        EXPECT_EQ(Gesture()->IsAllowed(), 0);
        EXPECT_EQ(Gesture()->GetCursorId(), 262);
        if (end == End::Escape) {
            drag.Key(VK_ESCAPE, true);
            drag.Key(VK_ESCAPE, false);
            EXPECT_TRUE(CursorFree());
            EXPECT_EQ(GetCapture(), nullptr);
        }
        drag.Release(false, end == End::Ctrl);
        EXPECT_TRUE(CursorFree());
        if (end != End::Ctrl) {
            EXPECT_EQ(abe->GetDayRange(), DayRange(On(0), On(2)));
            EXPECT_EQ(BarDays(follower), (std::vector<int>{2, 3, 4}));
            EXPECT_FALSE(CanUndo());
        } else {
            EXPECT_EQ(abe->GetDayRange(), DayRange(On(2), On(4)));
            EXPECT_TRUE(follower->PlanItemsRef().empty());
            EXPECT_FALSE(project->GetActivities().Contains(follower)) << "an Abe stands in for it";
            bool standIn = false;
            for (ProjectActivity<Time>* a : project->GetActivities())
                if (auto* other = dynamic_cast<ProjectActivityAbe<Time>*>(a); other && other != abe) {
                    standIn = other->GetDecorated() == follower;
                    EXPECT_EQ(other->GetDayRange(), DayRange(On(4), On(9)));
                }
            EXPECT_TRUE(standIn);
            Undo();
            EXPECT_EQ(BarDays(follower), (std::vector<int>{2, 3, 4}));
            EXPECT_TRUE(project->GetActivities().Contains(follower));
        }
        pane->DetachPlan();
        pane.reset();
    }
}

// Over Saturday and Sunday without SHIFT the frames wait on Friday while the box already counts
// the days; with SHIFT they follow onto the weekend.
TEST_F(PlanActivityMoveTest, OverTheWeekendTheFramesWaitUnlessShiftIsHeld)
{
    auto* abe = Abe(0, 1, 1);
    ShowAbe(abe);
    Drag drag = DragAbe(0);
    drag.Press();
    drag.ToDay(4);
    ASSERT_NE(Gesture(), nullptr);
    const RECT friday = Gesture()->GetSet()->PivotFrame();
    drag.ToDay(5);
    EXPECT_EQ(Gesture()->GetInfoBox().GetText(), "5");
    const RECT saturday = Gesture()->GetSet()->PivotFrame();
    EXPECT_EQ(saturday.left, friday.left);
    EXPECT_EQ(saturday.right, friday.right);
    drag.ToDay(6, true);
    EXPECT_EQ(Gesture()->GetSet()->PivotFrame().left, friday.left + 2 * DayWidth);
    drag.Release(true);
    EXPECT_EQ(abe->GetDayRange(), DayRange(On(6), On(7)));
}

// An Abe that ends on the plan's last working day may go no further. The cursor keeps its own day
// all the same: moved a pixel or two on and released there, the Abe stays where it was.
TEST_F(PlanActivityMoveTest, WithNoRoomForwardTheCursorKeepsThePressedDay)
{
    auto* abe = Abe(7, 12, 5);
    ShowAbe(abe);
    Drag drag = DragAbe(4);
    drag.Press();
    drag.By(1);
    drag.By(2);
    ASSERT_NE(Gesture(), nullptr);
    drag.Release();
    EXPECT_EQ(abe->GetDayRange(), DayRange(On(7), On(12)));
    EXPECT_FALSE(CanUndo());
}

// A project template of two weeks with two task rows, open in a real template window.
// The frame and the settings of the plan pane tests, with a template window in place of the pane.
class TemplateActivityMoveTest : public PlanPaneTest
{
protected:
    using Pane = activity_pane::ActivityPane<TemplateActivityViewBehaviour, activity_pane::ModelTemplate,
                                             TemplateLeafActivityItemBehaviour>;
    using Template = activity_view::TeamPlan<TimeSpan, activity_pane::ModelTemplate>;

    void TearDown() override
    {
        if (window) {
            window->DetachPlan();
            window->DestroyWindow();
        }
        GetUndoRegistry().Clear(own.Instance());
        PlanPaneTest::TearDown();
    }

    ProjectActivity<TimeSpan>* Activity(int task, std::initializer_list<int> days)
    {
        Project<TimeSpan>* project = own.plan.GetProject();
        auto* activity = new ProjectActivity<TimeSpan>(project);
        project->AddActivity(activity);
        for (int day : days)
            own.AddItem(task, Range<TimeSpan>(TimeSpan(day, 0, 0, 0), TimeSpan(day + 1, 0, 0, 0)))
                ->SetProjectActivity(activity);
        return activity;
    }
    void Show()
    {
        window = std::make_unique<Pane>(&own.plan);
        ASSERT_TRUE(window->CreateInParent(&frame));
        window->MoveWindow(0, 0, 660, 300);
        window->SetColumnWidth(DayWidth);
        window->AttachPlan();
        window->UpdateWindow();
    }
    // The window's bar of the activity.
    TemplateProjectGraphic* BarOf(ProjectActivity<TimeSpan>* activity)
    {
        return FindBar(window->GetPicture(), activity);
    }
    static TemplateProjectGraphic* FindBar(Graphic* graphic, ProjectActivity<TimeSpan>* activity)
    {
        if (auto* bar = dynamic_cast<TemplateProjectGraphic*>(graphic); bar && bar->GetActivity() == activity)
            return bar;
        for (Graphic* child : graphic->GetChildren())
            if (auto* found = FindBar(child, activity)) return found;
        return nullptr;
    }

    Weekends weekends;
    const Range<TimeSpan> weeks{TimeSpan::Zero(), TimeSpan(14, 0, 0, 0)};
    Template own{weeks, 2, 0};
    std::unique_ptr<Pane> window;
};

// Dragging an activity two working days later pushes its zero-gap successor along, and one Undo
// restores both.
TEST_F(TemplateActivityMoveTest, AZeroGapSuccessorIsPushedAlongAndOneUndoRestoresBoth)
{
    auto* first = Activity(0, {0, 1});
    auto* second = Activity(1, {2, 3, 4});
    own.plan.GetProject()->AddRelativeConstraint(new RelativeConstraint<TimeSpan>(0, first, second, 0, 0));
    Show();
    TemplateProjectGraphic* bar = BarOf(first);
    ASSERT_NE(bar, nullptr);
    Drag drag(*window, bar->GetBarRect(), DayWidth, 0);
    drag.Press();
    drag.ToDay(2);
    ASSERT_NE(
        dynamic_cast<MoveProjectActivityScenario<TimeSpan>*>(window->GetScenarioHandler().GetScenario()),
        nullptr);
    drag.Release();
    EXPECT_EQ(BarDays(first), (std::vector<int>{2, 3}));
    EXPECT_EQ(BarDays(second), (std::vector<int>{4, 7, 8}));
    ASSERT_TRUE(GetUndoRegistry().CanUndo(own.Instance()));
    GetUndoRegistry().Undo(own.Instance());
    EXPECT_EQ(BarDays(first), (std::vector<int>{0, 1}));
    EXPECT_EQ(BarDays(second), (std::vector<int>{2, 3, 4}));
    EXPECT_FALSE(GetUndoRegistry().CanUndo(own.Instance())) << "one step";
}
// The same SHIFT move in a template: A on days 0 to 2 of the first row, B on 3, 4 and 7 and C on
// 8 of the second, each following with no gap. A one day later with SHIFT plans B over 4 to 6
// and C on 7: B gives up 3 and 7 before C comes onto 7.
TEST_F(TemplateActivityMoveTest, AShiftMoveTakesOffEveryBarOutsideTheNewDaysBeforeTheSuccessorComes)
{
    auto* a = Activity(0, {0, 1, 2});
    auto* b = Activity(1, {3, 4, 7});
    auto* c = Activity(1, {8});
    Project<TimeSpan>* project = own.plan.GetProject();
    project->AddRelativeConstraint(new RelativeConstraint<TimeSpan>(0, a, b, 0, 0));
    project->AddRelativeConstraint(new RelativeConstraint<TimeSpan>(0, b, c, 0, 0));
    Show();
    TemplateProjectGraphic* bar = BarOf(a);
    ASSERT_NE(bar, nullptr);
    Drag drag(*window, bar->GetBarRect(), DayWidth, 0);
    drag.Press(true);
    drag.ToDay(1, true);
    ASSERT_NE(
        dynamic_cast<MoveProjectActivityScenario<TimeSpan>*>(window->GetScenarioHandler().GetScenario()),
        nullptr);
    drag.Release(true);
    EXPECT_EQ(BarDays(a), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(BarDays(b), (std::vector<int>{4, 5, 6}));
    EXPECT_EQ(BarDays(c), (std::vector<int>{7}));
    EXPECT_TRUE(PlanInvariants(own.plan));
    ASSERT_TRUE(GetUndoRegistry().CanUndo(own.Instance()));
    GetUndoRegistry().Undo(own.Instance());
    EXPECT_EQ(BarDays(a), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(BarDays(b), (std::vector<int>{3, 4, 7}));
    EXPECT_EQ(BarDays(c), (std::vector<int>{8}));
    EXPECT_TRUE(PlanInvariants(own.plan));
}
} // namespace
