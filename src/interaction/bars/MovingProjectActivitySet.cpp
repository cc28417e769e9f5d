/*
 * Shows a frame for the dragged activity and those linked to it, and keeps the frames in step with
 * the graph that does the placing. StartMoving lifts the graph and draws the first frames, MoveTo
 * has the graph place the activities and then redraws what changed, and StopMoving erases the
 * frames and puts the graph back. The frames are drawn by inverting pixels, so the shown flag and
 * stored rectangle in frames_ must match the screen exactly, or a later toggle would leave traces
 * behind.
 */
#include "interaction/bars/MovingProjectActivitySet.h"

#include "commands/composite/CommandHooks.h"
#include "commands/composite/CompositeCommand.h"
#include "graphics/pictures/FindPictureRow.h"
#include "graphics/pictures/RowMinutes.h"
#include "platform/mfc/CClientDC.h"
#include "platform/mfc/CDC.h"
#include "platform/win/base/KeyState.h"
#include "platform/win/base/Rect.h"
#include "views/drawing/DCSetup.h"
#include "views/drawing/MappedWindowDC.h"
#include "views/planview/IPlanView.h"

#include <set>

namespace
{
constexpr SIZE kFrame{3, 3};
// A previous frame of zero thickness covers no pixels, so DrawDragRect inverts the new frame
// alone. This makes Toggle draw on one call and erase on the next.
constexpr SIZE kToggle{0, 0};

int ShiftHeld()
{
    return (GetAsyncKeyState(VK_SHIFT) & 0x8000) != 0;
}
} // namespace

template <class TimeT>
MovingProjectActivitySet<TimeT>::MovingProjectActivitySet(ProjectActivity<TimeT>* dragged, int followLinks)
    : graph_(dragged, followLinks)
{
}

template <class TimeT>
std::vector<MovingProjectActivity<TimeT>*> MovingProjectActivitySet<TimeT>::Reachable() const
{
    // Two sets guard the walk. A link hangs on both of its nodes and is followed from the first
    // one reached; a node reachable over several paths is entered once, so cycles end. The root
    // comes first in the result.
    std::vector<Node*> order;
    std::set<const void*> taken;
    std::set<Node*> seen{graph_.GetRoot()};
    // Depth first, each node's predecessor links before its successor links.
    auto visit = [&](auto& self, Node* node) -> void {
        order.push_back(node);
        for (auto* links : {&node->IncomingRef(), &node->OutgoingRef()})
            for (auto* link : *links) {
                if (!taken.insert(link).second) continue;
                Node* other = link->Other(node);
                if (seen.insert(other).second) self(self, other);
            }
    };
    visit(visit, graph_.GetRoot());
    return order;
}

template <class TimeT> int MovingProjectActivitySet<TimeT>::RowKeyOf(IPlanView* view, Node* node) const
{
    auto* row = node->GetRow();
    // A key of -1 means that the activity has no row in the current picture; it still moves in the
    // graph but gets no frame.
    if (!row || !view->GetPicture()) return -1;
    return FindPictureRow(*view->GetPicture(), row->GetPlanInstance(), row->GetItem());
}

template <class TimeT>
RECT MovingProjectActivitySet<TimeT>::ComputeFrame(IPlanView* view, Node* node, int rowKey) const
{
    // Left and right are minutes taken from the node's current range, so the graph must have
    // placed the node before its frame is computed. The rectangle goes from row to plan
    // coordinates and then to pixels.
    RECT frame{RowMinutes(node->GetRange().From()), node->GetTop(), RowMinutes(node->GetRange().To()),
               node->GetBottom()};
    view->RowRectToPlan(rowKey, frame);
    MappedWindowDC dc(view->CreateGridDCSetup(), view->GetWindow2());
    dc->LPtoDP(&frame);
    return frame;
}

template <class TimeT> void MovingProjectActivitySet<TimeT>::Toggle(IPlanView* view, const RECT& rect) const
{
    CClientDC dc(view->GetWindow());
    dc.DrawDragRect(&rect, kFrame, &rect, kToggle);
}

