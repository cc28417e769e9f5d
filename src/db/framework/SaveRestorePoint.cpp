/*
 * Records, before a save, how to put the model back, as a list of closures that each hold an old
 * value and the object it belongs to. The constructor walks the plan's activity and duty schemas
 * and then the projects, queuing closures for the flags, ids and lists it meets; Restore runs them
 * from last to first. The closures keep plain references and pointers, so the objects must still
 * be alive at the same address when Restore runs. Objects added to the model after the constructor
 * ran are not covered.
 */
#include "db/framework/SaveRestorePoint.h"

#include "core/plan/Plan.h"
#include "core/plan/PlanItem.h"
#include "core/plan/PlanPeriode.h"
#include "core/plan/PlanSchemaRow.h"
#include "core/plan/Requirement.h"
#include "core/plan/Resource.h"
#include "core/plan/Task.h"
#include "core/projects/AbsoluteConstraint.h"
#include "core/projects/DecisionPoint.h"
#include "core/projects/Project.h"
#include "core/projects/ProjectActivity.h"
#include "core/projects/ProjectList.h"
#include "core/projects/RelativeConstraint.h"
#include "db/plan/TaskTreeOrder.h"

#include <memory>
#include <type_traits>

template <class TimeT> void SaveRestorePoint<TimeT>::TakeFlag(Dirty& object)
{
    const int flag = object.IsDirty();
    undo_.push_back([&object, flag] { object.SetFlag(flag); });
}

template <class TimeT> template <class T> void SaveRestorePoint<TimeT>::TakeIdAndFlag(T& object)
{
    // The flag is queued before the id and so is restored after it: whatever SetId does to the
    // flag is overwritten. A new object with id 0 and flag 1 that the save turned into id 57 and
    // flag 0 gets id 0 back first, then flag 1.
    TakeFlag(object);
    const auto id = object.GetId();
    undo_.push_back([&object, id] { object.SetId(id); });
}

// Copies the whole list now and later assigns the copy into the same list object, so entries the
// save took out return and entries added since are dropped.
template <class TimeT> template <class T> void SaveRestorePoint<TimeT>::TakeList(T& list)
{
    undo_.push_back([&list, copy = list] { list = copy; });
}

template <class TimeT>
template <class Row, class Other>
void SaveRestorePoint<TimeT>::TakeSide(PlanSchema<Row, Other, TimeT>& schema)
{
    TakeFlag(schema);
    TakeList(*schema.GetDeletedAssignmentIds());
    TakeList(*schema.GetDeletedRequirementIds());
    TakeList(*schema.GetDeletedPlanItemIds());
    Structure<Row>& structure = schema.GetStructure();
    TakeFlag(structure);
    // The null pointer stands for no object; only its type matters, telling the list of items from
    // the list of periods below.
    TakeList(structure.GetDeletedItemIds(static_cast<StructureCleanupManager::Item*>(nullptr)));
    TakeList(structure.GetDeletedPeriodIds(static_cast<StructureCleanupManager::ItemPeriode*>(nullptr)));
    std::vector<Row*> items;
    // Tasks form a tree, so they are flattened first to reach the nested ones too; the other row
    // type is read straight from the structure.
    if constexpr (std::is_same_v<Row, Task>)
        FlattenTaskTree(structure, items);
    else
        for (Row* item : structure)
            items.push_back(item);
    for (Row* item : items) {
        TakeIdAndFlag(*item);
        for (const auto& [start, period] : item->GetPlanPeriods())
            TakeIdAndFlag(*period);
    }
    // A schema row has only its flag taken, while its items, their requirements and the
    // assignments below them can each get an id from the save and so have both taken.
    for (auto* row : schema) {
        TakeFlag(*row);
        for (const auto& [start, item] : *row) {
            TakeIdAndFlag(*item);
            for (auto* requirement : item->GetRequirements()) {
                TakeIdAndFlag(*requirement);
                for (const auto& [from, assignment] : requirement->GetAssignments())
                    TakeIdAndFlag(*assignment);
            }
        }
    }
}

