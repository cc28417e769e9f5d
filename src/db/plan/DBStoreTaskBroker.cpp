/*
 * Writes tasks through one shared record: Fill copies the task into it, and the base class then
 * inserts or updates from it. A new task gets its id before the copy, because Fill takes the id
 * from the task. The variants with a position change the sequence in the record only and leave the
 * task's own sequence alone.
 */
#include "db/plan/DBStoreTaskBroker.h"

#include "core/catalogues/TaskType.h"
#include "core/plan/Task.h"
#include "db/framework/MemberBuffer.h"
#include "db/framework/TableHelpers.h"
#include "db/framework/TimestampConversion.h"

DBStoreTaskBroker::DBStoreTaskBroker() : ObjectBroker<DBTask>("Task")
{
    BindMember("id", &DBTask::id, 1);
    BindMember("taskType", &DBTask::taskType);
    BindMember("fra", &DBTask::fra);
    BindMember("til", &DBTask::til);
    BindMember("seq", &DBTask::seq);
}

void DBStoreTaskBroker::Fill(const Task& task)
{
    record_.id = task.GetId();
    record_.taskType = task.GetTaskType() ? task.GetTaskType()->GetId() : 0;
    record_.seq = task.GetSequence();
    record_.fra = TimeToTimestamp(task.GetPeriod().From());
    record_.til = TimeToTimestamp(task.GetPeriod().To());
}

int DBStoreTaskBroker::Insert(Task& task)
{
    const int id = NextTableId("Task");
    if (id == 0) return -1;
    task.SetId(id);
    Fill(task);
    return ObjectBroker<DBTask>::Insert(&record_);
}

int DBStoreTaskBroker::Insert(Task& task, int seq)
{
    const int id = NextTableId("Task");
    if (id == 0) return -1;
    task.SetId(id);
    Fill(task);
    // Has to follow Fill, which puts the task's own position there.
    record_.seq = seq;
    return ObjectBroker<DBTask>::Insert(&record_);
}

int DBStoreTaskBroker::Update(const Task& task)
{
    Fill(task);
    return ObjectBroker<DBTask>::Update(&record_);
}

int DBStoreTaskBroker::Update(const Task& task, int seq)
{
    Fill(task);
    record_.seq = seq;
    return ObjectBroker<DBTask>::Update(&record_);
}

int DBStoreTaskBroker::Delete(int id)
{
    // Clears what an earlier write left in the record; only the id is set for a delete.
    record_ = DBTask{};
    record_.id = id;
    return ObjectBroker<DBTask>::Delete(&record_);
}
