/*
 * Writes the links of the task tree from the caller's list back to their table. WriteAll picks the
 * statement for each link from its id and period, and the single methods copy the link into one
 * shared record first. The list is held by reference, so ids given on insert land in the caller's
 * links.
 */
#include "db/plan/DBStoreTaskStructureBroker.h"

#include "db/framework/MemberBuffer.h"
#include "db/framework/TableHelpers.h"
#include "db/framework/TimestampConversion.h"

DBStoreTaskStructureBroker::DBStoreTaskStructureBroker(std::vector<TaskStructureRow>& links)
    : ObjectBroker<DBTaskStructure>("TaskStructure"), links_(links)
{
    BindMember("id", &DBTaskStructure::id, 1);
    BindMember("parent", &DBTaskStructure::parent);
    BindMember("child", &DBTaskStructure::child);
    BindMember("fra", &DBTaskStructure::fra);
    BindMember("til", &DBTaskStructure::til);
}

void DBStoreTaskStructureBroker::Fill(const TaskStructureRow& link)
{
    record_.id = link.id;
    record_.parent = link.parent;
    record_.child = link.child;
    record_.fra = TimeToTimestamp(link.period.From());
    record_.til = TimeToTimestamp(link.period.To());
}

int DBStoreTaskStructureBroker::Insert(TaskStructureRow& link)
{
    const int id = NextTableId("TaskStructure");
    if (id == 0) return -1;
    link.id = id;
    Fill(link);
    return ObjectBroker<DBTaskStructure>::Insert(&record_);
}

int DBStoreTaskStructureBroker::Update(const TaskStructureRow& link)
{
    Fill(link);
    return ObjectBroker<DBTaskStructure>::Update(&record_);
}

int DBStoreTaskStructureBroker::Delete(const TaskStructureRow& link)
{
    Fill(link);
    return ObjectBroker<DBTaskStructure>::Delete(&record_);
}

void DBStoreTaskStructureBroker::WriteAll()
{
    for (TaskStructureRow& link : links_) {
        // Id 0 marks a link that has no row yet. A link with id 7 and an empty period has its row
        // deleted; one with id 0 and an empty period touches no table.
        if (link.period.IsValid() && !link.period.IsEmpty()) {
            if (link.id != 0)
                Update(link);
            else
                Insert(link);
        } else if (link.id != 0) {
            Delete(link);
        }
    }
}
