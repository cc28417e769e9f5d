#pragma once

#include "core/framework/ModelForward.h"
#include "db/framework/ObjectBroker.h"
#include "db/plan-items/DBAssignment.h"

// Writes and deletes single assignment rows of one table.
template <class Row, class Other, class TimeT>
class AssignmentBroker : public ObjectBroker<DBAssignment<Row, Other, TimeT>>
{
public:
    explicit AssignmentBroker(const char* table);
    int Error(int code, const char* text) override;
    DBAssignment<Row, Other, TimeT>* RowRecord() override { return &record; }

    DBAssignment<Row, Other, TimeT> record;

private:
    int creating_ = 0;
};

extern template class AssignmentBroker<Task, Resource, Time>;
extern template class AssignmentBroker<Resource, Task, Time>;
