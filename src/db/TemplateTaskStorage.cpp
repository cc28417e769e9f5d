/*
 * Loads and saves the task tree of one project template. Saving deletes removed tasks, renumbers
 * the tree and then writes each task, inserting those that have no id yet.
 */
#include "db/TemplateTaskStorage.h"

#include "core/Task.h"
#include "db/DBGetTemplateTaskBroker.h"
#include "db/DBTemplateTaskBroker.h"
#include "db/TaskTreeOrder.h"

#include <vector>

void LoadTemplateTasks(int templateId, Structure<Task>& structure)
{
    // The constructor does the whole read; the object is not needed afterwards.
    DBGetTemplateTaskBroker reader(templateId, structure);
}

void SaveTemplateTasks(int templateId, Structure<Task>& structure)
{
    DBTemplateTaskBroker writer(templateId);
    IdList& deleted = structure.GetDeletedItemIds(static_cast<StructureCleanupManager::Item*>(nullptr));
    for (int id : deleted)
        writer.Delete(id);
    // Emptied once the rows are deleted, so the next save does not delete them again.
    deleted.clear();
    // Must come before the writes, so that the rows get their new sequence numbers.
    SetTaskSequences(structure);
    std::vector<Task*> tree;
    FlattenTaskTree(structure, tree);
    for (Task* task : tree) {
        // Id 0 marks a task that has no row yet.
        if (task->GetId() != 0)
            writer.Update(*task);
        else
            writer.Insert(*task);
        task->SetFlag(0);
    }
}
