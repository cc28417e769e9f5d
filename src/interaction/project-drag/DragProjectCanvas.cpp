/*
 * Holds the rows of a view in picture order and chooses among them for dragged activities. The
 * grabbed activity goes to the row under the cursor; a linked one is placed from its neighbour,
 * which must already have a row. For a linked activity the rows are searched outwards from the
 * neighbour's, and the row that leaves the fewest spare working days wins. The rows are created by
 * a visitor over the picture and are freed by DeleteRows.
 */
#include "interaction/project-drag/DragProjectCanvas.h"

#include "core/plan/PlanSchemaRow.h"
#include "core/time/WorkingDayWalk.h"
#include "graphics/Visitor.h"
#include "graphics/pictures/PlanActivityPicture.h"
#include "graphics/pictures/PlanViewPicture.h"
#include "interaction/project-drag/DragCanvasRow.h"
#include "interaction/project-drag/DraggingProjectActivity.h"
#include "interaction/project-drag/DraggingProjectActivityLink.h"
#include "interaction/project-drag/PeekInfo.h"
#include "views/planview/IPlanView.h"

#include <algorithm>
#include <iterator>
#include <optional>

namespace
{
using Days = Range<Day<Time>>;

// A row for every activity row of the picture, in the picture's order.
class BuildDragProjectCanvas : public Visitor
{
public:
    BuildDragProjectCanvas(DragProjectCanvas& canvas, IPlanView* view) : canvas_(canvas), view_(view) {}

    int VisitPlanActivityPicture(PlanActivityPicture* picture) override
    {
        // The order of these calls becomes the index order in which PlaceLinked measures nearness.
        // The canvas holds plain pointers, so nothing frees the row until DeleteRows runs.
        canvas_.push_back(new DragCanvasRow(view_, picture->GetRow(), picture->GetItemKey()));
        return 0;
    }

private:
    DragProjectCanvas& canvas_;
    IPlanView* view_;
};

// The best row found for a linked activity: the least spare working days among the rows with
// room, else the least shortage among those without.
struct Choice {
    DragCanvasRow* row = nullptr;
    int spare = 0;
    Day<Time> day;
};
} // namespace

void DragProjectCanvas::RefreshAll()
{
    for (auto* row : *this)
        row->RefreshBand();
}

DragCanvasRow* DragProjectCanvas::RowAt(POINT point) const
{
    for (auto* row : *this)
        if (row->HitTest(point)) return row;
    return nullptr;
}

int DragProjectCanvas::PlaceAtPoint(DraggingProjectActivity* activity, POINT point, int forward)
{
    DragCanvasRow* row = RowAt(point);
    // Off the rows the activity is left untouched.
    return row ? row->PlaceGrabbed(activity, point, forward) : 0;
}

