#include "interaction/PlanItemLimits.h"

#include "core/PlanItem.h"
#include "core/PlanSchemaRow.h"
#include "core/Requirement.h"
#include "core/Resource.h"
#include "core/Task.h"

#include <iterator>

template <class Row, class Other, class TimeT>
PlanItemLimits<Row, Other, TimeT>::PlanItemLimits(PlanItem<Row, Other, TimeT>* item, const TimeT& periodStart,
                                                  const TimeT& periodEnd)
{
    for (auto* requirement : item->GetRequirements())
        for (const auto& entry : requirement->GetAssignments())
            if (auto* counterpart = entry.second->GetPartner())
                this->AddTandem(std::make_unique<TandemItem<Row, Other, TimeT>>(counterpart));

    const Range<TimeT> period = item->GetPeriod();
    const auto* row = item->GetRow();
    auto it = row->LowerBound(period.From());
    const TimeT after = it != row->end() && std::next(it) != row->end()
                            ? std::next(it)->second->GetPeriod().From()
                            : periodEnd;
    const TimeT before = it != row->begin() ? std::prev(it)->second->GetPeriod().To() : periodStart;
    this->LimitForward(period.From(), SpanBetween(after, period.To()));
    this->LimitBackward(period.To(), SpanBetween(period.From(), before));
    this->SetDuration(SpanBetween(period.To(), period.From()).GetMinutes());
    this->SetStartMinute(MinuteOfDay(period.From()));
}

template <class Row, class Other, class TimeT>
void PlanItemLimits<Row, Other, TimeT>::AddCommands(LimitsImp::CommandList& list, int minutes)
{
    this->ForEach([&list, minutes](TandemItem<Row, Other, TimeT>& tandem) {
        if (auto command = tandem.CreateCommand(minutes)) list.push_back(std::move(command));
    });
}

template class PlanItemLimits<Task, Resource, Time>;
template class PlanItemLimits<Resource, Task, Time>;
template class PlanItemLimits<Task, Resource, TimeSpan>;
template class PlanItemLimits<Resource, Task, TimeSpan>;
