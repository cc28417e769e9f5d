/*
 * Works out new dates for a predecessor in two stages: the end first follows the successor's shift
 * within the constraint's window, then the start is found by counting working days back from that
 * end. Free days are preferred, taken ones within the period come next. It reads the successor's
 * previous and current range, so the successor must be laid out first.
 */
#pragma once

#include "commands/activity-dates/MovingProjectConstraint.h"
#include "commands/activity-dates/ProjectActivityMoveCalculator.h"

#include <algorithm>

// Plans the predecessor from its successor's new start: its end follows, its days are rebuilt
// backwards from there on free days of its row.
template <class TimeT>
class PredecessorProjectActivityMoveCalculator : public ProjectActivityMoveCalculator<TimeT>
{
public:
    explicit PredecessorProjectActivityMoveCalculator(MovingProjectConstraint<TimeT>* link) : link_(link) {}

    int Calculate(Range<Day<TimeT>>& result) override
    {
        using Base = ProjectActivityMoveCalculator<TimeT>;
        auto* a = link_->GetPredecessor();
        auto* b = link_->GetSuccessor();
        // Saved before the range changes, because the next predecessor along the chain measures
        // its own len from it.
        a->PreviousRangeRef() = a->GetRange();
        const typename Base::Walk walk = a->PlanWalk(a->IgnoresWeekends());
        const int len = CalendarDaysFromTo(b->PreviousRangeRef().From(), b->GetRange().From());
        const auto window = link_->PredecessorEndWindow();
        const auto lo = window.To();
        const auto hi = window.From();
        const auto period = a->PlanPeriod();
        // A local copy, since the caller passes the node's own range as result and a return of 0
        // must leave that untouched.
        auto r = a->GetRange();
        // The last placement already failed on the row, so free days are not searched and the
        // whole range just shifts.
        if (a->NoFit()) {
            if (!Base::RigidShift(walk, r, len)) return 0;
            result = r;
            return 1;
        }
        if (len <= 0) {
            r.ToRef() = MoveDays(r.To(), len);
            if (!Base::SnapEnd(walk, r.ToRef(), -1)) return 0;
        } else {
            // Both loops share moved, so together they add at most len days; only the first stops
            // at a taken day. With lo 8, hi 13 and len 3, an end at 9 skips the first and reaches
            // 12 in the second, if no snap changes it.
            int moved = 0;
            for (; moved < len && a->IsDayFree(r.To()) && r.To() < lo; ++moved)
                r.ToRef() = MoveDays(r.To(), 1);
            if (!Base::SnapEnd(walk, r.ToRef(), 1)) return 0;
            for (; moved < len && r.To() < hi; ++moved)
                r.ToRef() = MoveDays(r.To(), 1);
            if (!Base::SnapEnd(walk, r.ToRef(), 1)) return 0;
        }
        r.ToRef() = std::max(r.To(), period.From());
        if (r.To() == a->GetRange().To()) {
            result = a->GetRange();
            return 1;
        }
        const int length = a->GetActivity()->GetDays();
        int count = 0;
        // Starts from an empty range at the new end; non-working days widen it without adding to
        // count.
        r.FromRef() = r.To();
        while (count < length && a->IsDayFree(MoveDays(r.From(), -1))) {
            r.FromRef() = MoveDays(r.From(), -1);
            count += walk.Counts(r.From());
        }
        if (len < 0)
            while (count < length && r.To() < lo) {
                count += walk.Counts(r.To());
                r.ToRef() = MoveDays(r.To(), 1);
            }
        while (count < length && period.ContainsTime(MoveDays(r.From(), -1))) {
            r.FromRef() = MoveDays(r.From(), -1);
            count += walk.Counts(r.From());
        }
        // Never on past the latest end the successor's new start allows: a predecessor that
        // cannot end before its successor refuses the step.
        while (count < length && period.ContainsTime(MoveDays(r.To(), 1)) && MoveDays(r.To(), 1) <= hi) {
            count += walk.Counts(r.To());
            r.ToRef() = MoveDays(r.To(), 1);
        }
        if (count < length) return 0;
        result = r;
        return 1;
    }

private:
    MovingProjectConstraint<TimeT>* link_;
};
