#pragma once

#include "core/framework/ModelForward.h"
#include "db/framework/ObjectBroker.h"
#include "db/plan-items/DBPlanItem.h"

// Writes and deletes plan item rows of one table.
template <class Row, class Other, class TimeT>
class PlanItemBroker : public ObjectBroker<DBPlanItem<Row, Other, TimeT>>
{
public:
    explicit PlanItemBroker(const char* table);
    DBPlanItem<Row, Other, TimeT>* RowRecord() override { return &record; }

    DBPlanItem<Row, Other, TimeT> record;
};

extern template class PlanItemBroker<Task, Resource, Time>;
extern template class PlanItemBroker<Resource, Task, Time>;
extern template class PlanItemBroker<Task, Resource, TimeSpan>;
extern template class PlanItemBroker<Resource, Task, TimeSpan>;
