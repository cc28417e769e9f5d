#include "db/plan/DBGetTaskPeriodeBroker.h"

#include "db/framework/DatedWhere.h"
#include "db/framework/MemberBuffer.h"
#include "db/plan/TaskTables.h"

DBGetTaskPeriodeBroker::DBGetTaskPeriodeBroker(std::vector<LoadedTaskRow>& rows, const Range<Time>& period)
    : ObjectBroker<DBPlanPeriode>("TaskNotDisp"), rows_(rows)
{
    CreateTaskNotDispTable(*this, creating_);
    BindMember("id", &DBPlanPeriode::id, 1);
    BindMember("task", &DBPlanPeriode::task);
    BindMember("fra", &DBPlanPeriode::fra);
    BindMember("til", &DBPlanPeriode::til);
    AutoSelect(DatedWhere("    fra < ", period, " and til > ").c_str(), nullptr, 0);
}

int DBGetTaskPeriodeBroker::Error(int code, const char* text)
{
    return creating_ ? 0 : ObjectBroker<DBPlanPeriode>::Error(code, text);
}

void DBGetTaskPeriodeBroker::OnRow(DBPlanPeriode* row)
{
    for (LoadedTaskRow& task : rows_) {
        if (task.id != row->task) continue;
        const Range<Time> period = StoredDays(row->fra, row->til);
        if (!period.IsValid() || period.IsEmpty()) return;
        task.periods.push_back(LoadedTaskPeriode{period, row->id});
        return;
    }
}
