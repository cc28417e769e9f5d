#pragma once

#include "db/catalogues/DBTaskType.h"
#include "db/framework/ObjectBroker.h"
#include <set>

// Table TaskType: the work teams. Reading files every new row in the work-team list.
class TaskTypeBroker : public ObjectBroker<DBTaskType>
{
public:
    TaskTypeBroker();
    int Error(int code, const char* text) override;
    DBTaskType* RowRecord() override { return &record; }
    void OnRow(DBTaskType* row) override;

    // Each gives 0, or the code of the failed statement. Insert keeps the id the team has.
    int Insert(const TaskType& team);
    int Update(const TaskType& team);
    int Delete(const TaskType& team);

    DBTaskType record;
    int creating = 0;
    // The ids read, so that a second row of one id is seen.
    std::set<long long> read_;
};
