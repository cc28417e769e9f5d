#pragma once

#include "db/framework/ObjectBroker.h"
#include "db/plan/DBTaskStructure.h"
#include "db/plan/TaskStructureRow.h"

#include <vector>

// Writes the TaskStructure links of its list.
class DBStoreTaskStructureBroker : public ObjectBroker<DBTaskStructure>
{
public:
    explicit DBStoreTaskStructureBroker(std::vector<TaskStructureRow>& links);
    DBTaskStructure* RowRecord() override { return &record_; }

    // Each gives 0 or the code of the failed statement; Insert gives the link the next id first.
    int Insert(TaskStructureRow& link);
    int Update(const TaskStructureRow& link);
    int Delete(const TaskStructureRow& link);
    // Valid non-empty links are updated or inserted; stored links made empty or invalid deleted.
    void WriteAll();

private:
    void Fill(const TaskStructureRow& link);

    std::vector<TaskStructureRow>& links_;
    DBTaskStructure record_;
};
