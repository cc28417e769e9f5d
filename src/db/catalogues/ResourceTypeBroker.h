#pragma once

#include "db/catalogues/DBResourceType.h"
#include "db/framework/ObjectBroker.h"
#include <set>

// Table ResourceType: the employees. Reading files every row in the employee list, with its
// work-hour profile.
class ResourceTypeBroker : public ObjectBroker<DBResourceType>
{
public:
    ResourceTypeBroker();
    int Error(int code, const char* text) override;
    DBResourceType* RowRecord() override { return &record; }
    void OnRow(DBResourceType* row) override;

    // Each gives 0, or the code of the failed statement. Insert first gives the employee the next
    // id of the table.
    int Insert(Person& person);
    int Update(const Person& person);
    int Delete(const Person& person);

    DBResourceType record;
    int creating = 0;
    // The ids read, so that a second row of one id is seen.
    std::set<long long> read_;
};
