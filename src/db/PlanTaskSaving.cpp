#include "db/PlanTaskSaving.h"

#include "core/Task.h"
#include "db/DBStoreTaskBroker.h"
#include "db/TaskPeriodSaving.h"
#include "db/TaskStructureSaving.h"
#include "db/TaskTreeOrder.h"

#include <set>
#include <vector>

namespace
{

void SaveTaskRows(Structure<Task>& structure)
{
    DBStoreTaskBroker writer;
    std::vector<Task*> tree;
    FlattenTaskTree(structure, tree);
    // A stored task shown at several places keeps its row while one of them remains.
    std::set<int> held;
    for (const Task* task : tree)
        held.insert(task->GetId());
    IdList& deleted = structure.GetDeletedItemIds(static_cast<StructureCleanupManager::Item*>(nullptr));
    for (int id : deleted)
        if (!held.count(id)) writer.Delete(id);
    SetTaskSequences(structure);
    for (Task* retired : structure.GetRetiredToRewrite())
        writer.Update(*retired);
    // Their ids must not reach the deletions: their rows stay with the shortened period.
    structure.GetRetiredToRewrite().DeleteAll();
    deleted.clear();
    for (Task* task : tree) {
        if (task->GetId() != 0)
            writer.Update(*task);
        else
            writer.Insert(*task);
        task->SetFlag(0);
    }
    deleted.clear();
}

} // namespace

void SavePlanTasks(Structure<Task>& structure)
{
    SaveTaskRows(structure);
    SaveTaskPeriods(structure);
    SaveTaskStructure(structure);
    structure.SetFlag(0);
}
