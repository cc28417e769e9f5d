/*
 * Writes the not-available periods of tasks, one row at a time, through a shared record. The
 * methods taking a period object pass it on to the range versions, which do the work for both. The
 * id travels separately because a bare range has none, and the caller names the task on each
 * insert and update.
 */
#include "db/plan/DBStoreTaskPeriodeBroker.h"

#include "core/plan/PlanPeriode.h"
#include "db/framework/MemberBuffer.h"
#include "db/framework/TableHelpers.h"
#include "db/framework/TimestampConversion.h"

DBStoreTaskPeriodeBroker::DBStoreTaskPeriodeBroker() : ObjectBroker<DBPlanPeriode>("TaskNotDisp")
{
    BindMember("id", &DBPlanPeriode::id, 1);
    BindMember("task", &DBPlanPeriode::task);
    BindMember("fra", &DBPlanPeriode::fra);
    BindMember("til", &DBPlanPeriode::til);
}

void DBStoreTaskPeriodeBroker::Fill(int id, int taskId, const Range<Time>& period)
{
    record_.id = id;
    record_.task = taskId;
    record_.fra = TimeToTimestamp(period.From());
    record_.til = TimeToTimestamp(period.To());
}

int DBStoreTaskPeriodeBroker::Insert(PlanPeriode& period, int taskId)
{
    int id = 0;
    const int code = InsertRange(id, taskId, period);
    // This runs whatever the code is: when no id could be had, the period ends up with id 0.
    period.SetId(id);
    return code;
}

int DBStoreTaskPeriodeBroker::Update(const PlanPeriode& period, int taskId)
{
    return UpdateRange(period.GetId(), taskId, period);
}

int DBStoreTaskPeriodeBroker::InsertRange(int& id, int taskId, const Range<Time>& period)
{
    id = NextTableId("TaskNotDisp");
    // By now the caller's id is already 0, so its former value is gone.
    if (id == 0) return -1;
    Fill(id, taskId, period);
    return ObjectBroker<DBPlanPeriode>::Insert(&record_);
}

int DBStoreTaskPeriodeBroker::UpdateRange(int id, int taskId, const Range<Time>& period)
{
    Fill(id, taskId, period);
    return ObjectBroker<DBPlanPeriode>::Update(&record_);
}

int DBStoreTaskPeriodeBroker::Delete(int id)
{
    record_ = DBPlanPeriode{};
    record_.id = id;
    return ObjectBroker<DBPlanPeriode>::Delete(&record_);
}
