#pragma once

#include "core/framework/ModelForward.h"
#include "core/time/Day.h"
#include "core/time/Range.h"
#include "interaction/bars/TemporaryProjectActivity.h"
#include "platform/win/base/Geometry.h"

#include <map>
#include <memory>
#include <vector>

class DraggingProjectActivity;
class IPlanView;

// A task row of the activity plan as a dragged project sees it: its visible period, its line in
// the grid's cell area and the activities in it, keyed by first day. The rules that place a
// dragged activity on the row live here.
class DragCanvasRow
{
public:
    using Days = Range<Day<Time>>;
    using RowT = PlanSchemaRow<Task, Resource, Time>;
    using Occupants = std::map<Time, TemporaryProjectActivity*>;

    // Without a view the row has no band and frames stay empty.
    DragCanvasRow(IPlanView* view, RowT* row, int rowKey);
    DragCanvasRow(const DragCanvasRow&) = delete;
    DragCanvasRow& operator=(const DragCanvasRow&) = delete;
    // Deletes the occupants it made; the dragged ones entered here lose the row.
    ~DragCanvasRow();

    void RefreshBand();
    int HitTest(POINT point) const;
    // The free days around the day: empty when the day lies in an occupant or at its first day.
    Days FreeGapAt(const Day<Time>& day) const;
    // Whether the range lies in one free gap.
    int Fits(const Days& range) const;
    // Enters the activity when it fits; the activity's row becomes this row either way.
    int Accept(DraggingProjectActivity* activity);
    // Whether the row's work team meets enough of the activity's requirements.
    int AcceptsRequirements(const ProjectActivity<TimeSpan>& templateActivity) const;
    int PlaceAsIs(DraggingProjectActivity* activity);
    int PlaceWithStart(DraggingProjectActivity* activity, const Day<Time>& day);
    int PlaceWithEnd(DraggingProjectActivity* activity, const Day<Time>& day);
    // The grabbed activity at the cursor; forward tells which way a non-working day is left.
    int PlaceGrabbed(DraggingProjectActivity* activity, POINT point, int forward);
    // The free part of the window where the activity may end (before) or start (after), cut
    // to the plan; 0 when there is none.
    int FreeSlotBefore(const Days& window, const DraggingProjectActivity& activity, Days& slot) const;
    int FreeSlotAfter(const Days& window, const DraggingProjectActivity& activity, Days& slot) const;
    // The frame of the activity's days, in cell-area pixels.
    RECT FrameOf(const Days& range) const;
    // Adds the requirement-days the activity finds free here to the peek total.
    void CountFreeWorkingDays(const DraggingProjectActivity& activity) const;

    const Days& GetPeriod() const { return period_; }
    IPlanView* GetView() const { return view_; }
    RowT* GetRow() const { return row_; }
    int GetRowKey() const { return rowKey_; }
    const RECT& GetBand() const { return band_; }
    int IsBandShown() const { return bandShown_; }
    Occupants& OccupantsRef() { return occupants_; }
    const Occupants& OccupantsRef() const { return occupants_; }
    // Removes the entry without deleting it.
    void Remove(const TemporaryProjectActivity* activity);

private:
    Days period_;
    IPlanView* view_; // not owned
    RowT* row_;       // not owned
    int rowKey_;
    RECT band_{};
    int bandShown_ = 0;
    Occupants occupants_;
    // The activities already in the row when the drag came; the dragged ones are the set's.
    std::vector<std::unique_ptr<TemporaryProjectActivity>> owned_;
};
