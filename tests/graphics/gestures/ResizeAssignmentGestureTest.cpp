#include "../PlanGestureFixture.h"

#include "interaction/bars/ComplexResizeScenario.h"
#include "interaction/bars/SimpleResizeScenarioProtocol.h"
#include "platform/win/controls/ControlStyles.h"
#include "platform/win/dialogs/MessageBox.h"

#include <utility>

namespace
{
using namespace plan_gesture;
using model_fixture::Pieces;
using Lines = std::vector<std::string>;

// A task's activity staffed by one employee's duty over stretches of both; the edges of the
// assigned pieces are dragged with Shift held.
class ResizeAssignmentGestureTest : public PlanGestureFixture
{
protected:
    // The activity and the duty over their periods, paired over each stretch.
    void Build(const Range<Time>& item, const Range<Time>& dutyPeriod, const std::vector<Range<Time>>& pairs)
    {
        PlanGestureFixture::Build(item, pairs.front(),
                                  std::vector<Range<Time>>(pairs.begin() + 1, pairs.end()), &dutyPeriod);
    }
    std::vector<const void*> Objects()
    {
        std::vector<const void*> objects;
        for (const auto& entry : Own()->GetAssignments())
            objects.push_back(entry.second.get());
        for (const auto& entry : Other()->GetAssignments())
            objects.push_back(entry.second.get());
        return objects;
    }
    Scenario* Running() { return activityView->GetScenarioHandler().GetScenario(); }
    // Presses with Shift at the time, moves the pixels sideways and releases there.
    void Drag(const Time& t, int pixels, int moves = 1)
    {
        const POINT at = OnActivity(t);
        Mouse(WM_LBUTTONDOWN, at);
        for (int i = 1; i <= moves; ++i)
            Mouse(WM_MOUSEMOVE, POINT{at.x + pixels * i / moves, at.y});
        kind = dynamic_cast<ComplexResizeScenario*>(Running())          ? "complex"
               : dynamic_cast<SimpleResizeScenarioProtocol*>(Running()) ? "simple"
                                                                        : "";
        Mouse(WM_LBUTTONUP, POINT{at.x + pixels, at.y});
    }

    // The resize gesture that ran.
    std::string kind;
};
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
    Build(Range<Time>(At(8), At(16)), Range<Time>(At(8), At(16)), {Range<Time>(At(10), At(12))});
    const Lines before = Pieces(*Own());
    const auto objects = Objects();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pixels);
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
    Build(Range<Time>(At(8), At(16)), Range<Time>(At(9, 30), At(16)),
          {Range<Time>(At(10), At(12)), Range<Time>(At(13), At(14))});
    const Lines before = Pieces(*Own());
    for (const Case& c : cases) {
        SCOPED_TRACE(model_fixture::Clock(c.press) + " " + std::to_string(c.pixels));
        Drag(c.press, c.pixels, 5);
        EXPECT_EQ(c.activityAfter, Pieces(*Own()));
        EXPECT_EQ(Range<Time>(At(9, 30), At(16)), duty->GetPeriod());
        GetUndoRegistry().Undo(&plan);
        ASSERT_EQ(before, Pieces(*Own()));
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
        std::function<void(SideView&)> interrupt;
    };
    const std::vector<Interruption> interruptions = {
        {"escape",
         [](SideView& v) {
             SimulateKey(v.m_hWnd, VK_ESCAPE, true);
             RunPendingMessages();
             SimulateKey(v.m_hWnd, VK_ESCAPE, false);
         }},
        {"lost capture", [](SideView&) { ReleaseCapture(); }},
        {"message box", [this](SideView&) { MessageBox(frame.m_hWnd, "Something else", "Oribast", MB_OK); }},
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
            const POINT at = OnActivity(press);
            Mouse(WM_LBUTTONDOWN, at);
            Mouse(WM_MOUSEMOVE, POINT{at.x + 3, at.y});
            Scenario* running = Running();
            ASSERT_NE(nullptr, running);
            EXPECT_EQ(complex, dynamic_cast<ComplexResizeScenario*>(running) != nullptr);
            EXPECT_FALSE(CursorFree());
            c.interrupt(*activityView);
            EXPECT_EQ(nullptr, Running());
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
