#include "../core/ModelFixture.h"
#include "../core/PieceDump.h"
#include "../views/PlanViewFixture.h"
#include "UseResolution.h"

#include "app/ResolutionManager.h"
#include "app/settings/Options.h"
#include "commands/PlanMoveActivityEvent.h"
#include "commands/PlanMoveVagtEvent.h"
#include "controls/PlanGrid.h"
#include "core/EventSubscriber.h"
#include "core/TypedOnEventEntry.h"
#include "core/UndoClient.h"
#include "core/UndoRegistry.h"
#include "graphics/RowPictureBuilders.h"
#include "interaction/AssignmentLimits.h"
#include "interaction/ClippedFocusRect.h"
#include "interaction/MoveScenarioBase.h"
#include "platform/win/ControlStyles.h"
#include "platform/win/Input.h"
#include "platform/win/KeyState.h"
#include "platform/win/MessageBox.h"
#include "platform/win/SimulatedInput.h"
#include "platform/win/WinMessages.h"
#include "platform/win/WinStyles.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{
using model_fixture::Date;
using model_fixture::Pieces;

// One pixel of the grid is ten minutes: a day is 144 pixels wide.
constexpr int kDayWidth = 144;
constexpr int kUnclipped = 1 << 30;

Time At(int hour, int minute = 0)
{
    return Date(2024, 3, 4).Plus(TimeSpan(0, hour, minute, 0));
}

// A plan of one week whose history the undo registry keeps.
class WeekPlan : public model_fixture::ModelPlan<Time>, public UndoClient
{
public:
    explicit WeekPlan(const Range<Time>* window) : ModelPlan<Time>(window, Range<Time>(At(0), At(7 * 24))) {}
};

// A plan view over one side of the plan: one grid row per task or employee with its real picture.
class SideView : public PlanView<CPlanGridWnd>
{
public:
    PlanInstance* plan = nullptr;
    int originMinutes = 0;
    std::function<void(SideView&, PlanItemRep*, int)> buildRow;
    int rowCount = 0;
    std::vector<PlanItemRep*> reps;

    const char* GetDragHint() override { return ""; }
    const char* GetResizeHint() override { return ""; }
    const char* GetMoveHint() override { return ""; }

protected:
    PlanViewBehaviour* CreateViewBehaviour() override
    {
        auto* behaviour = new TestViewBehaviour(this, plan);
        behaviour->originMinutes = originMinutes;
        for (int c = 0; c < 7; ++c)
            AddColumn(0);
        for (int i = 0; i < rowCount; ++i) {
            auto* rep = new PlanItemRep(this);
            rep->SetBehaviour(new TestRowBehaviour(this, rep, 0));
            rep->SetRow(AddRow(0, reinterpret_cast<LPARAM>(rep)));
            reps.push_back(rep);
            buildRow(*this, rep, i);
        }
        return behaviour;
    }
    void OnPlanAttached() override {}
    void InitGrid() override {}
    LRESULT OnGetAddItemData(LPARAM payload) override { return payload; }
    void OnReleaseAddItemData(LPARAM) override {}
};

// The move events in the order they were published.
class MoveLog : public EventSubscriber
{
public:
    MoveLog()
    {
        AddEntry(new TypedOnEventEntry<MoveLog, PlanMoveActivityEvent>(this, &MoveLog::OnActivity));
        AddEntry(new TypedOnEventEntry<MoveLog, PlanMoveVagtEvent>(this, &MoveLog::OnDuty));
    }
    void OnActivity(PlanMoveActivityEvent*) { events.push_back("activity"); }
    void OnDuty(PlanMoveVagtEvent*) { events.push_back("duty"); }
    std::vector<std::string> Take() { return std::exchange(events, {}); }
    std::vector<std::string> events;
};

