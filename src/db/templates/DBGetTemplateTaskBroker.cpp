#include "db/templates/DBGetTemplateTaskBroker.h"

#include "core/catalogues/CatalogueLists.h"
#include "core/plan/Task.h"
#include "db/framework/MemberBuffer.h"
#include "db/framework/StoredValues.h"
#include "db/plan/TaskTables.h"
#include "db/plan/TaskTreeOrder.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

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
    if (LeftOut("TemplateTaskStructure", FetchedInteger(0), IdFault(FetchedInteger(0)))) return;
    if (!byId_.try_emplace(row->id, row).second) {
        LeftOut("TemplateTaskStructure", row->id, SecondRowOfId());
        return;
    }
    // Tasks of equal positions keep the order in which they were read.
    bySeq_.emplace(std::make_pair(row->seq, order_++), row);
}

namespace
{
enum class Place { Unknown, Visiting, Taken, LeftOut };
} // namespace

void DBGetTemplateTaskBroker::BuildTree()
{
    // Whether each row can take its place, decided before any task is made: a task that were made
    // and then dropped would report its row for deletion. A task goes under its parent or, without
    // one, to the top; one whose work team or parent is missing, or whose parents form a loop, is
    // left out, and so are the tasks under it. Put at the top, it would be saved there.
    std::map<int, Place> places;
    std::function<bool(DBTemplateTask*)> decide = [&](DBTemplateTask* record) {
        Place& place = places[record->id];
        if (place == Place::Taken) return true;
        if (place == Place::LeftOut) return false;
        if (place == Place::Visiting) {
            place = Place::LeftOut;
            LeftOut("TemplateTaskStructure", record->id, "its parents form a loop");
            return false;
        }
        place = Place::Visiting;
        std::string fault;
        if (!TaskTypeList->FindById(record->taskType))
            fault = "its work team " + std::to_string(record->taskType) + " does not exist";
        if (fault.empty() && record->parent != 0) {
            auto parent = byId_.find(record->parent);
            if (parent == byId_.end())
                fault = "its parent " + std::to_string(record->parent) + " is not in the template";
            else if (!decide(parent->second))
                fault = "its parent " + std::to_string(record->parent) + " was left out";
        }
        Place& decided = places[record->id];
        if (decided == Place::LeftOut) return false;
        decided = LeftOut("TemplateTaskStructure", record->id, fault) ? Place::LeftOut : Place::Taken;
        return decided == Place::Taken;
    };
    for (auto& [key, record] : bySeq_)
        if (decide(record)) {
            record->task =
                new Task(&structure_, structure_, record->id, TaskTypeList->FindById(record->taskType));
            record->task->SetSequence(record->seq);
        }
    for (auto& [key, record] : bySeq_) {
        if (!record->task) continue;
        if (record->parent != 0)
            byId_.at(record->parent)->task->AddChild(record->task);
        else
            structure_.Append(record->task);
    }
    std::vector<Task*> tree;
    FlattenTaskTree(structure_, tree);
    std::vector<std::pair<int, int>> walk;
    for (const Task* task : tree)
        walk.emplace_back(task->GetId(), task->GetSequence());
    structure_.GetStoredOrder().Keep(std::move(walk));
    records_.clear();
    byId_.clear();
    bySeq_.clear();
}
