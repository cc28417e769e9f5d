#include "views/planview/ResourceSituation.h"

#include "app/ResolutionManager.h"
#include "core/plan/ActualPlan.h"
#include "core/plan/ActualPlanPtr.h"
#include "core/plan/PlanItem.h"
#include "core/plan/PlanSchema.h"
#include "core/plan/PlanSchemaRow.h"
#include "core/plan/Requirement.h"
#include "core/time/TimeSpan.h"
#include "core/time/WorkingDayWalk.h"

#include <algorithm>
#include <vector>

namespace
{
Time DateOf(const Time& t)
{
    Time date;
    return date.SetToDateOf(t);
}

// The requirements of the row's items counted for each column. A column's walk takes the row's
// items in start order from the first that starts in the column and ends at the first item whose
// period does not overlap the column (an item without requirements has none, and an empty period
// overlaps nothing): an item that starts before the column is not counted, even where it reaches
// into it. Items the skip test names are passed over without ending the walk.
// A row keys its items by the starts of their periods, and an item's requirements tile its period
// from there: an item that starts in the column overlaps it unless its period is empty, and one
// that starts after the column does not overlap it. So each column's walk ends within the items
// that start in it, or at the first one after them, and one walk of each row in start order
// counts every column, reading only the row's keys, the skip test, the requirement count and the
// first requirement's period: a year of duties is too many to work out each one's period after
// every change. The columns are
// sorted and touch one another.
template <class Schema, class Skip, class Add>
void CountRequirementsByColumn(Schema& schema, const std::vector<Range<Time>>& columns, Skip skip, Add add)
{
    if (columns.empty()) return;
    const Time& last = columns.back().To();
    for (auto* row : schema) {
        std::size_t at = 0;
        // The walk of the column at has ended.
        bool ended = false;
        for (auto it = row->LowerBound(columns.front().From()); it != row->end(); ++it) {
            const Time& start = it->first;
            if (!(start < last)) break;
            while (!(start < columns[at].To())) {
                ++at;
                ended = false;
            }
            if (ended) continue;
            const auto& item = *it->second;
            if (skip(item)) continue;
            const auto& requirements = item.GetRequirements();
            if (requirements.IsEmpty() || requirements.Front()->GetPeriod().IsEmpty()) {
                ended = true;
                continue;
            }
            add(at, static_cast<int>(requirements.Count()));
        }
    }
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
    if (!plan || !plan->GetPlanPeriod()) return;
    const Range<Time>& period = *plan->GetPlanPeriod();
    const int days = CurrentResolutionDays();
    std::vector<Range<Time>> columns;
    const Time end = DateOf(period.To());
    for (Time day = FirstColumnStart(period); day < end;) {
        Time next = day;
        next.AddDays(days);
        columns.emplace_back(day, next);
        day = next;
    }
    std::vector<ResourceSituationFigures> counted(columns.size());
    CountRequirementsByColumn(
        plan->GetActivitySchema(), columns, [](const auto&) { return false; },
        [&counted](std::size_t column, int count) { counted[column].demand += count; });
    // A duty over a vacancy of its employee offers nobody.
    CountRequirementsByColumn(
        plan->GetDutySchema(), columns, [](const auto& duty) { return duty.HasVacancyConflict() != 0; },
        [&counted](std::size_t column, int count) { counted[column].supply += count; });
    for (std::size_t column = 0; column < columns.size(); ++column) {
        const ResourceSituationFigures& figures = counted[column];
        figures_[columns[column].From()] = std::make_unique<ResourceSituationFigures>(figures);
        largest_ = std::max({largest_, figures.demand, figures.supply});
        totalDemand_ += figures.demand;
        totalSupply_ += figures.supply;
    }
}

Time ResourceSituation::FirstColumnStart(const Range<Time>& period)
{
    Time day = DateOf(period.From());
    if (CurrentResolutionDays() > 1)
        while (day.Weekday() != 0)
            day.AddDays(-1);
    return day;
}

int ResourceSituation::UtilisationPercent() const
{
    return totalSupply_ > 0 ? totalDemand_ * 100 / totalSupply_ : 0;
}

ResourceSituationFigures ResourceSituation::Find(const Time& columnStart) const
{
    const auto found = figures_.find(columnStart);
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
    return largest_ > 0 ? figure * 100 / largest_ : 0;
}

int ResourceSituation::WorkingDaysPerColumn()
{
    const int days = CurrentResolutionDays();
    if (days == 1) return 1;
    // A column counts the template working days of a week that starts on a Monday.
    return CountWorkingDays(
        Range<Day<TimeSpan>>(Day<TimeSpan>(TimeSpan()), Day<TimeSpan>(TimeSpan(days, 0, 0, 0))));
}