// The activity and the duty side of a week plan with one task and one employee, side by side
// in one frame; the task's activity on Monday is staffed by the employee's duty for a stretch.
class MoveGestureTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { folders_ = std::make_unique<ScopedUserFolders>(); }
    static void TearDownTestSuite() { folders_.reset(); }

    void SetUp() override
    {
        UseResolution(1);
        GetOptions().SetTimeSlice(15);
        SetUndoDepth(10);
        auto& tasks = plan.GetActivitySchema().GetStructure();
        tasks.Append(new Task(&tasks, tasks, team.get(), window));
        plan.GetActivitySchema().CreateRows();
        auto& resources = plan.GetDutySchema().GetStructure();
        resources.Append(new Resource(&resources, 1, 1, &person, window));
        plan.GetDutySchema().CreateRows();
        RegisterPlanGridClass(GetModuleHandle(nullptr));
        ASSERT_TRUE(frame.CreateEx(0, nullptr, "", WS_VISIBLE, 30, 30, 900, 400, nullptr, nullptr));
    }
    void TearDown() override
    {
        frame.DestroyWindow();
        RunPendingMessages();
        ResetKeyStates();
        GetUndoRegistry().Clear(&plan);
        SetUndoDepth(0);
    }

    // Staffs the activity from..to by a duty of the same period as the activity, and as much more
    // of it as is given.
    void Build(const Range<Time>& item, const Range<Time>& staffed, const std::vector<Range<Time>>& more = {})
    {
        auto* taskRow = plan.GetActivitySchema().Front();
        activity = new PlanItem<Task, Resource, Time>(taskRow, item, taskRow->GetItem()->GetTypeEntries());
        (void)taskRow->Insert(item.From(), activity);
        auto* dutyRow = plan.GetDutySchema().Front();
        duty = new PlanItem<Resource, Task, Time>(dutyRow, item, person.GetRequirements());
        (void)dutyRow->Insert(item.From(), duty);
        model_fixture::Pair(*Own(), *Other(), staffed);
        for (const Range<Time>& also : more)
            model_fixture::Pair(*Own(), *Other(), also);
        Show(*activityView, 0, [this](SideView& view, PlanItemRep* rep, int) {
            BuildPlanActivityPicture(&view, rep, &plan, plan.GetActivitySchema().Front()->GetItem());
        });
        Show(dutyView, 450, [this](SideView& view, PlanItemRep* rep, int) {
            BuildPlanVagtPicture(&view, rep, &plan, plan.GetDutySchema().Front()->GetItem());
        });
    }
    void Show(SideView& view, int left, std::function<void(SideView&, PlanItemRep*, int)> buildRow)
    {
        view.plan = &plan;
        view.originMinutes = At(0).ToMinutes();
        view.rowCount = 1;
        view.buildRow = std::move(buildRow);
        ASSERT_TRUE(view.CreateInParent(&frame));
        view.MoveWindow(left, 0, 400, 300);
        view.SetColumnWidth(kDayWidth);
        view.AttachPlan();
        view.UpdateWindow();
    }

    Requirement<Task, Resource, Time>* Own() { return activity->GetRequirements().Front(); }
    Requirement<Resource, Task, Time>* Other() { return duty->GetRequirements().Front(); }
    Assignment<Task, Resource, Time>* Staffed()
    {
        for (const auto& entry : Own()->GetAssignments())
            if (entry.second->GetPartner()) return entry.second.get();
        return nullptr;
    }

    // The client point of the activity row at the time on Monday.
    POINT OnActivity(const Time& t)
    {
        POINT point{Time::Difference(t, At(0)).GetMinutes() / 10, 8};
        EXPECT_TRUE(activityView->RowToClient(activityView->reps.at(0)->GetRow(), point));
        return point;
    }
    void Mouse(UINT message, POINT point, bool shift = true)
    {
        SimulateMouse(activityView->m_hWnd, message, point, shift);
        RunPendingMessages();
    }
    // Presses with Shift at the time and drags the given pixels to the right, button held.
    void PressAndDrag(const Time& t, int pixels)
    {
        const POINT at = OnActivity(t);
        Mouse(WM_LBUTTONDOWN, at);
        Mouse(WM_MOUSEMOVE, POINT{at.x + pixels, at.y});
        last_ = POINT{at.x + pixels, at.y};
    }
    void Release() { Mouse(WM_LBUTTONUP, last_); }
    MoveScenarioBase* Gesture()
    {
        return dynamic_cast<MoveScenarioBase*>(activityView->GetScenarioHandler().GetScenario());
    }
    static bool CursorFree()
    {
        RECT clip{};
        GetClipCursor(&clip);
        return clip.left <= -kUnclipped && clip.right >= kUnclipped;
    }

    template <class Row, class Other>
    static std::vector<const void*> Objects(const Requirement<Row, Other, Time>& r)
    {
        std::vector<const void*> objects;
        for (const auto& entry : r.GetAssignments())
            objects.push_back(entry.second.get());
        return objects;
    }

    Range<Time> window{Date(2024, 1, 1), Date(2024, 12, 31)};
    std::unique_ptr<TaskType> team = model_fixture::WorkTeam(1);
    Person person{10, "Anna Berg", "AB", 0};
    WeekPlan plan{&window};
    PlanItem<Task, Resource, Time>* activity = nullptr;
    PlanItem<Resource, Task, Time>* duty = nullptr;
    CWnd frame;
    std::unique_ptr<SideView> activityView = std::make_unique<SideView>();
    SideView dutyView;
    POINT last_{};

