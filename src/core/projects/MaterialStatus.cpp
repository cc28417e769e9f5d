/*
 * Condenses material records into minima per state and then judges an activity's days against
 * them. Summarise has to run first, since Check and MoveLimit read the condensed fields and not
 * the records. Check also stores the lateness it measured, and MoveLimit updates a stored range
 * and returns a reference to it.
 */
#include "core/projects/MaterialStatus.h"

#include "core/time/CalendarDays.h"

#include <algorithm>

namespace
{
Time NoDate()
{
    Time t;
    return EndOfTime(t);
}

// Minima start here, so an offset or lead time replaces it only when it is below 1000.
constexpr int NotSet = 1000;

int LevelIfInside(const Range<Day<Time>>& window, const Day<Time>& today, int level)
{
    return window.From() <= today && today < window.To() ? level : 0;
}
} // namespace

void MaterialStatus::Reset()
{
    daysLate_ = 0;
    // With no records these two stay crossed at 2 and 0, which makes Check return 0 and MoveLimit
    // keep the full range.
    lowestState_ = 2;
    highestState_ = 0;
    state1Delivery_ = NoDate();
    state1Offset_ = NotSet;
    state1LeadTime_ = NotSet;
    state0Delivery_ = NoDate();
    state0Offset_ = NotSet;
    state0LeadTime_ = NotSet;
    onSite_ = 0;
    Time earliest;
    earliest.SetEarliest();
    moveLimit_ = Range<Day<Time>>(Day<Time>(earliest), Day<Time>(NoDate()));
}

void MaterialStatus::Summarise(const MaterialList& records)
{
    Reset();
    for (const auto& record : records) {
        highestState_ = std::max(highestState_, record->state);
        lowestState_ = std::min(lowestState_, record->state);
        if (record->state == 2) {
            onSite_ = 1;
        } else if (record->state == 1) {
            state1Delivery_ = std::min(state1Delivery_, record->delivery);
            state1Offset_ = std::min(state1Offset_, record->offset);
            state1LeadTime_ = std::min(state1LeadTime_, record->leadTime);
        } else if (record->state == 0) {
            state0Delivery_ = std::min(state0Delivery_, record->delivery);
            state0Offset_ = std::min(state0Offset_, record->offset);
            state0LeadTime_ = std::min(state0LeadTime_, record->leadTime);
        }
    }
}

int MaterialStatus::Check(const Range<Day<Time>>& days)
{
    return Check(days, Day<Time>(Time::Now()));
}

int MaterialStatus::Check(const Range<Day<Time>>& days, const Day<Time>& today)
{
    if (days.To() <= today || lowestState_ == 2) return 0;
    if (state0Delivery_ < NoDate()) {
        // An offset of 5 and a lead time of 20 open the window 15 days before the activity's first
        // day; the two minima may come from different records.
        Range<Day<Time>> window(MoveDays(days.From(), state0Offset_ - state0LeadTime_), days.To());
        daysLate_ = CalendarDaysFromTo(window.From(), today);
        if (LevelIfInside(window, today, 2)) return 2;
    }
    // State 1 is judged only when state 0 gave no warning, and its lateness then replaces the one
    // stored above.
    if (!(state1Delivery_ < NoDate())) return 0;
    Range<Day<Time>> window(MoveDays(Day<Time>(state1Delivery_), state1Offset_ - state1LeadTime_), days.To());
    daysLate_ = CalendarDaysFromTo(window.From(), today);
    return LevelIfInside(window, today, 1);
}

const Range<Day<Time>>& MaterialStatus::MoveLimit(const Range<Day<Time>>& days)
{
    if (highestState_ == 2) {
        // Only the start moves; the end stays as Reset set it.
        moveLimit_.FromRef() = days.From();
    } else if (highestState_ == 1) {
        moveLimit_ = Range<Day<Time>>(Day<Time>(state1Delivery_), Day<Time>(state1Delivery_));
    }
    return moveLimit_;
}
