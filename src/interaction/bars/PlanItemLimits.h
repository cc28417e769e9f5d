#pragma once

#include "core/framework/ModelForward.h"
#include "interaction/bars/TandemLimits.h"

template <class Row, class Other, class TimeT> class PlanItem;

// The limits of moving a whole plan item: the free time between it and its row's neighbours
// (or the plan period), narrowed by the assigned pieces of the other side that it pushes along.
template <class Row, class Other, class TimeT> class PlanItemLimits : public TandemLimits<Row, Other, TimeT>
{
public:
    // A move: gathers the item's pushed pieces and its limits within the period.
    PlanItemLimits(PlanItem<Row, Other, TimeT>* item, const TimeT& periodStart, const TimeT& periodEnd);
    // A drag of one edge (1 the start, 0 the end): outwards through the free time of the row,
    // inwards through the open time at that end of every requirement; nothing is pushed.
    PlanItemLimits(PlanItem<Row, Other, TimeT>* item, const TimeT& periodStart, const TimeT& periodEnd,
                   int edge);

    // One move of each pushed pair that the offset reaches.
    void AddCommands(LimitsImp::CommandList& list, int minutes) override;

private:
    void SetSize(const PlanItem<Row, Other, TimeT>& item);
};

extern template class PlanItemLimits<Task, Resource, Time>;
extern template class PlanItemLimits<Resource, Task, Time>;
extern template class PlanItemLimits<Task, Resource, TimeSpan>;
extern template class PlanItemLimits<Resource, Task, TimeSpan>;