template <class TimeT> void SaveRestorePoint<TimeT>::TakeProjects(ProjectList<TimeT>& projects)
{
    TakeFlag(projects);
    TakeList(projects.GetDeletedProjectIds());
    TakeList(projects.GetDeletedProjectActivityIds());
    TakeList(projects.GetDeletedRelativeConstraintIds());
    TakeList(projects.GetDeletedAbsoluteConstraintIds());
    TakeList(projects.GetDeletedDecisionPointIds());
    for (Project<TimeT>* project : projects) {
        TakeFlag(*project);
        const int projectId = project->GetId();
        undo_.push_back([project, projectId] { project->IdRef() = projectId; });
        for (RelativeConstraint<TimeT>* constraint : project->GetRelativeConstraints()) {
            TakeFlag(*constraint);
            const int id = constraint->IdRef();
            undo_.push_back([constraint, id] { constraint->IdRef() = id; });
        }
        for (ProjectActivity<TimeT>* activity : project->GetActivities()) {
            TakeFlag(*activity);
            const int activityId = activity->GetId();
            undo_.push_back([activity, activityId] { activity->IdRef() = activityId; });
            // The notes carry a flag of their own, apart from that of the activity.
            TakeFlag(activity->NotesRef());
            if (AbsoluteConstraint<TimeT>* absolute = activity->GetAbsoluteConstraint()) {
                TakeFlag(*absolute);
                const int id = absolute->IdRef();
                undo_.push_back([absolute, id] { absolute->IdRef() = id; });
            }
            for (DecisionPoint<TimeT>* point : activity->DecisionPointsRef()) {
                TakeFlag(*point);
                const int id = point->IdRef();
                undo_.push_back([point, id] { point->IdRef() = id; });
            }
            // Only the id is taken here, no flag. The closure keeps a raw pointer to an object
            // that the activity's list owns, so the requirement must still be in that list on
            // Restore.
            for (const auto& requirement : activity->RequirementsRef()) {
                ResourceRequirement* entry = requirement.get();
                const unsigned id = entry->GetId();
                undo_.push_back([entry, id] { entry->SetId(id); });
            }
            // The save consumes these two lists: copies go back.
            std::vector<std::pair<unsigned, std::pair<SimpleString, ResourceRequirement::QualificationList>>>
                removed;
            for (const auto& requirement : activity->RemovedRequirementsRef())
                removed.push_back({requirement->GetId(),
                                   {SimpleString(requirement->GetText()), requirement->GetAccepted()}});
            std::vector<MaterialRecord> pending;
            for (const auto& material : activity->MaterialsRef())
                pending.push_back(*material);
            // A std::function needs a copyable closure and the lists hold unique_ptr, which cannot
            // be copied, so plain values are captured and new objects are built from them.
            // Pointers to the earlier entries of either list are therefore not valid after
            // Restore. Of a removed requirement the id, text and accepted list come back.
            undo_.push_back([activity, removed, pending] {
                ResourceRequirementList& list = activity->RemovedRequirementsRef();
                list.clear();
                for (const auto& [id, content] : removed) {
                    auto copy = std::make_unique<ResourceRequirement>(id, content.first.Chars());
                    copy->GetAccepted() = content.second;
                    list.push_back(std::move(copy));
                }
                MaterialList& materials = activity->MaterialsRef();
                materials.clear();
                for (const MaterialRecord& material : pending)
                    materials.push_back(std::make_unique<MaterialRecord>(material));
            });
        }
    }
}

template <class TimeT>
SaveRestorePoint<TimeT>::SaveRestorePoint(Plan<TimeT>& plan, ProjectList<TimeT>& projects)
{
    TakeFlag(static_cast<PlanInstance&>(plan));
    TakeSide(plan.GetActivitySchema());
    TakeSide(plan.GetDutySchema());
    TakeProjects(projects);
}

template <class TimeT> void SaveRestorePoint<TimeT>::Restore()
{
    for (auto it = undo_.rbegin(); it != undo_.rend(); ++it)
        (*it)();
    // With the list emptied, a second Restore does nothing; another save needs a new restore
    // point.
    undo_.clear();
}

// The template bodies are visible only in this file and the header declares these two
// instantiations extern, so a further time type needs its own line here.
template class SaveRestorePoint<Time>;
template class SaveRestorePoint<TimeSpan>;
