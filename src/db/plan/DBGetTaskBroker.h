/*
 * Fills a list of tasks as part of being constructed; the list is the caller's own, held by
 * reference.
 */
#pragma once

#include "core/time/Range.h"
#include "core/time/Time.h"
#include "db/framework/ObjectBroker.h"
#include "db/framework/SharedIds.h"
#include "db/plan/DBTask.h"
#include "db/plan/LoadedTaskRow.h"

#include <set>
#include <vector>

// Reads the Task rows overlapping the period, in "seq,fra" order, into the list.
class DBGetTaskBroker : public ObjectBroker<DBTask>
{
public:
    DBGetTaskBroker(std::vector<LoadedTaskRow>& rows, const Range<Time>& period);
    int Error(int code, const char* text) override;
    DBTask* RowRecord() override { return &record_; }
    void OnRow(DBTask* row) override;

private:
    std::vector<LoadedTaskRow>& rows_;
    DBTask record_;
    // While this is nonzero, Error answers 0; otherwise it leaves the answer to the base class.
    int creating_ = 0;
    SharedIds ids_;
    std::set<int> read_;
};
