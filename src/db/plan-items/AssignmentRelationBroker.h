#pragma once

#include "core/time/Time.h"
#include "db/framework/ObjectBroker.h"
#include "db/plan-items/DBAssignmentRelation.h"

// Inserts pair rows; the table has no key, so rows are never updated through it.
template <class TimeT> class AssignmentRelationBroker : public ObjectBroker<DBAssignmentRelation<TimeT>>
{
public:
    explicit AssignmentRelationBroker(const char* table);
    int Error(int code, const char* text) override;
    DBAssignmentRelation<TimeT>* RowRecord() override { return &record; }

    DBAssignmentRelation<TimeT> record;

private:
    int creating_ = 0;
};

extern template class AssignmentRelationBroker<Time>;
