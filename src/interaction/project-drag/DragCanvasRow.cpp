/*
 * Keeps the activities of one plan row in a map ordered by first day and works out where a dragged
 * activity can go among them. The Place methods set dates and frame, then go through Accept, which
 * asks Fits and enters the activity when there is room. Fits and the peek count both rest on
 * FreeGapAt, while the two slot searches share one template that walks the map from its end or its
 * start. The map mixes copies made here with dragged activities the row does not own, and an entry
 * keeps the key it was entered under, even if its activity's dates change later.
 */
#include "interaction/project-drag/DragCanvasRow.h"

#include "app/settings/ProjectOptions.h"
#include "commands/activity-dates/ActivityDays.h"
#include "commands/assignments/WorkTeamMatch.h"
#include "core/plan/PlanItem.h"
#include "core/plan/PlanSchemaRow.h"
#include "core/projects/ProjectActivity.h"
#include "core/time/CalendarDays.h"
#include "core/time/WorkingDayWalk.h"
#include "interaction/project-drag/DraggingProjectActivity.h"
#include "interaction/project-drag/PeekInfo.h"
#include "platform/mfc/CDC.h"
#include "platform/win/base/Rect.h"
#include "views/drawing/DCSetup.h"
#include "views/drawing/MappedWindowDC.h"
#include "views/planview/IPlanView.h"

#include <algorithm>
#include <set>

DragCanvasRow::DragCanvasRow(IPlanView* view, RowT* row, int rowKey)
    : period_(row->GetPeriod()), view_(view), row_(row), rowKey_(rowKey)
{
    RefreshBand();
    std::set<const ProjectActivity<Time>*> taken;
    for (const auto& entry : *row_) {
        const ProjectActivity<Time>* activity = entry.second->GetProjectActivity();
        // Several plan items can belong to one project activity; the set lets it in once. Items
        // without a project activity are passed over.
        if (!activity || !taken.insert(activity).second) continue;
        owned_.push_back(std::make_unique<TemporaryProjectActivity>(*activity));
        occupants_[owned_.back()->From().AsTime()] = owned_.back().get();
    }
}

DragCanvasRow::~DragCanvasRow()
{
    // A dragged activity still entered here forgets the row, so that it never reaches back into it.
    for (const auto& entry : occupants_)
        if (auto* dragged = dynamic_cast<DraggingProjectActivity*>(entry.second);
            dragged && dragged->GetRow() == this) {
            // The row test above matters because an activity may since have been accepted by
            // another row, and that link must survive this row's end.
            dragged->SetRow(nullptr);
            dragged->InRowRef() = 0;
        }
}

void DragCanvasRow::RefreshBand()
{
    bandShown_ = 0;
    if (!view_) return;
    RECT band{};
    view_->GetRowLineExtent(rowKey_, band);
    // The right and bottom edges are converted as the last points inside the line and made
    // exclusive again afterwards, which is how PtInRect reads them.
    band.right -= 1;
    band.bottom -= 1;
    bandShown_ = view_->RowToCellRect(rowKey_, band);
    band.right += 1;
    band.bottom += 1;
    band_ = band;
}

int DragCanvasRow::HitTest(POINT point) const
{
    return bandShown_ && PtInRect(&band_, point);
}

DragCanvasRow::Days DragCanvasRow::FreeGapAt(const Day<Time>& day) const
{
    // Ends are exclusive. With occupants 3 to 5 and 10 to 12, day 7 finds 10 as the next start and
    // 5 as the previous end, so the gap is 5 to 10. Day 4 lies before that gap's start and day 3
    // is itself an occupant's first day, so both get an empty range.
    auto next = occupants_.lower_bound(day.AsTime());
    const Day<Time> start = next == occupants_.begin() ? period_.From() : std::prev(next)->second->To();
    const Day<Time> end = next == occupants_.end() ? period_.To() : next->second->From();
    if (start <= day && day < end) return Days(start, end);
    return Days(end, end);
}

