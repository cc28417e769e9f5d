#pragma once

#include "core/Range.h"
#include "core/Time.h"
#include "db/DBPlanPeriode.h"
#include "db/LoadedTaskRow.h"
#include "db/ObjectBroker.h"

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
};
