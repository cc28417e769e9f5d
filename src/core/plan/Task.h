#pragma once

#include "core/catalogues/ResourceRequirement.h"
#include "core/framework/IdList.h"
#include "core/framework/PtrList.h"
#include "core/plan/ConfigurePlanPerioder.h"
#include "core/plan/PlanStructureItem.h"
#include "core/plan/StructureCleanupManager.h"
#include "core/time/Range.h"
#include "core/time/Time.h"

#include <memory>
#include <utility>

class TaskType;

// A work team placed in the plan's task tree. Owns its children, its structure periods and its
// unavailable periods; holds one use count on its work team.
class Task : public StructureCleanupManager::Item, public PlanStructureItem
{
public:
    // A new task of the add-task row; id 0.
    Task(Dirty* successor, StructureCleanupManager& cleanup, TaskType* workTeam, const Range<Time>& period);
    // A task of the loaded tree; it takes over the structure periods.
    Task(Dirty* successor, StructureCleanupManager& cleanup, int id, TaskType* workTeam,
         const Range<Time>& period, StructurePeriodMap structurePeriods, ConfigurePlanPerioder& factory);
    // A task of a project template: valid from 1980 to the open end.
    Task(Dirty* successor, StructureCleanupManager& cleanup, int id, TaskType* workTeam);
    // A task copied into a new project template; id 0.
    Task(Dirty* successor, StructureCleanupManager& cleanup, TaskType* workTeam);
    // A stored task reports its id, then its subtree is destroyed.
    ~Task() override;

    int GetId() const { return id_; }
    void SetId(int id) { id_ = id; }
    TaskType* GetTaskType() const { return workTeam_; }
    const ResourceRequirementList& GetTypeEntries() const;
    const char* GetTypeTitle() const;
    const char* GetTypeInitials() const;
    Task* GetParent() const { return parent_; }
    ptrlist<Task>& GetChildren() { return children_; }
    const ptrlist<Task>& GetChildren() const { return children_; }
    const Range<Time>& GetPeriod() const { return period_; }
    Range<Time>& GetPeriodRef() { return period_; }
    const Range<Time>& GetEffectivePeriod() const { return effectivePeriod_; }
    StructurePeriodMap& GetStructurePeriods() { return structurePeriods_; }
    const StructurePeriodMap& GetStructurePeriods() const { return structurePeriods_; }
    Task* GetPrecedingTask() const { return precedingTask_; }
    void SetPrecedingTask(Task* task) { precedingTask_ = task; }
    // For a task whose parent handed over its children as a whole.
    void SetParentless() { parent_ = nullptr; }
    int GetSequence() const { return sequence_; }
    void SetSequence(int sequence) { sequence_ = sequence; }
    std::pair<int, int> GetOrderKey() const { return {sequence_, id_}; }

    // Appends the child (owned from now on) and becomes its parent.
    void AddChild(Task* child);
    // Takes the child out of the children and clears its parent; the caller owns it.
    [[nodiscard]] std::unique_ptr<Task> RemoveChild(Task* child);
    void ClipToStructurePeriod();
    // Drops the unavailable periods that lie in the range and cuts back the one reaching into it.
    void TrimPlanPeriods(const Range<Time>& range);

private:
    Task(Dirty* successor, StructureCleanupManager& cleanup, int id, TaskType* workTeam,
         const Range<Time>& period);

    Task* parent_ = nullptr;
    ptrlist<Task> children_;
    Range<Time> period_;
    StructurePeriodMap structurePeriods_;
    Task* precedingTask_ = nullptr;
    TaskType* workTeam_;
    int id_;
    int sequence_ = 0;
    Range<Time> effectivePeriod_;
    IdList* deletedTaskIds_;
};
