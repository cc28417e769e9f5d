#include "db/plan/DBGetTaskStructureBroker.h"

#include "db/framework/DatedWhere.h"
#include "db/framework/MemberBuffer.h"
#include "db/plan/TaskTables.h"

DBGetTaskStructureBroker::DBGetTaskStructureBroker(const Range<Time>& period,
                                                   std::vector<TaskStructureRow>& links)
    : ObjectBroker<DBTaskStructure>("TaskStructure"), links_(links)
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
    const Range<Time> period = StoredDays(row->fra, row->til);
    if (!period.IsValid()) return;
    links_.push_back(TaskStructureRow{period, row->parent, row->child, row->id});
}
