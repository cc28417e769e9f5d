/*
 * Works out where a successor goes after its predecessor's end has moved. Calculate shifts the
 * start by the same number of calendar days, then collects counting days around it until the
 * activity's length is reached. It returns 0 when no such range is found and leaves the result
 * untouched then.
 */
#pragma once

#include "commands/activity-dates/MovingProjectConstraint.h"
#include "commands/activity-dates/ProjectActivityMoveCalculator.h"

#include <algorithm>

// Plans the successor from its predecessor's new end: its start follows, its days are rebuilt
// forwards from there on free days of its row.
template <class TimeT>
class SuccessorProjectActivityMoveCalculator : public ProjectActivityMoveCalculator<TimeT>
{
public:
    explicit SuccessorProjectActivityMoveCalculator(MovingProjectConstraint<TimeT>* link) : link_(link) {}

    int Calculate(Range<Day<TimeT>>& result) override
    {
        using Base = ProjectActivityMoveCalculator<TimeT>;
        auto* a = link_->GetPredecessor();
        auto* b = link_->GetSuccessor();
        b->PreviousRangeRef() = b->GetRange();
        const typename Base::Walk walk = b->PlanWalk(b->IgnoresWeekends());
        // Positive when the predecessor ends later: an end that goes from day 10 to day 13 gives
        // 3, one that goes back to day 8 gives -2.
        const int len = CalendarDaysFromTo(a->PreviousRangeRef().To(), a->GetRange().To());
        const auto window = link_->SuccessorStartWindow();
        const auto lo = window.To();
        const auto hi = window.From();
        const auto period = b->PlanPeriod();
        auto r = b->GetRange();
        if (b->NoFit()) {
            if (!Base::RigidShift(walk, r, len)) return 0;
            result = r;
            return 1;
        }
        if (len < 0) {
            // Both loops draw on one budget. With len -3 and two free days before the start, the
            // first loop uses 2 and the second may go 1 day further, over occupied days too, if lo
            // allows it.
            int moved = 0;
            for (; moved < -len && b->IsDayFree(MoveDays(r.From(), -1)) && r.From() > hi; ++moved)
                r.FromRef() = MoveDays(r.From(), -1);
            if (!Base::SnapStart(walk, r.FromRef(), -1)) return 0;
            for (; moved < -len && r.From() > lo; ++moved)
                r.FromRef() = MoveDays(r.From(), -1);
            if (!Base::SnapStart(walk, r.FromRef(), -1)) return 0;
        } else {
            r.FromRef() = MoveDays(r.From(), len);
            if (!Base::SnapStart(walk, r.FromRef(), 1)) return 0;
        }
        r.FromRef() = std::min(r.From(), period.To());
        if (r.From() == b->GetRange().From()) {
            result = b->GetRange();
            return 1;
        }
        const int length = b->GetActivity()->GetDays();
        int count = 0;
        // The range starts empty and To is the first day not yet taken. Days that do not count
        // widen the range without raising count. If 5 days are needed and the free run gives 3,
        // the later loops look for the other 2 without asking whether a day is free.
        r.ToRef() = r.From();
        while (count < length && b->IsDayFree(r.To())) {
            count += walk.Counts(r.To());
            r.ToRef() = MoveDays(r.To(), 1);
        }
        if (len > 0)
            while (count < length && MoveDays(r.From(), -1) >= hi) {
                r.FromRef() = MoveDays(r.From(), -1);
                count += walk.Counts(r.From());
            }
        while (count < length && period.ContainsTime(r.To())) {
            count += walk.Counts(r.To());
            r.ToRef() = MoveDays(r.To(), 1);
        }
        // Never back before the earliest start the predecessor's new end allows: a successor that
        // cannot start after its predecessor refuses the step.
        while (count < length && period.ContainsTime(MoveDays(r.From(), -1)) &&
               MoveDays(r.From(), -1) >= lo) {
            r.FromRef() = MoveDays(r.From(), -1);
            count += walk.Counts(r.From());
        }
        if (count < length) return 0;
        result = r;
        return 1;
    }

private:
    MovingProjectConstraint<TimeT>* link_;
};
