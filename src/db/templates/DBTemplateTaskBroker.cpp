/*
 * Writes the task tree of a project template one row at a time. Insert and Update copy the task
 * into the one shared record through Fill and pass that to the base class, while Delete needs only
 * an id. The constructor makes sure of the table before it binds the columns.
 */
#include "db/templates/DBTemplateTaskBroker.h"

#include "core/catalogues/TaskType.h"
#include "core/plan/Task.h"
#include "db/framework/MemberBuffer.h"
#include "db/framework/TableHelpers.h"
#include "db/plan/TaskTables.h"

DBTemplateTaskBroker::DBTemplateTaskBroker(int templateId)
    : ObjectBroker<DBTemplateTask>("TemplateTaskStructure"), templateId_(templateId)
{
    CreateTemplateTaskStructureTable(*this, creating_);
    BindMember("id", &DBTemplateTask::id, 1);
    BindMember("template", &DBTemplateTask::template_);
    BindMember("taskType", &DBTemplateTask::taskType);
    BindMember("parent", &DBTemplateTask::parent);
    BindMember("seq", &DBTemplateTask::seq);
}

int DBTemplateTaskBroker::Error(int code, const char* text)
{
    // Failures count as 0 only while creating_ is set, as when the table exists already.
    return creating_ ? 0 : ObjectBroker<DBTemplateTask>::Error(code, text);
}

void DBTemplateTaskBroker::Fill(const Task& task)
{
    record_.id = task.GetId();
    record_.template_ = templateId_;
    record_.taskType = task.GetTaskType() ? task.GetTaskType()->GetId() : 0;
    // A parent of 0 marks a top task. A parent therefore needs its own id before its children are
    // written.
    record_.parent = task.GetParent() ? task.GetParent()->GetId() : 0;
    record_.seq = task.GetSequence();
}

int DBTemplateTaskBroker::Insert(Task& task)
{
    const int id = NextTableId("TemplateTaskStructure");
    // Without an id nothing is written and the task stays unchanged.
    if (id == 0) return -1;
    // The id must be set before Fill, which copies it into the row.
    task.SetId(id);
    Fill(task);
    return ObjectBroker<DBTemplateTask>::Insert(&record_);
}

int DBTemplateTaskBroker::Update(const Task& task)
{
    Fill(task);
    return ObjectBroker<DBTemplateTask>::Update(&record_);
}

int DBTemplateTaskBroker::Delete(int id)
{
    record_ = DBTemplateTask{};
    record_.id = id;
    return ObjectBroker<DBTemplateTask>::Delete(&record_);
}
