/*
 * Collects the links of the task tree in the caller's list while it is being constructed.
 */
#pragma once

#include "core/time/Range.h"
#include "core/time/Time.h"
#include "db/framework/ObjectBroker.h"
#include "db/framework/SharedIds.h"
#include "db/plan/DBTaskStructure.h"
#include "db/plan/TaskStructureRow.h"

#include <set>
#include <vector>

// Reads the TaskStructure links overlapping the period; links with an empty period come too.
class DBGetTaskStructureBroker : public ObjectBroker<DBTaskStructure>
{
public:
    DBGetTaskStructureBroker(const Range<Time>& period, std::vector<TaskStructureRow>& links);
    int Error(int code, const char* text) override;
    DBTaskStructure* RowRecord() override { return &record_; }
    void OnRow(DBTaskStructure* row) override;

private:
    std::vector<TaskStructureRow>& links_;
    // RowRecord hands out this same buffer each time, so OnRow copies out what it wants to keep.
    DBTaskStructure record_;
    int creating_ = 0;
    SharedIds ids_;
    std::set<int> read_;
};
