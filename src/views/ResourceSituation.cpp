/*
 * Works out demand and supply for each column of the plan period. Compute cuts the period into
 * columns of CurrentResolutionDays, counts activity requirements as demand and duty requirements
 * as supply, and stores both under the column's start. The percentages read these stored figures,
 * so they reflect the last Compute. Compute adds to the totals without resetting them, so Clear
 * has to come before it is run again.
 */
#include "views/ResourceSituation.h"

#include "app/ResolutionManager.h"
#include "core/ActualPlan.h"
#include "core/ActualPlanPtr.h"
#include "core/PlanItem.h"
#include "core/PlanSchema.h"
#include "core/PlanSchemaRow.h"
#include "core/TimeSpan.h"
#include "core/WorkingDayWalk.h"

#include <algorithm>

namespace
{
Time DateOf(const Time& t)
{
    Time date;
    return date.SetToDateOf(t);
}

// Walks each row's items from the first that starts in the window, counting the requirements of
// those that overlap it; the first item past the window ends the row. Skipped items neither count
// nor end the walk.
template <class Schema, class Skip>
int CountRequirements(Schema& schema, const Range<Time>& window, Skip skip)
{
    int count = 0;
    for (auto* row : schema)
        for (auto it = row->LowerBound(window.From()); it != row->end(); ++it) {
            const auto& item = *it->second;
            if (skip(item)) continue;
            if (!item.GetPeriod().Overlaps(window)) break;
            // Counts requirements, not items: an activity with three requirements adds 3, one with
            // none adds nothing.
            count += static_cast<int>(item.GetRequirements().Count());
        }
    return count;
}
} // namespace

ResourceSituation& GetResourceSituation()
{
    static ResourceSituation situation;
    return situation;
}

void ResourceSituation::Clear()
{
    figures_.clear();
    largest_ = 0;
    totalDemand_ = 0;
    totalSupply_ = 0;
}

void ResourceSituation::Compute()
{
    ActualPlan* plan = GetActualPlan();
    // Without an open plan or a plan period, the figures stay as they are.
    if (!plan || !plan->GetPlanPeriod()) return;
    const Range<Time>& period = *plan->GetPlanPeriod();
    const int days = CurrentResolutionDays();
    Time day = FirstColumnStart(period);
    const Time end = DateOf(period.To());
    // The end date starts no column: a period from Monday the 1st to midnight on the 15th, with
    // 7-day columns, gives columns from the 1st and the 8th.
    for (; day < end; day.AddDays(days)) {
        Time next = day;
        next.AddDays(days);
        const Range<Time> window(day, next);
        auto& figures = figures_[day];
        figures = std::make_unique<ResourceSituationFigures>();
        figures->demand = ColumnDemand(*plan, window);
        figures->supply = ColumnSupply(*plan, window);
        // One maximum for both kinds puts demand and supply on the same scale.
        largest_ = std::max({largest_, figures->demand, figures->supply});
        totalDemand_ += figures->demand;
        totalSupply_ += figures->supply;
    }
}

Time ResourceSituation::FirstColumnStart(const Range<Time>& period)
{
    Time day = DateOf(period.From());
    // Columns longer than a day must start on weekday 0. A period that begins on weekday 3 goes
    // back three days, so its first column starts before the period.
    if (CurrentResolutionDays() > 1)
        while (day.Weekday() != 0)
            day.AddDays(-1);
    return day;
}

int ResourceSituation::UtilisationPercent() const
{
    // Whole percent, rounded down, and it may pass 100: demand 5 against supply 3 gives 166. No
    // supply gives 0 instead of a division by zero.
    return totalSupply_ > 0 ? totalDemand_ * 100 / totalSupply_ : 0;
}

ResourceSituationFigures ResourceSituation::Find(const Time& columnStart) const
{
    const auto found = figures_.find(columnStart);
    // An unknown column start gives default figures, so callers need not check first.
    return found == figures_.end() ? ResourceSituationFigures{} : *found->second;
}

int ResourceSituation::DemandPercent(const Time& columnStart) const
{
    return PercentOfLargest(Find(columnStart).demand);
}

int ResourceSituation::SupplyPercent(const Time& columnStart) const
{
    return PercentOfLargest(Find(columnStart).supply);
}

int ResourceSituation::PercentOfLargest(int figure) const
{
    // With a largest figure of 8, a figure of 6 gives 75; the check covers columns that are all
    // zero.
    return largest_ > 0 ? figure * 100 / largest_ : 0;
}

int ResourceSituation::WorkingDaysPerColumn()
{
    const int days = CurrentResolutionDays();
    // A one-day column counts as one working day, whichever weekday it falls on.
    if (days == 1) return 1;
    // A column counts the template working days of a week that starts on a Monday.
    return CountWorkingDays(
        Range<Day<TimeSpan>>(Day<TimeSpan>(TimeSpan()), Day<TimeSpan>(TimeSpan(days, 0, 0, 0))));
}

int ResourceSituation::ColumnDemand(ActualPlan& plan, const Range<Time>& window)
{
    // No activity is skipped on the demand side.
    return CountRequirements(plan.GetActivitySchema(), window, [](const auto&) { return false; });
}

// Counts the requirements of duties, the same unit as demand, so the two can be divided by each
// other.
int ResourceSituation::ColumnSupply(ActualPlan& plan, const Range<Time>& window)
{
    // A duty over a vacancy of its employee offers nobody.
    return CountRequirements(plan.GetDutySchema(), window,
                             [](const auto& duty) { return duty.HasVacancyConflict() != 0; });
}
