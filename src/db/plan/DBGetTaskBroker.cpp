/*
 * Reads stored tasks into the caller's list during construction: the constructor prepares the
 * table, binds the columns and starts the select, and each fetched row is checked before it is
 * appended. A row is dropped when its id is faulty or repeated, its work team is not in the
 * catalogue or its period cannot be used. The catalogue of work teams must therefore be loaded
 * first.
 */
#include "db/plan/DBGetTaskBroker.h"

#include "core/catalogues/CatalogueLists.h"
#include "db/framework/DatedWhere.h"
#include "db/framework/MemberBuffer.h"
#include "db/framework/StoredValues.h"
#include "db/plan/TaskTables.h"

#include <string>

DBGetTaskBroker::DBGetTaskBroker(std::vector<LoadedTaskRow>& rows, const Range<Time>& period)
    : ObjectBroker<DBTask>("Task"), rows_(rows), ids_("Task")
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
    // The insert comes last in the chain, so an id is remembered only after it passed the tests
    // before it.
    if (LeftOut("Task", FetchedInteger(0), IdFault(FetchedInteger(0))) || !ids_.First(row->id) ||
        !read_.insert(row->id).second)
        return;
    TaskType* team = TaskTypeList->FindById(row->taskType);
    if (!team) {
        LeftOut("Task", row->id, "its work team " + std::to_string(row->taskType) + " does not exist");
        return;
    }
    Range<Time> period;
    if (LeftOut("Task", row->id, ReadStoredDays(row->fra, row->til, period))) return;
    rows_.push_back(LoadedTaskRow{row->id, team, row->seq, period, {}});
}