template <class TimeT>
void MovingProjectActivitySet<TimeT>::StartMoving(IPlanView* view, const Day<TimeT>& day, int pressedRowKey)
{
    graph_.Lift();
    Node* pivot = graph_.GetRoot();
    // Runs before the first frames are measured, so a range set by the initializer already shows
    // in them.
    if (auto initializer = pivot->TakePivotInitializer()) initializer->Initialize(day);
    for (Node* node : Reachable()) {
        Frame& frame = frames_[node];
        frame.rowKey = RowKeyOf(view, node);
        // The dragged bar falls back to the row that was pressed, so it can have a frame even if
        // the lookup finds no row for it.
        if (node == pivot && frame.rowKey < 0) frame.rowKey = pressedRowKey;
        // The entry stays in frames_ with shown unset, and the later steps pass over it.
        if (frame.rowKey < 0) continue;
        frame.rect = ComputeFrame(view, node, frame.rowKey);
        Toggle(view, frame.rect);
        frame.shown = 1;
    }
}

template <class TimeT> int MovingProjectActivitySet<TimeT>::MoveTo(IPlanView* view, const Day<TimeT>& day)
{
    const int allDays = ShiftHeld();
    Node* pivot = graph_.GetRoot();
    // The graph moves first because the frames below are read from the new ranges. Its result goes
    // back to the caller, and the frames follow even when it is 0.
    const int placeable = graph_.MoveTo(day, allDays);
    // Without relations the pivot is the one node whose frame needs updating.
    const std::vector<Node*> moved = graph_.FollowsRelations() ? Reachable() : std::vector<Node*>{pivot};
    for (Node* node : moved) {
        Frame& frame = frames_[node];
        if (!frame.shown) continue;
        const RECT next = ComputeFrame(view, node, frame.rowKey);
        if (EqualRect(&next, &frame.rect)) continue;
        CClientDC dc(view->GetWindow());
        // Given both rectangles, DrawDragRect inverts just the pixels in which they differ, so the
        // old frame goes and the new one appears without flicker.
        dc.DrawDragRect(&next, kFrame, &frame.rect, kFrame);
        frame.rect = next;
    }
    return placeable;
}

template <class TimeT> void MovingProjectActivitySet<TimeT>::StopMoving(IPlanView* view)
{
    for (auto& entry : frames_)
        if (entry.second.shown) {
            Toggle(view, entry.second.rect);
            // Cleared along with the erase, so a later RedrawFrames or a second StopMoving does
            // not draw the frame again.
            entry.second.shown = 0;
        }
    graph_.PutBack();
}

template <class TimeT> void MovingProjectActivitySet<TimeT>::RedrawFrames(IPlanView* view)
{
    for (auto& entry : frames_)
        if (entry.second.shown) Toggle(view, entry.second.rect);
}

template <class TimeT> RECT MovingProjectActivitySet<TimeT>::PivotFrame() const
{
    auto it = frames_.find(graph_.GetRoot());
    // Before StartMoving there is no entry for the root, and the result is a rectangle of zeros.
    return it == frames_.end() ? RECT{} : it->second.rect;
}

template <class TimeT> std::vector<RECT> MovingProjectActivitySet<TimeT>::ShownFrames() const
{
    std::vector<RECT> shown;
    // Walks the graph instead of frames_, so the rectangles come in link order with the dragged
    // activity first when it is shown.
    for (Node* node : Reachable()) {
        auto it = frames_.find(node);
        if (it != frames_.end() && it->second.shown) shown.push_back(it->second.rect);
    }
    return shown;
}

template <class TimeT> void MovingProjectActivitySet<TimeT>::Reach(int& back, int& forward)
{
    // Both results are numbers of days, counted as positive in their own direction; the scenario
    // turns them into the cursor's bounds.
    graph_.MoveLimits(back, forward);
}

template <class TimeT>
void MovingProjectActivitySet<TimeT>::MakeCommands(CompositeCommand& composite,
                                                   ProjectActivityCommandPolicy<TimeT>& policy)
{
    // The template keyword is needed because the type of graph_ depends on TimeT; without it the <
    // would be read as a comparison.
    graph_.template MakeCommands<EmptyCommandAspect>(policy, composite);
}

// These two lines produce the code for both time types, since the definitions above are not
// visible to other source files.
template class MovingProjectActivitySet<Time>;
template class MovingProjectActivitySet<TimeSpan>;