int DragCanvasRow::Fits(const Days& range) const
{
    // The end day is looked up first. With an occupant at 10 and a range of 7 to 10, day 10 gives
    // an empty gap although the range fits, so the lookup is repeated from day 7. A range that
    // runs across an occupant fails at the last test, since the gap found does not enclose it.
    Days gap = FreeGapAt(range.To());
    if (!gap.IsValid()) return 0;
    if (gap.IsEmpty()) gap = FreeGapAt(range.From());
    const Days common = Days::Intersect(gap, range);
    return common.IsValid() && !common.IsEmpty() && gap.Encloses(range);
}

int DragCanvasRow::Accept(DraggingProjectActivity* activity)
{
    // Counting has to come before the activity is entered, or its own days would no longer be
    // found free.
    if (GetPeekInfo().peekOn) CountFreeWorkingDays(*activity);
    const int fits = activity->IsComplete() && Fits(activity->GetRange());
    if (fits) {
        occupants_[activity->From().AsTime()] = activity;
        activity->InRowRef() = 1;
    }
    activity->SetRow(this);
    return fits;
}

int DragCanvasRow::AcceptsRequirements(const ProjectActivity<TimeSpan>& templateActivity) const
{
    return MatchesWorkTeam(*row_, templateActivity.RequirementsRef(),
                           GetProjectOptions().GetMatchingThreshold());
}

int DragCanvasRow::PlaceAsIs(DraggingProjectActivity* activity)
{
    // The frame is set before the fit is known, so a refused activity still has one to show at
    // this place.
    activity->FrameRef() = FrameOf(activity->GetRange());
    return Accept(activity);
}

int DragCanvasRow::PlaceWithStart(DraggingProjectActivity* activity, const Day<Time>& day)
{
    // The end stays where it is, so this resizes the activity instead of shifting it.
    activity->FromRef() = day;
    return PlaceAsIs(activity);
}

int DragCanvasRow::PlaceWithEnd(DraggingProjectActivity* activity, const Day<Time>& day)
{
    activity->ToRef() = day;
    return PlaceAsIs(activity);
}

int DragCanvasRow::PlaceGrabbed(DraggingProjectActivity* activity, POINT point, int forward)
{
    // Logical x counts minutes, which lets the cursor's position be turned straight into a day.
    POINT logical = point;
    POINT middle{};
    Day<Time> day;
    {
        std::unique_ptr<MappedWindowDC> dc;
        if (view_) {
            dc = std::make_unique<MappedWindowDC>(view_->CreateLocalGridDCSetup(), view_->GetWindow());
            (*dc)->DPtoLP(&logical);
        }
        day = Day<Time>(Time::FromMinutes(logical.x));
        // 720 minutes is half a day, so this is noon of the cursor's day, turned back into pixels
        // for the peek.
        middle = POINT{day.AsTime().ToMinutes() + 720, logical.y};
        if (dc) (*dc)->LPtoDP(&middle);
    }
    // The offset is in days of 1440 minutes. An activity grabbed two days after its start, with
    // the cursor on day 10, starts on day 8.
    const Day<Time> start(Time::FromMinutes(day.AsTime().ToMinutes() - activity->GrabOffsetRef() * 1440));
    const WorkingDayWalk<Day<Time>> walk(period_, activity->IgnoreWeekendsRef());
    // When the walk finds no suitable day within the period, the unadjusted start is used.
    activity->PlaceStartingAt((forward ? walk.Next(start) : walk.Previous(start)).value_or(start), period_);
    activity->FrameRef() = FrameOf(activity->GetRange());
    PeekInfo& peek = GetPeekInfo();
    peek.frame = activity->GetFrame();
    peek.topOffset = activity->GetFrame().top - band_.top;
    peek.dayMiddle = middle.x;
    // An activity that fits is already entered when the requirements are checked, so an answer of
    // 0 does not mean that the row is without it.
    if (!Accept(activity)) return 0;
    return AcceptsRequirements(*activity->GetTemplateActivity());
}

