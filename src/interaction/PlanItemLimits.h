#pragma once

#include "core/ModelForward.h"
#include "interaction/TandemLimits.h"

template <class Row, class Other, class TimeT> class PlanItem;

// The limits of moving a whole plan item: the free time between it and its row's neighbours
// (or the plan period), narrowed by the assigned pieces of the other side that it pushes along.
template <class Row, class Other, class TimeT> class PlanItemLimits : public TandemLimits<Row, Other, TimeT>
{
public:
    // Gathers the item's pushed pieces and its limits within the period.
    PlanItemLimits(PlanItem<Row, Other, TimeT>* item, const TimeT& periodStart, const TimeT& periodEnd);

    // One move of each pushed pair that the offset reaches.
    void AddCommands(LimitsImp::CommandList& list, int minutes) override;
};

extern template class PlanItemLimits<Task, Resource, Time>;
extern template class PlanItemLimits<Resource, Task, Time>;
extern template class PlanItemLimits<Task, Resource, TimeSpan>;
extern template class PlanItemLimits<Resource, Task, TimeSpan>;
