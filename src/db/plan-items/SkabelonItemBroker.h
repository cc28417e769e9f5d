#pragma once

#include "core/framework/ModelForward.h"
#include "db/framework/ObjectBroker.h"
#include "db/plan-items/DBSkabelonItem.h"

// Writes the plan item rows of one template; every row it writes carries the template's id.
template <class Row, class Other, class TimeT>
class SkabelonItemBroker : public ObjectBroker<DBSkabelonItem<Row, Other, TimeT>>
{
public:
    SkabelonItemBroker(const char* table, int templateId, PlanSchema<Row, Other, TimeT>* schema);
    int Error(int code, const char* text) override;
    DBSkabelonItem<Row, Other, TimeT>* RowRecord() override { return &record; }

    DBSkabelonItem<Row, Other, TimeT> record;

private:
    PlanSchema<Row, Other, TimeT>* schema_;
    int creating_ = 0;
};

extern template class SkabelonItemBroker<Task, Resource, TimeSpan>;
extern template class SkabelonItemBroker<Resource, Task, TimeSpan>;
