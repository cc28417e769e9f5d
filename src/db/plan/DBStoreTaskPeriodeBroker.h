#pragma once

#include "core/time/Range.h"
#include "core/time/Time.h"
#include "db/framework/ObjectBroker.h"
#include "db/plan/DBPlanPeriode.h"

class PlanPeriode;

// Writes single TaskNotDisp rows. Each gives 0 or the code of the failed statement.
class DBStoreTaskPeriodeBroker : public ObjectBroker<DBPlanPeriode>
{
public:
    DBStoreTaskPeriodeBroker();
    DBPlanPeriode* RowRecord() override { return &record_; }

    // Gives the period the next id of the table first.
    int Insert(PlanPeriode& period, int taskId);
    int Update(const PlanPeriode& period, int taskId);
    int Delete(int id);
    // The same for a stored extent that no period object holds.
    int InsertRange(int& id, int taskId, const Range<Time>& period);
    int UpdateRange(int id, int taskId, const Range<Time>& period);

private:
    void Fill(int id, int taskId, const Range<Time>& period);

    DBPlanPeriode record_;
};
