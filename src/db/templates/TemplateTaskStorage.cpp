#include "db/templates/TemplateTaskStorage.h"

#include "core/plan/Task.h"
#include "db/plan/TaskTreeOrder.h"
#include "db/templates/DBGetTemplateTaskBroker.h"
#include "db/templates/DBTemplateTaskBroker.h"

#include <utility>
#include <vector>

void LoadTemplateTasks(int templateId, Structure<Task>& structure)
{
    DBGetTemplateTaskBroker reader(templateId, structure);
}

void SaveTemplateTasks(int templateId, Structure<Task>& structure)
{
    DBTemplateTaskBroker writer(templateId);
    IdList& deleted = structure.GetDeletedItemIds(static_cast<StructureCleanupManager::Item*>(nullptr));
    for (int id : deleted)
        writer.Delete(id);
    deleted.clear();
    std::vector<Task*> tree;
    FlattenTaskTree(structure, tree);
    std::vector<int> ids;
    for (const Task* task : tree)
        ids.push_back(task->GetId());
    // Rows the planner did not move keep their stored positions; otherwise the tree is numbered anew.
    std::vector<int> stored;
    if (structure.GetStoredOrder().PositionsFor(ids, stored))
        for (std::size_t at = 0; at < tree.size(); ++at)
            tree[at]->SetSequence(stored[at]);
    else
        SetTaskSequences(structure);
    std::vector<std::pair<int, int>> written;
    for (Task* task : tree) {
        if (task->GetId() != 0)
            writer.Update(*task);
        else
            writer.Insert(*task);
        written.emplace_back(task->GetId(), task->GetSequence());
        task->SetFlag(0);
    }
    structure.GetStoredOrder().Keep(std::move(written));
}
