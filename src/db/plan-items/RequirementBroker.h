#pragma once

#include "core/framework/ModelForward.h"
#include "db/framework/ObjectBroker.h"
#include "db/plan-items/DBRequirement.h"

// Writes and deletes requirement (or application) rows of one table.
template <class Row, class Other, class TimeT>
class RequirementBroker : public ObjectBroker<DBRequirement<Row, Other, TimeT>>
{
public:
    explicit RequirementBroker(const char* table);
    DBRequirement<Row, Other, TimeT>* RowRecord() override { return &record; }

    DBRequirement<Row, Other, TimeT> record;
};

extern template class RequirementBroker<Task, Resource, Time>;
extern template class RequirementBroker<Resource, Task, Time>;
extern template class RequirementBroker<Task, Resource, TimeSpan>;
extern template class RequirementBroker<Resource, Task, TimeSpan>;
