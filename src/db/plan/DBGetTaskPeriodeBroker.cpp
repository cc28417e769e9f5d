/*
 * Attaches stored not-available periods to tasks that were read before, all within its
 * constructor. Each row is checked for a usable, unrepeated id and a readable period, then matched
 * to its task by id. The task list must be complete beforehand, since a period whose task is not
 * in it is left out.
 */
#include "db/plan/DBGetTaskPeriodeBroker.h"

#include "db/framework/DatedWhere.h"
#include "db/framework/MemberBuffer.h"
#include "db/framework/StoredValues.h"
#include "db/plan/TaskTables.h"

#include <string>

DBGetTaskPeriodeBroker::DBGetTaskPeriodeBroker(std::vector<LoadedTaskRow>& rows, const Range<Time>& period)
    : ObjectBroker<DBPlanPeriode>("TaskNotDisp"), rows_(rows), ids_("TaskNotDisp")
{
    CreateTaskNotDispTable(*this, creating_);
    BindMember("id", &DBPlanPeriode::id, 1);
    BindMember("task", &DBPlanPeriode::task);
    BindMember("fra", &DBPlanPeriode::fra);
    BindMember("til", &DBPlanPeriode::til);
    // The select runs inside the constructor, so a class derived from this one would not have its
    // own OnRow called.
    AutoSelect(DatedWhere("    fra < ", period, " and til > ").c_str(), nullptr, 0);
}

int DBGetTaskPeriodeBroker::Error(int code, const char* text)
{
    return creating_ ? 0 : ObjectBroker<DBPlanPeriode>::Error(code, text);
}

void DBGetTaskPeriodeBroker::OnRow(DBPlanPeriode* row)
{
    if (LeftOut("TaskNotDisp", FetchedInteger(0), IdFault(FetchedInteger(0))) || !ids_.First(row->id) ||
        !read_.insert(row->id).second)
        return;
    Range<Time> period;
    if (LeftOut("TaskNotDisp", row->id, ReadStoredDays(row->fra, row->til, period))) return;
    for (LoadedTaskRow& task : rows_) {
        if (task.id != row->task) continue;
        task.periods.push_back(LoadedTaskPeriode{period, row->id});
        return;
    }
    LeftOut("TaskNotDisp", row->id, "its task " + std::to_string(row->task) + " was not read");
}
