#pragma once

#include "db/catalogues/DBResourceRequirement.h"
#include "db/framework/ObjectBroker.h"
#include <set>

// Table TaskResourceRequirement: the competence requirements of the work teams. Reading appends
// every new row to its work team's requirements.
class ResourceRequirementBroker : public ObjectBroker<DBResourceRequirement>
{
public:
    ResourceRequirementBroker();
    int Error(int code, const char* text) override;
    DBResourceRequirement* RowRecord() override { return &record; }
    void OnRow(DBResourceRequirement* row) override;

    // Each gives 0, or the code of the failed statement. Insert first gives the requirement the
    // next id of the table.
    int Insert(ResourceRequirement& requirement, const TaskType& team);
    int Update(const ResourceRequirement& requirement, const TaskType& team);
    int Delete(const ResourceRequirement& requirement);

    DBResourceRequirement record;
    int creating = 0;
    // The ids read, so that a second row of one id is seen.
    std::set<long long> read_;
};
