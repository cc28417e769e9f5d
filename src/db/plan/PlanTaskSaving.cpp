#include "db/plan/PlanTaskSaving.h"

#include "core/plan/PlanPeriode.h"
#include "core/plan/Task.h"
#include "db/plan/DBStoreTaskBroker.h"
#include "db/plan/TaskPeriodSaving.h"
#include "db/plan/TaskStructureSaving.h"
#include "db/plan/TaskTreeOrder.h"
#include "db/plan/TaskTreePositions.h"

#include <set>
#include <utility>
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
    // Rows the planner left in their order keep their stored positions.
    const std::vector<int> positions = TaskTreePositions(structure, PositionedLists::TopLevel);
    SetTaskSequences(structure);
    IdList& periods =
        structure.GetDeletedPeriodIds(static_cast<StructureCleanupManager::ItemPeriode*>(nullptr));
    for (Task* retired : structure.GetRetiredToRewrite()) {
        writer.Update(*retired);
        // The period rows of a task that is gone keep only their parts outside the window, as
        // for every destroyed period.
        for (const auto& [start, period] : retired->GetPlanPeriods())
            if (period->GetId() != 0) periods.push_back(period->GetId());
    }
    deleted.clear();
    std::vector<std::pair<int, int>> written;
    for (std::size_t at = 0; at < tree.size(); ++at) {
        Task* task = tree[at];
        if (task->GetId() != 0)
            writer.Update(*task, positions[at]);
        else
            writer.Insert(*task, positions[at]);
        written.emplace_back(task->GetId(), positions[at]);
        task->SetFlag(0);
    }
    structure.GetStoredOrder().Keep(std::move(written));
    deleted.clear();
}

} // namespace

void DropRetiredTasks(Structure<Task>& structure)
{
    // Their rows and period rows are written: what the destroyed tasks report is no deletion.
    IdList& items = structure.GetDeletedItemIds(static_cast<StructureCleanupManager::Item*>(nullptr));
    IdList& periods =
        structure.GetDeletedPeriodIds(static_cast<StructureCleanupManager::ItemPeriode*>(nullptr));
    const std::size_t itemCount = items.size();
    const std::size_t periodCount = periods.size();
    structure.GetRetiredToRewrite().DeleteAll();
    items.resize(itemCount);
    periods.resize(periodCount);
}

void SavePlanTasks(Structure<Task>& structure)
{
    // The tasks the links may be reconciled for: the tree's, the removed ones and the retired ones.
    std::set<int> known;
    std::vector<Task*> tree;
    FlattenTaskTree(structure, tree);
    for (const Task* task : tree)
        known.insert(task->GetId());
    for (int id : structure.GetDeletedItemIds(static_cast<StructureCleanupManager::Item*>(nullptr)))
        known.insert(id);
    for (const Task* retired : structure.GetRetiredToRewrite())
        known.insert(retired->GetId());
    SaveTaskRows(structure);
    SaveTaskPeriods(structure);
    SaveTaskStructure(structure, known);
    structure.SetFlag(0);
}
