#pragma once

#include "core/projects/MaterialRecord.h"
#include "core/time/Day.h"
#include "core/time/Range.h"
#include "core/time/Time.h"

#include <memory>
#include <vector>

using MaterialList = std::vector<std::unique_ptr<MaterialRecord>>;

// The summary of the materials of one project activity: whether any is on site, how late they
// are and how early the activity may move.
class MaterialStatus
{
public:
    MaterialStatus() { Reset(); }

    void Reset();
    void Summarise(const MaterialList& records);
    // 0 no warning, 1 from materials in state 1, 2 from materials in state 0, judged on today.
    int Check(const Range<Day<Time>>& days);
    int Check(const Range<Day<Time>>& days, const Day<Time>& today);
    const Range<Day<Time>>& MoveLimit(const Range<Day<Time>>& days);

    int GetDaysLate() const { return daysLate_; }
    int GetLowestState() const { return lowestState_; }
    int GetHighestState() const { return highestState_; }
    int IsOnSite() const { return onSite_; }
    const Range<Day<Time>>& GetMoveLimit() const { return moveLimit_; }

private:
    int daysLate_;
    int lowestState_;
    int highestState_;
    Time state1Delivery_;
    int state1Offset_;
    int state1LeadTime_;
    Time state0Delivery_;
    int state0Offset_;
    int state0LeadTime_;
    int onSite_;
    Range<Day<Time>> moveLimit_;
};
