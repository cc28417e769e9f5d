#include "db/plan/DBGetTaskStructureBroker.h"

#include "db/framework/DatedWhere.h"
#include "db/framework/MemberBuffer.h"
#include "db/framework/StoredValues.h"
#include "db/plan/TaskTables.h"

DBGetTaskStructureBroker::DBGetTaskStructureBroker(const Range<Time>& period,
                                                   std::vector<TaskStructureRow>& links)
    : ObjectBroker<DBTaskStructure>("TaskStructure"), links_(links), ids_("TaskStructure")
{
    CreateTaskStructureTable(*this, creating_);
    BindMember("id", &DBTaskStructure::id, 1);
    BindMember("parent", &DBTaskStructure::parent);
    BindMember("child", &DBTaskStructure::child);
    BindMember("fra", &DBTaskStructure::fra);
    BindMember("til", &DBTaskStructure::til);
    AutoSelect(DatedWhere(" fra < ", period, " and til > ").c_str(), nullptr, 0);
}

int DBGetTaskStructureBroker::Error(int code, const char* text)
{
    return creating_ ? 0 : ObjectBroker<DBTaskStructure>::Error(code, text);
}

void DBGetTaskStructureBroker::OnRow(DBTaskStructure* row)
{
    // A row without an id of its own would be written again as a new one by every save.
    if (LeftOut("TaskStructure", FetchedInteger(0), IdFault(FetchedInteger(0))) || !ids_.First(row->id) ||
        !read_.insert(row->id).second)
        return;
    // A link without both ends names no task: written back, it would name task 0.
    if (LeftOut("TaskStructure", row->id, FetchedNull(1) ? "its parent task is missing" : "") ||
        LeftOut("TaskStructure", row->id, FetchedNull(2) ? "its child task is missing" : ""))
        return;
    Range<Time> period;
    if (LeftOut("TaskStructure", row->id, ReadStoredDays(row->fra, row->til, period, true))) return;
    links_.push_back(TaskStructureRow{period, row->parent, row->child, row->id});
}
