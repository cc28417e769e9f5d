/*
 * Computes the successor's new day range after its predecessor's end has moved. The start is
 * shifted by the same number of days within the link's window and the plan period, then days are
 * collected around it until the activity's length is reached. Ranges are half open: To is the day
 * after the last one.
 */
#pragma once

#include "commands/MovingProjectConstraint.h"
#include "commands/ProjectActivityMoveCalculator.h"

// Plans the successor from its predecessor's new end: its start follows, its days are rebuilt
// forwards from there on free days of its row.
template <class TimeT>
class SuccessorProjectActivityMoveCalculator : public ProjectActivityMoveCalculator<TimeT>
{
public:
    explicit SuccessorProjectActivityMoveCalculator(MovingProjectConstraint<TimeT>* link) : link_(link) {}

    void Calculate(Range<Day<TimeT>>& result) override
    {
        using namespace moving_days;
        auto* a = link_->GetPredecessor();
        auto* b = link_->GetSuccessor();
        // Saved before the move, because a further link with this activity as predecessor measures
        // its own shift from it.
        b->PreviousRangeRef() = b->GetRange();
        const int ignore = b->IgnoresWeekends();
        const int len = DaysBetween(a->GetRange().To(), a->PreviousRangeRef().To());
        const auto window = link_->SuccessorStartWindow();
        const auto lo = window.To();
        const auto hi = window.From();
        const auto period = b->PlanPeriod();
        auto r = b->GetRange();
        // An activity marked NoFit is shifted as a block; neither the window nor free days are
        // consulted.
        if (b->NoFit()) {
            result = RigidShift(r, len, ignore);
            return;
        }
        if (len < 0) {
            // Both loops share moved, so together they step back at most -len days. The first
            // crosses only free days and stops at hi; the second spends what is left down to lo,
            // free or not. With len -3 and two free days above hi, the second loop has one step
            // left.
            int moved = 0;
            for (; moved < -len && b->IsDayFree(MoveDays(r.From(), -1)) && r.From() > hi; ++moved)
                r.FromRef() = MoveDays(r.From(), -1);
            SnapFrom(r.FromRef(), -1, ignore);
            for (; moved < -len && r.From() > lo; ++moved)
                r.FromRef() = MoveDays(r.From(), -1);
            SnapFrom(r.FromRef(), -1, ignore);
        } else {
            r.FromRef() = MoveDays(r.From(), len);
            SnapFrom(r.FromRef(), 1, ignore);
        }
        r.FromRef() = std::min(r.From(), period.To());
        // An unchanged start keeps the old range whole, so its end is not recounted.
        if (r.From() == b->GetRange().From()) {
            result = b->GetRange();
            return;
        }
        const int length = b->GetActivity()->GetDays();
        // Four passes fill the length, each running only while days are still short. With length
        // 3, start 10, days 10 and 11 free, 12 taken and all of them counting, the first pass ends
        // at [10, 12) with count 2; if len is positive and hi is 9, the second adds day 9 and
        // gives [9, 12).
        int count = 0;
        r.ToRef() = r.From();
        while (count < length && b->IsDayFree(r.To())) {
            count += Counts(r.To(), ignore);
            r.ToRef() = MoveDays(r.To(), 1);
        }
        if (len > 0)
            while (count < length && MoveDays(r.From(), -1) >= hi) {
                r.FromRef() = MoveDays(r.From(), -1);
                count += Counts(r.From(), ignore);
            }
        // From here on days need not be free, only inside the plan period. If that runs out in
        // both directions, the result stays shorter than the length.
        while (count < length && period.ContainsTime(r.To())) {
            count += Counts(r.To(), ignore);
            r.ToRef() = MoveDays(r.To(), 1);
        }
        while (count < length && period.ContainsTime(MoveDays(r.From(), -1))) {
            r.FromRef() = MoveDays(r.From(), -1);
            count += Counts(r.From(), ignore);
        }
        result = r;
    }

private:
    MovingProjectConstraint<TimeT>* link_;
};