int DragProjectCanvas::PlaceLinked(DraggingProjectActivity* activity, DraggingProjectActivityLink* link)
{
    DraggingProjectActivity* neighbour = link->Other(activity);
    DragCanvasRow* home = neighbour->GetRow();
    if (!home) return 0;
    const bool before = link->GetPredecessor() == activity;
    if (activity->HasPresent()) {
        // Resized around: days the link still allows stay as they are.
        const Days allowed = link->Window(activity);
        // The edge that faces the neighbour is tested: the end of a predecessor or the start of a
        // successor. Both limits of the window count as inside.
        const Day<Time> edge = before ? activity->GetPresent().To() : activity->GetPresent().From();
        const bool inside = allowed.From() <= edge && edge <= allowed.To();
        if (inside || activity->IsHeld()) {
            activity->SetRange(activity->GetPresent());
            activity->ShownRef() = 1;
            DragCanvasRow* own = activity->GetPresentRow();
            // Without a row of its own the activity counts as fitting. An Abe activity does too
            // even when its row refuses it, but PlaceAsIs has run by then and set its frame.
            const int fits = !own || own->PlaceAsIs(activity) || activity->IsAbe();
            // A held activity outside the window keeps its place, yet the answer is 0 because the
            // link is not met.
            return inside && fits ? 1 : 0;
        }
    }
    // The window widened by the activity's own days on the side it goes, within its neighbour's
    // row.
    Days window = link->Window(activity);
    const WorkingDayWalk<Day<Time>> walk(home->GetPeriod(), activity->IgnoreWeekends());
    if (before) {
        // The link's window says where the end may lie, but the slot must hold the whole activity.
        // With a window of 10 to 12 and three working days before it, the search starts at 7. If
        // the period has too few days, its edge is used.
        const std::optional<Days> days = walk.Backward(window.From(), activity->GetLength());
        window.FromRef() = days ? days->From() : home->GetPeriod().From();
    } else {
        const std::optional<Days> days = walk.Forward(window.To(), activity->GetLength());
        window.ToRef() = days ? days->To() : home->GetPeriod().To();
    }
    const auto at = std::find(begin(), end(), home) - begin();
    // The side that starts at the neighbour's row goes first in each turn: towards the front for
    // a predecessor, towards the back for a successor.
    const int step = before ? -1 : 1;
    // For a predecessor whose neighbour sits at index 4, first runs 4, 3, 2 and second runs 5, 6,
    // 7, so rows are tried in the order 4, 5, 3, 6.
    long first = at;
    long second = at - step;
    const long count = static_cast<long>(size());
    auto inside = [count](long i) { return i >= 0 && i < count; };
    // The numbers are starting limits that a row has to beat before it is chosen at all.
    Choice fitting{nullptr, before ? 5256000 : 3650, {}};
    Choice shortRow{nullptr, before ? -5256000 : -3650, {}};
    DragCanvasRow* accepting = nullptr;
    const int length = activity->GetLength();
    // Takes the next candidate of one side, moving its position past it.
    auto next = [&](long& position, int direction) -> DragCanvasRow* {
        for (; inside(position); position += direction) {
            DragCanvasRow* row = (*this)[static_cast<std::size_t>(position)];
            if (!row->AcceptsRequirements(*activity->GetTemplateActivity())) continue;
            // The first row that meets the requirements is remembered even if it has no free slot,
            // as the fallback at the end.
            if (!accepting) accepting = row;
            Days slot;
            const int has = before ? row->FreeSlotBefore(window, *activity, slot)
                                   : row->FreeSlotAfter(window, *activity, slot);
            if (!has) continue;
            // Returning skips the loop's own step, so the position is moved on here; otherwise the
            // same row would be met again.
            position += direction;
            // A slot of seven working days for an activity of five leaves 2; a slot of three gives
            // -2 and counts as a shortage.
            const int spare = CountWorkingDays(slot) - length;
            const bool narrow = slot.Length() < activity->Length();
            const Day<Time> day =
                before ? (narrow ? window.To() : slot.To()) : (narrow ? window.From() : slot.From());
            // The comparison is strict, so of two rows with equal spare days the one met earlier,
            // nearer the neighbour, is kept.
            if (spare >= 0 && spare < fitting.spare) fitting = Choice{row, spare, day};
            if (spare < 0 && spare > shortRow.spare) shortRow = Choice{row, spare, day};
            return row;
        }
        return nullptr;
    };
    // A good find does not end the search: both sides run to their ends, and the results are
    // gathered in the two choices.
    while (inside(first) || inside(second)) {
        next(first, step);
        next(second, -step);
    }
    auto place = [&](DragCanvasRow* row, const Day<Time>& day) {
        // The end facing the neighbour is fixed and the other follows from the activity's length.
        if (before)
            activity->PlaceEndingAt(day, row->GetPeriod());
        else
            activity->PlaceStartingAt(day, row->GetPeriod());
        row->PlaceAsIs(activity);
    };
    if (fitting.row) {
        place(fitting.row, fitting.day);
        return 1;
    }
    if (shortRow.row) {
        place(shortRow.row, shortRow.day);
        // The activity still gets a place where the shortage is least, but 0 tells the caller that
        // it has no real room there.
        return 0;
    }
    const Day<Time> edge = before ? window.To() : window.From();
    place(accepting ? accepting : home, edge);
    // With no row that meets the requirements the activity is put on the neighbour's row and not
    // shown.
    activity->ShownRef() = accepting ? 1 : 0;
    return 0;
}

void DragProjectCanvas::DeleteRows()
{
    // The row's destructor looks into the dragged activities still entered in it, so they must not
    // be deleted before the rows.
    for (auto* row : *this)
        delete row;
    clear();
}

void CollectDragProjectCanvas(IPlanView* view, DragProjectCanvas& canvas, PeekInfo** info)
{
    if (info) *info = &GetPeekInfo();
    BuildDragProjectCanvas build(canvas, view);
    // A view without a picture leaves the canvas as it was.
    if (PlanViewPicture* picture = view->GetPicture()) picture->AcceptAll(&build);
}
