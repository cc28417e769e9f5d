#include "../core/ModelFixture.h"
#include "../core/PieceDump.h"
#include "../views/PlanViewFixture.h"
#include "UseResolution.h"

#include "app/ResolutionManager.h"
#include "app/settings/Options.h"
#include "controls/PlanGrid.h"
#include "core/UndoClient.h"
#include "core/UndoRegistry.h"
#include "graphics/RowPictureBuilders.h"
#include "interaction/ComplexResizeScenario.h"
#include "interaction/SimpleResizeScenarioProtocol.h"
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
#include <utility>
#include <vector>

namespace
{
using model_fixture::Date;
using model_fixture::Pieces;
using Lines = std::vector<std::string>;

Time At(int hour, int minute = 0)
{
    return Date(2024, 3, 4).Plus(TimeSpan(0, hour, minute, 0));
}

class WeekPlan : public model_fixture::ModelPlan<Time>, public UndoClient
{
public:
    explicit WeekPlan(const Range<Time>* window) : ModelPlan<Time>(window, Range<Time>(At(0), At(7 * 24))) {}
};

// The activity side of the plan, one row for the task; a day is 144 pixels, ten minutes a pixel.
class ActivityView : public PlanView<CPlanGridWnd>
{
public:
    WeekPlan* plan = nullptr;
    PlanItemRep* rep = nullptr;

    const char* GetDragHint() override { return ""; }
    const char* GetResizeHint() override { return ""; }
    const char* GetMoveHint() override { return ""; }

protected:
    PlanViewBehaviour* CreateViewBehaviour() override
    {
        auto* behaviour = new TestViewBehaviour(this, plan);
        behaviour->originMinutes = At(0).ToMinutes();
        for (int c = 0; c < 7; ++c)
            AddColumn(0);
        rep = new PlanItemRep(this);
        rep->SetBehaviour(new TestRowBehaviour(this, rep, 0));
        rep->SetRow(AddRow(0, reinterpret_cast<LPARAM>(rep)));
        BuildPlanActivityPicture(this, rep, plan, plan->GetActivitySchema().Front()->GetItem());
        return behaviour;
    }
    void OnPlanAttached() override {}
    void InitGrid() override {}
    LRESULT OnGetAddItemData(LPARAM payload) override { return payload; }
    void OnReleaseAddItemData(LPARAM) override {}
};

// A task's activity staffed by one employee's duty over stretches of both; the edges of the
// assigned pieces are dragged with Shift held.
class ResizeAssignmentGestureTest : public ::testing::Test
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
        ASSERT_TRUE(frame.CreateEx(0, nullptr, "", WS_VISIBLE, 30, 30, 500, 400, nullptr, nullptr));
    }
    void TearDown() override
    {
        view.reset();
        frame.DestroyWindow();
        RunPendingMessages();
        ResetKeyStates();
        GetUndoRegistry().Clear(&plan);
        SetUndoDepth(0);
    }

    // The activity and the duty over their periods, paired over each stretch.
    void Build(const Range<Time>& item, const Range<Time>& dutyPeriod, const std::vector<Range<Time>>& pairs)
    {
        auto* taskRow = plan.GetActivitySchema().Front();
        activity = new PlanItem<Task, Resource, Time>(taskRow, item, taskRow->GetItem()->GetTypeEntries());
        (void)taskRow->Insert(item.From(), activity);
        auto* dutyRow = plan.GetDutySchema().Front();
        duty = new PlanItem<Resource, Task, Time>(dutyRow, dutyPeriod, person.GetRequirements());
        (void)dutyRow->Insert(dutyPeriod.From(), duty);
        for (const Range<Time>& pair : pairs)
            model_fixture::Pair(*Own(), *Other(), pair);
        view->plan = &plan;
        ASSERT_TRUE(view->CreateInParent(&frame));
        view->MoveWindow(0, 0, 460, 300);
        view->SetColumnWidth(144);
        view->AttachPlan();
        view->UpdateWindow();
    }
    Requirement<Task, Resource, Time>* Own() { return activity->GetRequirements().Front(); }
    Requirement<Resource, Task, Time>* Other() { return duty->GetRequirements().Front(); }
    std::vector<const void*> Objects()
    {
        std::vector<const void*> objects;
        for (const auto& entry : Own()->GetAssignments())
            objects.push_back(entry.second.get());
        for (const auto& entry : Other()->GetAssignments())
            objects.push_back(entry.second.get());
        return objects;
    }

    // The client point of the activity row at the time.
    POINT OnRow(const Time& t)
    {
        POINT point{Time::Difference(t, At(0)).GetMinutes() / 10, 8};
        EXPECT_TRUE(view->RowToClient(view->rep->GetRow(), point));
        return point;
    }
    void Mouse(UINT message, POINT point)
    {
        SimulateMouse(view->m_hWnd, message, point, true);
        RunPendingMessages();
    }
    // Presses with Shift at the time, moves the pixels sideways and releases there.
    void Drag(const Time& t, int pixels, int moves = 1)
    {
        const POINT at = OnRow(t);
        Mouse(WM_LBUTTONDOWN, at);
        for (int i = 1; i <= moves; ++i)
            Mouse(WM_MOUSEMOVE, POINT{at.x + pixels * i / moves, at.y});
        Scenario* running = view->GetScenarioHandler().GetScenario();
        kind = dynamic_cast<ComplexResizeScenario*>(running)          ? "complex"
               : dynamic_cast<SimpleResizeScenarioProtocol*>(running) ? "simple"
                                                                      : "";
        Mouse(WM_LBUTTONUP, POINT{at.x + pixels, at.y});
    }
    static bool CursorFree()
    {
        RECT clip{};
        GetClipCursor(&clip);
        return clip.left <= -(1 << 30) && clip.right >= (1 << 30);
    }

    Range<Time> window{Date(2024, 1, 1), Date(2024, 12, 31)};
    std::unique_ptr<TaskType> team = model_fixture::WorkTeam(1);
    Person person{10, "Anna Berg", "AB", 0};
    WeekPlan plan{&window};
    PlanItem<Task, Resource, Time>* activity = nullptr;
    PlanItem<Resource, Task, Time>* duty = nullptr;
    CWnd frame;
    std::unique_ptr<ActivityView> view = std::make_unique<ActivityView>();
    // The resize gesture that ran.
    std::string kind;

