/*
 * Builds one side of a plan: a structure of row objects and, through CreateRows, a list of rows
 * that point into it. The three lists of deleted ids are borrowed from the caller, and objects
 * further down, such as requirements, reach them through the schema. Commands that follow
 * structure changes come from function pointers, which have to be installed before the create
 * methods can answer anything but null.
 */
#include "core/plan/PlanSchema.h"

#include "core/plan/DutyTypeUse.h"
#include "core/plan/Plan.h"
#include "core/plan/PlanItem.h"
#include "core/plan/PlanSchemaRow.h"
#include "core/plan/Resource.h"
#include "core/plan/StructureTraversal.h"
#include "core/plan/Task.h"

#include <vector>

template <class Row, class Other, class TimeT>
PlanSchema<Row, Other, TimeT>::PlanSchema(PlanT* plan, const Range<Time>* dateWindow,
                                          IdList* deletedAssignmentIds, IdList* deletedRequirementIds,
                                          IdList* deletedPlanItemIds)
    : Dirty(PlanInstanceOf(plan)), deletedAssignmentIds_(deletedAssignmentIds),
      deletedRequirementIds_(deletedRequirementIds), deletedPlanItemIds_(deletedPlanItemIds), plan_(plan),
      structure_(PlanInstanceOf(plan), this, dateWindow), dutyTypeUse_(std::make_shared<DutyTypeUse>())
{
}

// structure_ is a member and so is destroyed before the ptrlist base. Rows left to that base would
// outlive the items they point to, so they have to go in this body.
template <class Row, class Other, class TimeT> PlanSchema<Row, Other, TimeT>::~PlanSchema()
{
    // The rows refer to the structure's items.
    this->DeleteAll();
}

// The plan's period must be set before this runs, because each new row reads it through the schema
// and fixes its visible days from it. A second call appends a second row for each item, and
// FindRow then answers the first.
template <class Row, class Other, class TimeT> void PlanSchema<Row, Other, TimeT>::CreateRows()
{
    std::vector<Row*> items;
    if constexpr (std::is_same_v<Row, Task>)
        CollectLeafTasks(structure_, items);
    else
        CollectResources(structure_, items);
    for (Row* item : items)
        this->Append(new RowT(this, item));
}

template <class Row, class Other, class TimeT>
typename PlanSchema<Row, Other, TimeT>::RowT* PlanSchema<Row, Other, TimeT>::FindRow(const Row* item) const
{
    for (RowT* row : *this)
        if (row->GetItem() == item) return row;
    return nullptr;
}

template <class Row, class Other, class TimeT>
PlanInstance* PlanSchema<Row, Other, TimeT>::GetPlanInstance() const
{
    return PlanInstanceOf(plan_);
}

// Empties just the lists handed to the constructor; the structure clears its own in
// Structure::ClearDeletedIds. An id not yet used for a delete is lost here.
template <class Row, class Other, class TimeT> void PlanSchema<Row, Other, TimeT>::ClearDeletedIds()
{
    deletedAssignmentIds_->clear();
    deletedRequirementIds_->clear();
    deletedPlanItemIds_->clear();
}

// The static exists once per instantiation, so each of the schema types at the end needs its own
// InstallCommandFactories call. The returned reference is what lets that method assign it.
template <class Row, class Other, class TimeT>
typename PlanSchema<Row, Other, TimeT>::SyncCommandFactory& PlanSchema<Row, Other, TimeT>::SyncFactory()
{
    static SyncCommandFactory factory = nullptr;
    return factory;
}

template <class Row, class Other, class TimeT>
typename PlanSchema<Row, Other, TimeT>::MergeCommandFactory& PlanSchema<Row, Other, TimeT>::MergeFactory()
{
    static MergeCommandFactory factory = nullptr;
    return factory;
}

template <class Row, class Other, class TimeT>
void PlanSchema<Row, Other, TimeT>::InstallCommandFactories(SyncCommandFactory sync,
                                                            MergeCommandFactory merge)
{
    SyncFactory() = sync;
    MergeFactory() = merge;
}

template <class Row, class Other, class TimeT> Command* PlanSchema<Row, Other, TimeT>::CreateSyncCommand()
{
    return SyncFactory() ? SyncFactory()(*this) : nullptr;
}

template <class Row, class Other, class TimeT>
Command* PlanSchema<Row, Other, TimeT>::CreateMergeCommand(Row* a, Row* b)
{
    // On the resource side the factory is not consulted, so a merge factory installed there has no
    // effect.
    if constexpr (std::is_same_v<Row, Task>)
        return MergeFactory() ? MergeFactory()(*this, a, b) : nullptr;
    else
        return nullptr;
}

template class PlanSchema<Task, Resource, Time>;
template class PlanSchema<Resource, Task, Time>;
template class PlanSchema<Task, Resource, TimeSpan>;
template class PlanSchema<Resource, Task, TimeSpan>;
