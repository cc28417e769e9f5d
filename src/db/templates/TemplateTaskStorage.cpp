/*
 * Reads and writes the task tree of one project template. Building the reader does the whole load;
 * a save deletes removed tasks, renumbers the tree and then updates or inserts task by task.
 */
#include "db/templates/TemplateTaskStorage.h"

#include "core/plan/Task.h"
#include "db/plan/TaskTreeOrder.h"
#include "db/plan/TaskTreePositions.h"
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
    // This is the structure's own list, so clearing it keeps the next save from deleting the same
    // ids again.
    deleted.clear();
    std::vector<Task*> tree;
    FlattenTaskTree(structure, tree);
    // Rows the planner left in their order keep their stored positions.
    const std::vector<int> positions = TaskTreePositions(structure, PositionedLists::Every);
    for (std::size_t at = 0; at < tree.size(); ++at)
        tree[at]->SetSequence(positions[at]);
    std::vector<std::pair<int, int>> written;
    for (Task* task : tree) {
        if (task->GetId() != 0)
            writer.Update(*task);
        else
            writer.Insert(*task);
        // Noted after the write, because a new task comes in with id 0.
        written.emplace_back(task->GetId(), task->GetSequence());
        task->SetFlag(0);
    }
    structure.GetStoredOrder().Keep(std::move(written));
}