private:
    static std::unique_ptr<ScopedUserFolders> folders_;
};

std::unique_ptr<ScopedUserFolders> ResizeAssignmentGestureTest::folders_;
} // namespace

// An edge of a piece in the middle of its requirement, dragged 30 minutes either way: the piece and
// its counterpart change alike, the open time next to each follows, both items keep their periods,
// and one Undo puts back the very pieces, still paired; Redo and Undo again do the same.
TEST_F(ResizeAssignmentGestureTest, AnAssignedPieceIsResizedOnBothSidesInOneUndoStep)
{
    struct Case {
        Time press;
        int pixels;
        Lines after;
    };
    const std::vector<Case> cases = {
        {At(11, 55), 3, {"4 08:00-4 10:00", "4 10:00-4 12:30*", "4 12:30-4 16:00"}},
        {At(11, 55), -3, {"4 08:00-4 10:00", "4 10:00-4 11:30*", "4 11:30-4 16:00"}},
        {At(10, 5), -3, {"4 08:00-4 09:30", "4 09:30-4 12:00*", "4 12:00-4 16:00"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pixels);
        TearDown();
        SetUp();
        view = std::make_unique<ActivityView>();
        Build(Range<Time>(At(8), At(16)), Range<Time>(At(8), At(16)), {Range<Time>(At(10), At(12))});
        const Lines before = Pieces(*Own());
        const auto objects = Objects();
        Drag(c.press, c.pixels);
        EXPECT_EQ("simple", kind);
        EXPECT_EQ(c.after, Pieces(*Own()));
        EXPECT_EQ(c.after, Pieces(*Other()));
        EXPECT_EQ(Range<Time>(At(8), At(16)), activity->GetPeriod());
        EXPECT_EQ(Range<Time>(At(8), At(16)), duty->GetPeriod());
        EXPECT_TRUE(CursorFree());
        EXPECT_EQ(nullptr, GetCapture());

        GetUndoRegistry().Undo(&plan);
        EXPECT_EQ(before, Pieces(*Own()));
        EXPECT_EQ(before, Pieces(*Other()));
        EXPECT_EQ(objects, Objects());
        EXPECT_FALSE(GetUndoRegistry().CanUndo(&plan)) << "one step";
        GetUndoRegistry().Redo(&plan);
        EXPECT_EQ(c.after, Pieces(*Other()));
        GetUndoRegistry().Undo(&plan);
        EXPECT_EQ(objects, Objects());
        auto* piece = Own()->GetAssignments().Find(At(10));
        ASSERT_NE(nullptr, piece);
        EXPECT_EQ(piece, piece->GetPartner()->GetPartner());
    }
}

// Each edge stops at its limits: outward at the nearer assigned time of either side, inward one
// time slice before the other edge.
TEST_F(ResizeAssignmentGestureTest, EachEdgeStopsAtItsLimits)
{
    struct Case {
        Time press;
        int pixels;
        Lines activityAfter;
    };
    // The duty starts at 09:30, leaving the pair 30 minutes of room before it; another pair from
    // 13:00 leaves it an hour after it.
    const std::vector<Case> cases = {
        {At(11, 55), 50, {"4 08:00-4 10:00", "4 10:00-4 13:00*", "4 13:00-4 14:00*", "4 14:00-4 16:00"}},
        {At(11, 55),
         -50,
         {"4 08:00-4 10:00", "4 10:00-4 10:15*", "4 10:15-4 13:00", "4 13:00-4 14:00*", "4 14:00-4 16:00"}},
        {At(10, 5),
         -50,
         {"4 08:00-4 09:30", "4 09:30-4 12:00*", "4 12:00-4 13:00", "4 13:00-4 14:00*", "4 14:00-4 16:00"}},
        {At(10, 5),
         50,
         {"4 08:00-4 11:45", "4 11:45-4 12:00*", "4 12:00-4 13:00", "4 13:00-4 14:00*", "4 14:00-4 16:00"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(model_fixture::Clock(c.press) + " " + std::to_string(c.pixels));
        TearDown();
        SetUp();
        view = std::make_unique<ActivityView>();
        Build(Range<Time>(At(8), At(16)), Range<Time>(At(9, 30), At(16)),
              {Range<Time>(At(10), At(12)), Range<Time>(At(13), At(14))});
        Drag(c.press, c.pixels, 5);
        EXPECT_EQ(c.activityAfter, Pieces(*Own()));
        EXPECT_EQ(Range<Time>(At(9, 30), At(16)), duty->GetPeriod());
    }
}

// The first piece of a requirement grabbed at its start: dragged inward on its bar only the pair
// changes; dragged outward off the bar the whole activity starts earlier, the new time before the
// piece is open, and the duty is not touched.
TEST_F(ResizeAssignmentGestureTest, TheRequirementsEdgeResizesThePieceOrTheWholeItem)
{
    Build(Range<Time>(At(8), At(16)), Range<Time>(At(8), At(16)), {Range<Time>(At(8), At(10))});
    const Lines dutyBefore = Pieces(*Other());
    Drag(At(8, 5), 3);
    EXPECT_EQ("complex", kind);
    EXPECT_EQ((Lines{"4 08:00-4 08:30", "4 08:30-4 10:00*", "4 10:00-4 16:00"}), Pieces(*Own()));
    EXPECT_EQ(Pieces(*Own()), Pieces(*Other()));
    GetUndoRegistry().Undo(&plan);
    EXPECT_EQ(dutyBefore, Pieces(*Other()));

    Drag(At(8, 5), -6);
    EXPECT_EQ(Range<Time>(At(7), At(16)), activity->GetPeriod());
    EXPECT_EQ((Lines{"4 07:00-4 08:00", "4 08:00-4 10:00*", "4 10:00-4 16:00"}), Pieces(*Own()));
    EXPECT_EQ(dutyBefore, Pieces(*Other()));
    EXPECT_EQ(activity, plan.GetActivitySchema().Front()->Find(At(7)));
    EXPECT_TRUE(CursorFree());
    EXPECT_EQ(nullptr, GetCapture());
}

// Escape, a lost capture or a message box in the middle of the drag, of a piece inside its
// requirement or at the requirement's edge, ends it there and then: nothing changes and the mouse
// and the cursor are free at once.
TEST_F(ResizeAssignmentGestureTest, EscapeOrAnInterruptionChangesNothing)
{
    struct Interruption {
        const char* name;
        std::function<void(ActivityView&)> interrupt;
    };
    const std::vector<Interruption> interruptions = {
        {"escape",
         [](ActivityView& v) {
             SimulateKey(v.m_hWnd, VK_ESCAPE, true);
             RunPendingMessages();
             SimulateKey(v.m_hWnd, VK_ESCAPE, false);
         }},
        {"lost capture", [](ActivityView&) { ReleaseCapture(); }},
        {"message box",
         [this](ActivityView&) { MessageBox(frame.m_hWnd, "Something else", "Oribast", MB_OK); }},
    };
    const MessageBoxAnswerer previous =
        SetMessageBoxAnswerer([](HWND, LPCSTR, LPCSTR, UINT) { return IDOK; });
    Build(Range<Time>(At(8), At(16)), Range<Time>(At(8), At(16)),
          {Range<Time>(At(8), At(10)), Range<Time>(At(11), At(13))});
    const Lines before = Pieces(*Own());
    const Lines beforeOther = Pieces(*Other());
    // Inside the requirement the piece alone is resized, at its start edge also the item.
    const std::vector<std::pair<Time, bool>> presses = {{At(12, 55), false}, {At(8, 5), true}};
    for (const auto& [press, complex] : presses) {
        for (const Interruption& c : interruptions) {
            SCOPED_TRACE(model_fixture::Clock(press) + " " + c.name);
            const POINT at = OnRow(press);
            Mouse(WM_LBUTTONDOWN, at);
            Mouse(WM_MOUSEMOVE, POINT{at.x + 3, at.y});
            Scenario* running = view->GetScenarioHandler().GetScenario();
            ASSERT_NE(nullptr, running);
            EXPECT_EQ(complex, dynamic_cast<ComplexResizeScenario*>(running) != nullptr);
            EXPECT_FALSE(CursorFree());
            c.interrupt(*view);
            EXPECT_EQ(nullptr, view->GetScenarioHandler().GetScenario());
            EXPECT_TRUE(CursorFree());
            EXPECT_EQ(nullptr, GetCapture());
            Mouse(WM_MOUSEMOVE, POINT{at.x + 6, at.y});
            Mouse(WM_LBUTTONUP, POINT{at.x + 6, at.y});
            EXPECT_EQ(before, Pieces(*Own()));
            EXPECT_EQ(beforeOther, Pieces(*Other()));
            EXPECT_EQ(Range<Time>(At(8), At(16)), activity->GetPeriod());
            EXPECT_FALSE(GetUndoRegistry().CanUndo(&plan));
        }
    }
    SetMessageBoxAnswerer(previous);
}