private:
    static std::unique_ptr<ScopedUserFolders> folders_;
};

std::unique_ptr<ScopedUserFolders> MoveGestureTest::folders_;
} // namespace

// Shift and a drag of 40 minutes on an assigned piece: the piece and its counterpart move 45
// minutes in one undo step; Undo puts back the piece first, then the counterpart, and both are
// the same pieces, still paired.
TEST_F(MoveGestureTest, AnAssignedPieceMovesWithItsCounterpartInOneUndoStep)
{
    Build(Range<Time>(At(8), At(16)), Range<Time>(At(10), At(12)));
    auto* piece = Staffed();
    auto* counterpart = piece->GetPartner();
    const auto before = Pieces(*Own());
    plan.SetFlag(0);
    PressAndDrag(At(11), 4);
    MoveScenarioBase* gesture = Gesture();
    ASSERT_NE(nullptr, gesture);
    EXPECT_EQ("Begin: 10:45  Moved: 0:45", gesture->GetInfoBox().GetText());
    EXPECT_FALSE(CursorFree()) << "the cursor is kept to the limits";
    MoveLog log;
    Release();
    EXPECT_TRUE(CursorFree());
    EXPECT_EQ(nullptr, GetCapture());
    EXPECT_EQ(std::vector<std::string>({"4 08:00-4 10:45", "4 10:45-4 12:45*", "4 12:45-4 16:00"}),
              Pieces(*Own()));
    EXPECT_EQ(Pieces(*Own()), Pieces(*Other()));
    EXPECT_EQ(std::vector<std::string>({"activity", "duty"}), log.Take());
    EXPECT_EQ(1, plan.IsDirty()) << "marked by the move's own dirty handlers";

    GetUndoRegistry().Undo(&plan);
    EXPECT_EQ(0, plan.IsDirty());
    EXPECT_EQ(std::vector<std::string>({"activity", "duty"}), log.Take()) << "own piece first";
    EXPECT_EQ(before, Pieces(*Own()));
    EXPECT_EQ(before, Pieces(*Other()));
    EXPECT_EQ(piece, Staffed());
    EXPECT_EQ(counterpart, piece->GetPartner());
    EXPECT_EQ(piece, counterpart->GetPartner());
    EXPECT_FALSE(GetUndoRegistry().CanUndo(&plan)) << "one step";
    const auto objects = Objects(*Own());
    const auto otherObjects = Objects(*Other());

    // Redo and Undo again hand back the very same pieces on both sides, still paired.
    GetUndoRegistry().Redo(&plan);
    EXPECT_EQ(std::vector<std::string>({"4 08:00-4 10:45", "4 10:45-4 12:45*", "4 12:45-4 16:00"}),
              Pieces(*Own()));
    EXPECT_EQ(Pieces(*Own()), Pieces(*Other()));
    EXPECT_EQ(piece, Staffed());
    GetUndoRegistry().Undo(&plan);
    EXPECT_EQ(before, Pieces(*Own()));
    EXPECT_EQ(before, Pieces(*Other()));
    EXPECT_EQ(objects, Objects(*Own()));
    EXPECT_EQ(otherObjects, Objects(*Other()));
    EXPECT_EQ(counterpart, piece->GetPartner());
    EXPECT_EQ(piece, counterpart->GetPartner());
}

// Dragged far beyond the open time after it, the pair stops where its item and duty end: the cursor
// is held back and the offset clamped.
TEST_F(MoveGestureTest, APieceStopsAtItsLimits)
{
    Build(Range<Time>(At(8), At(20)), Range<Time>(At(10), At(12)));
    PressAndDrag(At(11), 50);
    ASSERT_NE(nullptr, Gesture());
    POINT cursor{};
    GetCursorPos(&cursor);
    POINT start = OnActivity(At(11));
    activityView->ClientToScreen(&start);
    // 8 open hours after the piece; the clip's right edge itself lies outside it.
    EXPECT_EQ(start.x + 8 * 60 / 10 - 1, cursor.x);
    EXPECT_EQ("Begin: 18:00  Moved: 8:00", Gesture()->GetInfoBox().GetText());
    Release();
    EXPECT_EQ(std::vector<std::string>({"4 08:00-4 18:00", "4 18:00-4 20:00*"}), Pieces(*Own()));
}

