#include "db/templates/TemplateTaskStorage.h"

#include "core/plan/Task.h"
#include "db/plan/TaskTreeOrder.h"
#include "db/templates/DBGetTemplateTaskBroker.h"
#include "db/templates/DBTemplateTaskBroker.h"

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
    SetTaskSequences(structure);
    std::vector<Task*> tree;
    FlattenTaskTree(structure, tree);
    for (Task* task : tree) {
        if (task->GetId() != 0)
            writer.Update(*task);
        else
            writer.Insert(*task);
        task->SetFlag(0);
    }
}
