#include "db/plan/DBGetTaskBroker.h"

#include "core/catalogues/CatalogueLists.h"
#include "db/framework/DatedWhere.h"
#include "db/framework/MemberBuffer.h"
#include "db/plan/TaskTables.h"

DBGetTaskBroker::DBGetTaskBroker(std::vector<LoadedTaskRow>& rows, const Range<Time>& period)
    : ObjectBroker<DBTask>("Task"), rows_(rows)
{
    CreateTaskTable(*this, creating_);
    BindMember("id", &DBTask::id, 1);
    BindMember("taskType", &DBTask::taskType);
    BindMember("fra", &DBTask::fra);
    BindMember("til", &DBTask::til);
    BindMember("seq", &DBTask::seq);
    AutoSelect(DatedWhere("    fra < ", period, " and til > ").c_str(), "seq,fra", 0);
}

int DBGetTaskBroker::Error(int code, const char* text)
{
    return creating_ ? 0 : ObjectBroker<DBTask>::Error(code, text);
}

void DBGetTaskBroker::OnRow(DBTask* row)
{
    TaskType* team = TaskTypeList->FindById(row->taskType);
    if (!team) return;
    const Range<Time> period = StoredDays(row->fra, row->til);
    if (!period.IsValid() || period.IsEmpty()) return;
    rows_.push_back(LoadedTaskRow{row->id, team, row->seq, period, {}});
}
