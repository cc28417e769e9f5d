/*
 * Computes new dates for the predecessor of a link after its successor has moved. The end day is
 * placed first, from the distance the successor's start travelled, and the range is then rebuilt
 * from that end until it has the activity's number of days. Free days are preferred; occupied ones
 * are taken only when those do not suffice.
 */
#pragma once

#include "commands/MovingProjectConstraint.h"
#include "commands/ProjectActivityMoveCalculator.h"

// Plans the predecessor from its successor's new start: its end follows, its days are rebuilt
// backwards from there on free days of its row.
template <class TimeT>
class PredecessorProjectActivityMoveCalculator : public ProjectActivityMoveCalculator<TimeT>
{
public:
    explicit PredecessorProjectActivityMoveCalculator(MovingProjectConstraint<TimeT>* link) : link_(link) {}

    void Calculate(Range<Day<TimeT>>& result) override
    {
        using namespace moving_days;
        auto* a = link_->GetPredecessor();
        auto* b = link_->GetSuccessor();
        // Stored before any return, because the movement of a neighbour is measured against its
        // previous range, as is done with the successor below.
        a->PreviousRangeRef() = a->GetRange();
        const int ignore = a->IgnoresWeekends();
        // Positive when the successor now starts later: from the 10th to the 13th gives 3.
        const int len = DaysBetween(b->GetRange().From(), b->PreviousRangeRef().From());
        const auto window = link_->PredecessorEndWindow();
        const auto lo = window.To();
        const auto hi = window.From();
        const auto period = a->PlanPeriod();
        auto r = a->GetRange();
        if (a->NoFit()) {
            result = RigidShift(r, len, ignore);
            return;
        }
        if (len <= 0) {
            r.ToRef() = MoveDays(r.To(), len);
            SnapTo(r.ToRef(), -1, ignore);
        } else {
            // Both loops share the counter, so together they move the end by at most len days:
            // first over free days up to lo, then up to hi whether free or not. The snaps are not
            // counted.
            int moved = 0;
            for (; moved < len && a->IsDayFree(r.To()) && r.To() < lo; ++moved)
                r.ToRef() = MoveDays(r.To(), 1);
            SnapTo(r.ToRef(), 1, ignore);
            for (; moved < len && r.To() < hi; ++moved)
                r.ToRef() = MoveDays(r.To(), 1);
            SnapTo(r.ToRef(), 1, ignore);
        }
        r.ToRef() = std::max(r.To(), period.From());
        // An end that comes out where it was leaves the whole range as it is, without a rebuild.
        if (r.To() == a->GetRange().To()) {
            result = a->GetRange();
            return;
        }
        const int length = a->GetActivity()->GetDays();
        int count = 0;
        // The end is exclusive, so the range starts empty. Days off are taken in without counting:
        // three days ending before a Tuesday, with Saturday and Sunday off, take Monday, the
        // weekend, Friday and Thursday.
        r.FromRef() = r.To();
        while (count < length && a->IsDayFree(MoveDays(r.From(), -1))) {
            r.FromRef() = MoveDays(r.From(), -1);
            count += Counts(r.From(), ignore);
        }
        // For a successor that moved earlier, missing days are first sought after the end, up to
        // lo.
        if (len < 0)
            while (count < length && r.To() < lo) {
                count += Counts(r.To(), ignore);
                r.ToRef() = MoveDays(r.To(), 1);
            }
        // Still too short: occupied days are now accepted too, back to the start of the plan
        // period.
        while (count < length && period.ContainsTime(MoveDays(r.From(), -1))) {
            r.FromRef() = MoveDays(r.From(), -1);
            count += Counts(r.From(), ignore);
        }
        // The remaining days go after the end. If the period runs out here as well, the result
        // stays shorter than length.
        while (count < length && period.ContainsTime(MoveDays(r.To(), 1))) {
            count += Counts(r.To(), ignore);
            r.ToRef() = MoveDays(r.To(), 1);
        }
        result = r;
    }

private:
    MovingProjectConstraint<TimeT>* link_;
};
