/*
 * Adds periods to the entries of an existing task list, which it changes in place and does not
 * extend.
 */
#pragma once

#include "core/time/Range.h"
#include "core/time/Time.h"
#include "db/framework/ObjectBroker.h"
#include "db/framework/SharedIds.h"
#include "db/plan/DBPlanPeriode.h"
#include "db/plan/LoadedTaskRow.h"

#include <set>
#include <vector>

// Reads the TaskNotDisp rows overlapping the period and files each under its loaded task.
class DBGetTaskPeriodeBroker : public ObjectBroker<DBPlanPeriode>
{
public:
    DBGetTaskPeriodeBroker(std::vector<LoadedTaskRow>& rows, const Range<Time>& period);
    int Error(int code, const char* text) override;
    DBPlanPeriode* RowRecord() override { return &record_; }
    void OnRow(DBPlanPeriode* row) override;

private:
    std::vector<LoadedTaskRow>& rows_;
    DBPlanPeriode record_;
    int creating_ = 0;
    SharedIds ids_;
    // Ids already met in this read: a second row with the same id is skipped, so no period is
    // filed twice.
    std::set<int> read_;
};