namespace
{
using Days = Range<Day<Time>>;

// The free slot of the window on a row with the plan days and the occupants met in walk order:
// the latest one (latest) or the earliest, cut to the activity's working days at its far end.
template <class It>
int FreeSlot(It first, It last, bool latest, const Days& window, const Days& planDays,
             const DraggingProjectActivity& activity, Days& slot)
{
    const int wanted = CountWorkingDays(activity.GetRange());
    slot = Days::Intersect(window, planDays);
    if (!slot.IsValid() || slot.IsEmpty()) return 0;
    for (; first != last; ++first) {
        const Days occupant = first->second->GetRange();
        if (occupant.Encloses(slot)) return 0;
        if (slot.Encloses(occupant)) {
            // An occupant inside the slot splits it. Searching for the latest slot in 1 to 20 with
            // an occupant at 8 to 12, the piece 12 to 20 is tried first; if it has too few working
            // days, the search goes on in 1 to 8.
            const Days nearEnd = latest ? Days(occupant.To(), slot.To()) : Days(slot.From(), occupant.From());
            if (CountWorkingDays(nearEnd) >= wanted) {
                slot = nearEnd;
                break;
            }
            slot = latest ? Days(slot.From(), occupant.From()) : Days(occupant.To(), slot.To());
            // A slot that has become too short ends the walk but is still answered, so that the
            // caller can weigh how much is missing.
            if (CountWorkingDays(slot) < wanted) break;
        } else if (occupant.Overlaps(slot)) {
            slot = activity_days::RangeChangeSpan(slot, Days::Intersect(slot, occupant));
            if (!slot.IsValid() || slot.IsEmpty()) return 0;
            if (CountWorkingDays(slot) < wanted) break;
        }
    }
    // The slot's near end is pulled in to a day the walk accepts. If there is none, both ends meet
    // and the empty slot gives 0.
    const WorkingDayWalk<Day<Time>> walk(slot, activity.IgnoreWeekends());
    if (latest)
        slot.ToRef() = walk.LastEnd().value_or(slot.From());
    else
        slot.FromRef() = walk.First().value_or(slot.To());
    return slot.IsValid() && !slot.IsEmpty();
}
} // namespace

int DragCanvasRow::FreeSlotBefore(const Days& window, const DraggingProjectActivity& activity,
                                  Days& slot) const
{
    // Reverse iteration meets the latest occupants first, as the search for the latest slot needs.
    return FreeSlot(occupants_.rbegin(), occupants_.rend(), true, window, row_->GetPlanDays(), activity,
                    slot);
}

int DragCanvasRow::FreeSlotAfter(const Days& window, const DraggingProjectActivity& activity,
                                 Days& slot) const
{
    return FreeSlot(occupants_.begin(), occupants_.end(), false, window, row_->GetPlanDays(), activity, slot);
}

RECT DragCanvasRow::FrameOf(const Days& range) const
{
    // The horizontal edges are minutes until the device context converts them. Without a view they
    // are returned in that form.
    RECT frame{range.From().AsTime().ToMinutes(), 40, range.To().AsTime().ToMinutes(), 75};
    if (!view_) return frame;
    view_->RowRectToPlan(rowKey_, frame);
    MappedWindowDC dc(view_->CreateLocalGridDCSetup(), view_->GetWindow());
    dc->LPtoDP(&frame);
    return frame;
}

void DragCanvasRow::CountFreeWorkingDays(const DraggingProjectActivity& activity) const
{
    int count = 0;
    for (const Day<Time>& d : WorkingDayWalk<Day<Time>>(activity.GetRange(), 0).CountingDays())
        if (!FreeGapAt(d).IsEmpty()) ++count;
    // Each free working day counts once per requirement: four free days and three requirements add
    // 12. The sum is added to what other activities have already put there.
    GetPeekInfo().total += count * static_cast<int>(activity.GetTemplateActivity()->RequirementsRef().size());
}

void DragCanvasRow::Remove(const TemporaryProjectActivity* activity)
{
    // The search goes by pointer, not by key, because the activity's first day may have changed
    // since it was entered.
    for (auto it = occupants_.begin(); it != occupants_.end(); ++it)
        if (it->second == activity) {
            occupants_.erase(it);
            return;
        }
}
