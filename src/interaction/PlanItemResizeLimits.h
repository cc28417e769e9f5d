#pragma once

#include "core/ModelForward.h"
#include "interaction/LimitsImp.h"

template <class Row, class Other, class TimeT> class PlanItem;

// How far an edge of a whole plan item may be dragged: outward to the row's neighbour or the
// period's bound, inward only over open time, since a resize never pushes assigned pieces.
template <class Row, class Other, class TimeT> class PlanItemResizeLimits : public LimitsImp
{
public:
    // Edge 1 is the start, 0 the end.
    PlanItemResizeLimits(PlanItem<Row, Other, TimeT>* item, const TimeT& periodStart, const TimeT& periodEnd,
                         int edge);

    void Preview(int) override {}
    void Reset() override {}
    void AddCommands(CommandList&, int) override {}
};

extern template class PlanItemResizeLimits<Task, Resource, Time>;
extern template class PlanItemResizeLimits<Resource, Task, Time>;
extern template class PlanItemResizeLimits<Task, Resource, TimeSpan>;
extern template class PlanItemResizeLimits<Resource, Task, TimeSpan>;