// Rounding never takes a piece past its limits: with 20 open minutes before the next assigned
// piece, a drag of 20 minutes, which rounds to 30, moves it 20.
TEST_F(MoveGestureTest, RoundingStopsAtTheLimits)
{
    Build(Range<Time>(At(8), At(16)), Range<Time>(At(10), At(12)), {Range<Time>(At(12, 20), At(13))});
    PressAndDrag(At(11), 2);
    Release();
    EXPECT_EQ(std::vector<std::string>(
                  {"4 08:00-4 10:20", "4 10:20-4 12:20*", "4 12:20-4 13:00*", "4 13:00-4 16:00"}),
              Pieces(*Own()));
    EXPECT_EQ(Pieces(*Own()), Pieces(*Other()));
}

// The same gesture from the duty side moves the duty's piece and the activity's with it.
TEST_F(MoveGestureTest, ADutyPieceMovesWithItsCounterpartToo)
{
    Build(Range<Time>(At(8), At(16)), Range<Time>(At(10), At(12)));
    POINT at{Time::Difference(At(11), At(0)).GetMinutes() / 10, 8};
    ASSERT_TRUE(dutyView.RowToClient(dutyView.reps.at(0)->GetRow(), at));
    SimulateMouse(dutyView.m_hWnd, WM_LBUTTONDOWN, at, true);
    SimulateMouse(dutyView.m_hWnd, WM_MOUSEMOVE, POINT{at.x - 9, at.y}, true);
    SimulateMouse(dutyView.m_hWnd, WM_LBUTTONUP, POINT{at.x - 9, at.y}, true);
    RunPendingMessages();
    EXPECT_EQ(std::vector<std::string>({"4 08:00-4 08:30", "4 08:30-4 10:30*", "4 10:30-4 16:00"}),
              Pieces(*Other()));
    EXPECT_EQ(Pieces(*Other()), Pieces(*Own()));
}

// A drag that rounds to no offset, and a drag ended with Escape, change nothing and leave nothing
// to undo; the cursor and the mouse are free again.
TEST_F(MoveGestureTest, NoOffsetOrEscapeChangesNothing)
{
    Build(Range<Time>(At(8), At(16)), Range<Time>(At(10), At(12)));
    const auto before = Pieces(*Own());
    // Ten minutes out and back again: the gesture ends where it began.
    PressAndDrag(At(11), 1);
    last_.x -= 1;
    Mouse(WM_MOUSEMOVE, last_);
    ASSERT_NE(nullptr, Gesture());
    EXPECT_EQ("Begin: 10:00  Moved: 0:00", Gesture()->GetInfoBox().GetText());
    Release();
    EXPECT_FALSE(GetUndoRegistry().CanUndo(&plan));
    EXPECT_EQ(before, Pieces(*Own()));

    PressAndDrag(At(11), 6);
    ASSERT_NE(nullptr, Gesture());
    SimulateKey(activityView->m_hWnd, VK_ESCAPE, true);
    RunPendingMessages();
    SimulateKey(activityView->m_hWnd, VK_ESCAPE, false);
    Release();
    EXPECT_EQ(nullptr, Gesture());
    EXPECT_FALSE(GetUndoRegistry().CanUndo(&plan));
    EXPECT_EQ(before, Pieces(*Own()));
    EXPECT_EQ(before, Pieces(*Other()));
    EXPECT_TRUE(CursorFree());
    EXPECT_EQ(nullptr, GetCapture());
}

// Shift on an open piece moves the whole item; the assigned piece keeps its time inside it. An
// item that reaches its assigned piece pushes it along with its counterpart, in the same step.
TEST_F(MoveGestureTest, AnOpenPieceMovesTheWholeItemAndPushesItsPairsAlong)
{
    Build(Range<Time>(At(8), At(16)), Range<Time>(At(8), At(9)));
    PressAndDrag(At(12), 12);
    Release();
    EXPECT_EQ(std::vector<std::string>({"4 10:00-4 11:00*", "4 11:00-4 18:00"}), Pieces(*Own()));
    EXPECT_EQ(std::vector<std::string>({"4 08:00-4 10:00", "4 10:00-4 11:00*", "4 11:00-4 16:00"}),
              Pieces(*Other()));
    EXPECT_EQ(activity, plan.GetActivitySchema().Front()->Find(At(10)));
    EXPECT_EQ(Range<Time>(At(10), At(18)), activity->GetPeriod());
    EXPECT_EQ(Range<Time>(At(8), At(16)), duty->GetPeriod()) << "the duty stays";

    GetUndoRegistry().Undo(&plan);
    EXPECT_EQ(std::vector<std::string>({"4 08:00-4 09:00*", "4 09:00-4 16:00"}), Pieces(*Own()));
    EXPECT_EQ(Pieces(*Own()), Pieces(*Other()));
    EXPECT_EQ(activity, plan.GetActivitySchema().Front()->Find(At(8)));
    EXPECT_FALSE(GetUndoRegistry().CanUndo(&plan));
}

