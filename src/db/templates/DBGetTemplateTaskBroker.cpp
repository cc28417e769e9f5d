#include "db/templates/DBGetTemplateTaskBroker.h"

#include "core/catalogues/CatalogueLists.h"
#include "core/plan/Task.h"
#include "db/framework/MemberBuffer.h"
#include "db/plan/TaskTables.h"

#include <string>

DBGetTemplateTaskBroker::DBGetTemplateTaskBroker(int templateId, Structure<Task>& structure)
    : ObjectBroker<DBTemplateTask>("TemplateTaskStructure"), structure_(structure)
{
    CreateTemplateTaskStructureTable(*this, creating_);
    BindMember("id", &DBTemplateTask::id, 1);
    BindMember("template", &DBTemplateTask::template_);
    BindMember("taskType", &DBTemplateTask::taskType);
    BindMember("parent", &DBTemplateTask::parent);
    BindMember("seq", &DBTemplateTask::seq);
    const std::string where = " template = " + std::to_string(templateId);
    AutoSelect(where.c_str(), nullptr, 0);
}

DBGetTemplateTaskBroker::~DBGetTemplateTaskBroker()
{
    BuildTree();
}

int DBGetTemplateTaskBroker::Error(int code, const char* text)
{
    return creating_ ? 0 : ObjectBroker<DBTemplateTask>::Error(code, text);
}

DBTemplateTask* DBGetTemplateTaskBroker::RowRecord()
{
    records_.push_back(std::make_unique<DBTemplateTask>());
    return records_.back().get();
}

void DBGetTemplateTaskBroker::OnRow(DBTemplateTask* row)
{
    byId_[row->id] = row;
    bySeq_[row->seq] = row;
}

namespace
{

bool IsWithin(const Task* task, const Task* ancestor)
{
    for (; task; task = task->GetParent())
        if (task == ancestor) return true;
    return false;
}

} // namespace

void DBGetTemplateTaskBroker::BuildTree()
{
    std::vector<DBTemplateTask*> pending;
    for (auto& [seq, record] : bySeq_) {
        TaskType* team = TaskTypeList->FindById(record->taskType);
        if (!team) continue;
        record->task = new Task(&structure_, structure_, record->id, team);
        record->task->SetSequence(record->seq);
        pending.push_back(record);
    }
    // A task whose parent got no task (or would close a loop) stays at the top, so nothing is lost.
    for (DBTemplateTask* record : pending) {
        Task* parent = nullptr;
        if (record->parent != 0) {
            auto found = byId_.find(record->parent);
            if (found != byId_.end()) parent = found->second->task;
        }
        if (parent && !IsWithin(parent, record->task))
            parent->AddChild(record->task);
        else
            structure_.Append(record->task);
    }
    records_.clear();
    byId_.clear();
    bySeq_.clear();
}
