#include "../PlanGestureFixture.h"

#include "graphics/bars/OffsetFrame.h"
#include "graphics/gestures/DragDropScenarioBase.h"
#include "interaction/bars/AssignmentLimits.h"
#include "platform/win/controls/ControlStyles.h"
#include "platform/win/dialogs/MessageBox.h"

namespace
{
using namespace plan_gesture;
using model_fixture::Pieces;

class MoveGestureTest : public PlanGestureFixture
{
};

// The pieces of a requirement as objects, to tell the same pieces from equal new ones.
template <class Row, class Other> std::vector<const void*> Objects(const Requirement<Row, Other, Time>& r)
{
    std::vector<const void*> objects;
    for (const auto& entry : r.GetAssignments())
        objects.push_back(entry.second.get());
    return objects;
}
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
// piece, a drag of 20 minutes, which rounds to 30, stops at the last slice within the limit and
// moves it 15, in the box as at the release.
TEST_F(MoveGestureTest, RoundingStopsAtTheLastSliceWithinTheLimits)
{
    Build(Range<Time>(At(8), At(16)), Range<Time>(At(10), At(12)), {Range<Time>(At(12, 20), At(13))});
    PressAndDrag(At(11), 2);
    ASSERT_NE(nullptr, Gesture());
    EXPECT_EQ("Begin: 10:15  Moved: 0:15", Gesture()->GetInfoBox().GetText());
    Release();
    EXPECT_EQ(std::vector<std::string>({"4 08:00-4 10:15", "4 10:15-4 12:15*", "4 12:15-4 12:20",
                                        "4 12:20-4 13:00*", "4 13:00-4 16:00"}),
              Pieces(*Own()));
    EXPECT_EQ(Pieces(*Own()), Pieces(*Other()));
}

// The same towards earlier times: 20 open minutes after the assigned piece before it.
TEST_F(MoveGestureTest, RoundingStopsAtTheLastSliceWithinTheLimitsToTheLeft)
{
    Build(Range<Time>(At(8), At(16)), Range<Time>(At(10), At(12)), {Range<Time>(At(9), At(9, 40))});
    PressAndDrag(At(11), -2);
    ASSERT_NE(nullptr, Gesture());
    EXPECT_EQ("Begin: 09:45  Moved: -0:15", Gesture()->GetInfoBox().GetText());
    Release();
    EXPECT_EQ(std::vector<std::string>({"4 08:00-4 09:00", "4 09:00-4 09:40*", "4 09:40-4 09:45",
                                        "4 09:45-4 11:45*", "4 11:45-4 16:00"}),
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

namespace
{
// How many graphics of the class the graphic and everything below it hold.
template <class G> int CountIn(Graphic* graphic)
{
    int count = dynamic_cast<G*>(graphic) ? 1 : 0;
    for (Graphic* child : graphic->GetChildren())
        count += CountIn<G>(child);
    return count;
}
} // namespace

// An open piece dragged with Shift moves its whole item by the drag rounded to the time slice
// (past a third of a slice it goes on to the next one); the assigned piece inside keeps its time.
TEST_F(MoveGestureTest, AnOpenPieceMovesItsItemByTheRoundedDrag)
{
    struct Case {
        int pixels;
        const char* info;
        std::vector<std::string> pieces;
    };
    const std::vector<Case> cases{
        {4, "Begin: 08:45  Moved: 0:45", {"4 08:45-4 10:00", "4 10:00-4 12:00*", "4 12:00-4 16:45"}},
        {5, "Begin: 09:00  Moved: 1:00", {"4 09:00-4 10:00", "4 10:00-4 12:00*", "4 12:00-4 17:00"}},
        {1, "Begin: 08:15  Moved: 0:15", {"4 08:15-4 10:00", "4 10:00-4 12:00*", "4 12:00-4 16:15"}},
        {-4, "Begin: 07:15  Moved: -0:45", {"4 07:15-4 10:00", "4 10:00-4 12:00*", "4 12:00-4 15:15"}},
    };
    Build(Range<Time>(At(8), At(16)), Range<Time>(At(10), At(12)));
    const auto before = Pieces(*Own());
    for (const Case& c : cases) {
        PressAndDrag(At(14), c.pixels);
        ASSERT_NE(nullptr, Gesture()) << c.pixels;
        EXPECT_EQ(c.info, Gesture()->GetInfoBox().GetText()) << c.pixels;
        Release();
        EXPECT_EQ(c.pieces, Pieces(*Own())) << c.pixels;
        EXPECT_EQ(before, Pieces(*Other())) << "the duty stays, " << c.pixels;
        EXPECT_EQ(activity, plan.GetActivitySchema().Front()->Find(activity->GetPeriod().From())) << c.pixels;
        GetUndoRegistry().Undo(&plan);
        EXPECT_EQ(before, Pieces(*Own())) << c.pixels;
        EXPECT_FALSE(GetUndoRegistry().CanUndo(&plan)) << "one step, " << c.pixels;
    }
}

// An item stops at the next item of its row; earlier it goes only as far as the pair it pushes
// has open time, and that pair moves with it in the same step.
TEST_F(MoveGestureTest, AnItemMoveIsClampedByItsNeighbourAndByThePairsItPushes)
{
    auto* taskRow = plan.GetActivitySchema().Front();
    auto* neighbour = new PlanItem<Task, Resource, Time>(taskRow, Range<Time>(At(17), At(20)),
                                                         taskRow->GetItem()->GetTypeEntries());
    (void)taskRow->Insert(At(17), neighbour);
    Build(Range<Time>(At(8), At(16)), Range<Time>(At(10), At(12)));

    PressAndDrag(At(14), 20);
    ASSERT_NE(nullptr, Gesture());
    EXPECT_EQ(60, Gesture()->GetLimits()->GetMaxForward());
    Release();
    EXPECT_EQ(Range<Time>(At(9), At(17)), activity->GetPeriod());
    EXPECT_EQ(Range<Time>(At(17), At(20)), neighbour->GetPeriod());
    GetUndoRegistry().Undo(&plan);

    // 4 hours of slack before the pair, then the 2 open hours before the duty's piece.
    PressAndDrag(At(14), -60);
    ASSERT_NE(nullptr, Gesture());
    EXPECT_EQ(360, Gesture()->GetLimits()->GetMaxBackward());
    Release();
    EXPECT_EQ(std::vector<std::string>({"4 02:00-4 08:00", "4 08:00-4 10:00*"}), Pieces(*Own()));
    EXPECT_EQ(std::vector<std::string>({"4 08:00-4 10:00*", "4 10:00-4 16:00"}), Pieces(*Other()));
    GetUndoRegistry().Undo(&plan);
    EXPECT_EQ(std::vector<std::string>({"4 08:00-4 10:00", "4 10:00-4 12:00*", "4 12:00-4 16:00"}),
              Pieces(*Own()));
    EXPECT_EQ(Pieces(*Own()), Pieces(*Other()));
    EXPECT_FALSE(GetUndoRegistry().CanUndo(&plan));
}

// While an assigned piece is dragged the duty view frames its counterpart in red; the frames go
// with the release, and both sides have moved.
TEST_F(MoveGestureTest, DraggingAnAssignedPieceFramesItsCounterpartOnTheDutyView)
{
    Build(Range<Time>(At(8), At(16)), Range<Time>(At(10), At(12)));
    EXPECT_EQ(0, CountIn<OffsetFrame>(dutyView.GetPicture()));
    PressAndDrag(At(11), 4);
    ASSERT_NE(nullptr, Gesture());
    ASSERT_EQ(1, CountIn<OffsetFrame>(dutyView.GetPicture()));
    Mouse(WM_MOUSEMOVE, POINT{last_.x + 2, last_.y});
    EXPECT_EQ(1, CountIn<OffsetFrame>(dutyView.GetPicture())) << "the same frames follow";
    last_.x += 2;
    Release();
    EXPECT_EQ(0, CountIn<OffsetFrame>(dutyView.GetPicture()));
    EXPECT_EQ(std::vector<std::string>({"4 08:00-4 11:00", "4 11:00-4 13:00*", "4 13:00-4 16:00"}),
              Pieces(*Own()));
    EXPECT_EQ(Pieces(*Own()), Pieces(*Other()));
}

// Without Shift a press on any piece arms the drag of that piece; a release without moving
// deletes it and changes nothing, and a move runs the drag loop and ends the gesture with it.
TEST_F(MoveGestureTest, APressWithoutShiftArmsTheDragOfThePiece)
{
    Build(Range<Time>(At(8), At(16)), Range<Time>(At(10), At(12)));
    const auto before = Pieces(*Own());
    for (const Time& at : {At(11), At(14)}) {
        const POINT point = OnActivity(at);
        Mouse(WM_LBUTTONDOWN, point, false);
        auto* drag = dynamic_cast<DragDropScenarioBase*>(activityView->GetScenarioHandler().GetScenario());
        ASSERT_NE(nullptr, drag);
        EXPECT_EQ(1, drag->GetKind());
        void* piece = nullptr;
        for (const auto& entry : Own()->GetAssignments())
            if (!(at < entry.second->From()) && at < entry.second->To()) piece = entry.second.get();
        EXPECT_EQ(piece, drag->GetPayload());
        Mouse(WM_LBUTTONUP, point, false);
        EXPECT_EQ(nullptr, activityView->GetScenarioHandler().GetScenario());
    }
    const POINT point = OnActivity(At(14));
    Mouse(WM_LBUTTONDOWN, point, false);
    // The loop runs until the release, which it finds queued behind the move.
    SimulateMouse(activityView->m_hWnd, WM_MOUSEMOVE, POINT{point.x + 5, point.y}, false);
    Mouse(WM_LBUTTONUP, POINT{point.x + 5, point.y}, false);
    EXPECT_EQ(nullptr, activityView->GetScenarioHandler().GetScenario()) << "the loop ended the gesture";
    EXPECT_EQ(before, Pieces(*Own()));
    EXPECT_FALSE(GetUndoRegistry().CanUndo(&plan));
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

// A rebuild of the view (a resolution change, F5, an undone task change) while the button is
// held ends the gesture as Escape does, before the bars it holds go: the next moves and the
// release change nothing.
TEST_F(MoveGestureTest, ARebuildOfTheViewEndsTheGestureItHolds)
{
    Build(Range<Time>(At(8), At(16)), Range<Time>(At(10), At(12)));
    const auto before = Pieces(*Own());
    PressAndDrag(At(11), 6);
    ASSERT_NE(nullptr, Gesture());
    activityView->Refresh();
    RunPendingMessages();
    EXPECT_EQ(nullptr, Gesture());
    EXPECT_TRUE(CursorFree());
    EXPECT_EQ(nullptr, GetCapture());
    Mouse(WM_MOUSEMOVE, POINT{last_.x + 3, last_.y});
    Mouse(WM_MOUSEMOVE, POINT{last_.x + 6, last_.y});
    Release();
    EXPECT_FALSE(GetUndoRegistry().CanUndo(&plan));
    EXPECT_EQ(before, Pieces(*Own()));
    EXPECT_EQ(before, Pieces(*Other()));
}