TEST_F(MoveGestureTest, AnItemMovedClearOfItsPairsLeavesThemWhereTheyAre)
{
    Build(Range<Time>(At(8), At(16)), Range<Time>(At(10), At(12)));
    PressAndDrag(At(14), 6);
    Release();
    EXPECT_EQ(std::vector<std::string>({"4 09:00-4 10:00", "4 10:00-4 12:00*", "4 12:00-4 17:00"}),
              Pieces(*Own()));
    EXPECT_EQ(std::vector<std::string>({"4 08:00-4 10:00", "4 10:00-4 12:00*", "4 12:00-4 16:00"}),
              Pieces(*Other()));
}

// The mouse taken away in the middle of a gesture, or the view going, ends it as a cancel at once.
TEST_F(MoveGestureTest, LosingTheMouseOrTheViewCancelsTheGesture)
{
    Build(Range<Time>(At(8), At(16)), Range<Time>(At(10), At(12)));
    const auto before = Pieces(*Own());
    PressAndDrag(At(11), 6);
    ASSERT_NE(nullptr, Gesture());
    ReleaseCapture();
    EXPECT_EQ(nullptr, Gesture());
    EXPECT_TRUE(CursorFree());
    Mouse(WM_MOUSEMOVE, POINT{last_.x + 2, last_.y});
    Release();
    EXPECT_FALSE(GetUndoRegistry().CanUndo(&plan));
    EXPECT_EQ(before, Pieces(*Own()));

    PressAndDrag(At(11), 6);
    ASSERT_NE(nullptr, Gesture());
    EXPECT_FALSE(CursorFree());
    activityView.reset();
    RunPendingMessages();
    EXPECT_TRUE(CursorFree());
    EXPECT_EQ(nullptr, GetCapture());
    EXPECT_EQ(before, Pieces(*Own()));
}

// A message box that comes up in the middle of a drag, or a cancel-mode message, ends the gesture
// as a cancel there and then: the preview goes, the cursor and the mouse are free, and the release
// that follows changes nothing.
TEST_F(MoveGestureTest, AModalBoxOrACancelModeEndsTheGestureAsACancel)
{
    Build(Range<Time>(At(8), At(16)), Range<Time>(At(10), At(12)));
    const auto before = Pieces(*Own());
    const auto beforeOther = Pieces(*Other());
    plan.SetFlag(0);
    struct Case {
        const char* name;
        std::function<void(SideView&)> interrupt;
    };
    const std::vector<Case> cases = {
        {"cancel mode", [](SideView& view) { SendMessage(view.m_hWnd, WM_CANCELMODE, 0, 0); }},
        {"message box", [this](SideView&) { MessageBox(frame.m_hWnd, "Something else", "Oribast", MB_OK); }},
    };
    std::vector<std::string> boxes;
    const MessageBoxAnswerer previous = SetMessageBoxAnswerer([&boxes](HWND, LPCSTR text, LPCSTR, UINT) {
        boxes.emplace_back(text);
        return IDOK;
    });
    for (const Case& c : cases) {
        PressAndDrag(At(11), 6);
        ASSERT_NE(nullptr, Gesture()) << c.name;
        int previewed = 0;
        dynamic_cast<AssignmentLimits<Task, Resource, Time>&>(*Gesture()->GetLimits())
            .ForEach(
                [&previewed](TandemItem<Task, Resource, Time>& t) { previewed += t.GetFrames() != nullptr; });
        EXPECT_EQ(1, previewed) << c.name << ": the counterpart's preview is up";
        ASSERT_FALSE(CursorFree()) << c.name;

        MoveLog log;
        c.interrupt(*activityView);
        EXPECT_EQ(nullptr, Gesture()) << c.name;
        EXPECT_TRUE(CursorFree()) << c.name;
        EXPECT_EQ(nullptr, GetCapture()) << c.name;
        Mouse(WM_MOUSEMOVE, POINT{last_.x + 3, last_.y});
        Release();
        EXPECT_TRUE(log.Take().empty()) << c.name;
        EXPECT_FALSE(GetUndoRegistry().CanUndo(&plan)) << c.name;
        EXPECT_EQ(before, Pieces(*Own())) << c.name;
        EXPECT_EQ(beforeOther, Pieces(*Other())) << c.name;
        EXPECT_EQ(0, plan.IsDirty()) << c.name;
    }
    SetMessageBoxAnswerer(previous);
    EXPECT_EQ(std::vector<std::string>{"Something else"}, boxes);
}
