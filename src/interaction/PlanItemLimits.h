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
    // The reach of one edge (1 the start, 0 the end): outwards the free time to the neighbour or
    // the period's bound, inwards the open time at that end of every requirement. A resize pushes
    // nothing: it stops in front of assigned pieces.
    PlanItemLimits(PlanItem<Row, Other, TimeT>* item, const TimeT& periodStart, const TimeT& periodEnd,
                   int edge);

    // One move of each pushed pair that the offset reaches.
    void AddCommands(LimitsImp::CommandList& list, int minutes) override;
};

extern template class PlanItemLimits<Task, Resource, Time>;
extern template class PlanItemLimits<Resource, Task, Time>;
extern template class PlanItemLimits<Task, Resource, TimeSpan>;
extern template class PlanItemLimits<Resource, Task, TimeSpan>;
