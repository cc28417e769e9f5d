#pragma once

#include "core/time/Range.h"
#include "core/time/Time.h"
#include "db/framework/ObjectBroker.h"
#include "db/plan/DBPlanPeriode.h"

#include <map>

// The stored extent of a not-available period, times of day kept.
struct StoredTaskPeriode {
    int task = 0;
    Range<Time> period;
};

// Reads the TaskNotDisp rows overlapping the period as stored, by id, for a save that must keep
// the parts outside the plan window.
class DBStoredTaskPeriodeBroker : public ObjectBroker<DBPlanPeriode>
{
public:
    DBStoredTaskPeriodeBroker(std::map<int, StoredTaskPeriode>& rows, const Range<Time>& period);
    DBPlanPeriode* RowRecord() override { return &record_; }
    void OnRow(DBPlanPeriode* row) override;

private:
    std::map<int, StoredTaskPeriode>& rows_;
    DBPlanPeriode record_;
};
