#pragma once

#include "core/framework/ModelForward.h"

// Moves every plan item of the source's rows into the target's row of the same structure item,
// making that row where the target has none. The rows stay where they are. An item that leaves the
// rows of the side it belongs to counts as held aside until it comes back.
template <class Row, class Other, class TimeT>
void MovePlanItems(PlanSchema<Row, Other, TimeT>& source, PlanSchema<Row, Other, TimeT>& target);

extern template void MovePlanItems(PlanSchema<Task, Resource, Time>&, PlanSchema<Task, Resource, Time>&);
extern template void MovePlanItems(PlanSchema<Resource, Task, Time>&, PlanSchema<Resource, Task, Time>&);
extern template void MovePlanItems(PlanSchema<Task, Resource, TimeSpan>&,
                                   PlanSchema<Task, Resource, TimeSpan>&);
extern template void MovePlanItems(PlanSchema<Resource, Task, TimeSpan>&,
                                   PlanSchema<Resource, Task, TimeSpan>&);
