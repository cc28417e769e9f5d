/*
 * Keeps one record per requirement touched by a bulk removal and holds the requirements taken out
 * of their items. For each change the caller runs SaveBefore, removes and refills, then calls
 * DiscardDropped and SaveAfter. A requirement may go through this several times; its first before
 * state and its last after state count. Undo and Redo move pieces and requirements between the two
 * states, and applied_ tells whether the taken out requirements belong to this object or to the
 * plan.
 */
#include "commands/assignments/DeleteSnapshotMap.h"

#include "core/plan/PlanItem.h"
#include "core/plan/Requirement.h"
#include "core/plan/Resource.h"
#include "core/plan/Task.h"

#include <type_traits>

namespace
{
// Two or more pieces, or a first piece that is paired.
template <class RequirementT> bool IsAssigned(const RequirementT& requirement)
{
    const auto& pieces = requirement.GetAssignments();
    if (pieces.Count() >= 2) return true;
    return !pieces.IsEmpty() && pieces.begin()->second->GetPartner();
}
} // namespace

template <class Row, class Other, class TimeT> DeleteSnapshotMap<Row, Other, TimeT>::~DeleteSnapshotMap()
{
    // The records go first because their snapshots point to requirements that may be deleted
    // below.
    order_.clear();
    records_.clear();
    if (applied_)
        for (RequirementT* requirement : takenOut_)
            delete requirement;
}

template <class Row, class Other, class TimeT>
int DeleteSnapshotMap<Row, Other, TimeT>::SaveBefore(RequirementT* requirement)
{
    if (records_.count(requirement)) return 1;
    auto record = std::make_unique<RequirementSnapshot<Row, Other, TimeT>>(requirement);
    record->snapshot.SaveBefore();
    for (const auto& entry : requirement->GetAssignments())
        record->initial.insert(entry.second.get());
    record->dirty.Mark();
    order_.push_back(record.get());
    records_.emplace(requirement, std::move(record));
    return 0;
}

template <class Row, class Other, class TimeT>
void DeleteSnapshotMap<Row, Other, TimeT>::SaveAfter(RequirementT* requirement)
{
    records_.at(requirement)->snapshot.SaveAfter();
}

template <class Row, class Other, class TimeT>
void DeleteSnapshotMap<Row, Other, TimeT>::DiscardDropped(
    RequirementT* requirement, const std::vector<Assignment<Row, Other, TimeT>*>& dropped)
{
    const auto& initial = records_.at(requirement)->initial;
    // A requirement losing two pairs may get an open piece X from the first refill and drop it in
    // the second; X is in no before state, so it is deleted here. SaveAfter must follow, as the
    // after list can still name X.
    for (auto* piece : dropped)
        if (!initial.count(piece)) delete piece;
}

template <class Row, class Other, class TimeT>
void DeleteSnapshotMap<Row, Other, TimeT>::TakeOutUnassignedRequirements(ItemT* item)
{
    if constexpr (std::is_same_v<Row, Resource>) {
        auto& list = item->GetRequirements();
        std::vector<RequirementT*> doomed;
        // Starts at 1, so an item keeps its first requirement even when that one is unassigned.
        for (std::size_t i = 1; i < list.Count(); ++i)
            if (!IsAssigned(*list.At(i))) doomed.push_back(list.At(i));
        // Removal waits for a second loop because it would shift the positions the first one
        // counts through.
        for (RequirementT* requirement : doomed) {
            static_cast<void>(list.Remove(requirement).release());
            takenOut_.push_back(requirement);
        }
        applied_ = 1;
    }
}

template <class Row, class Other, class TimeT> void DeleteSnapshotMap<Row, Other, TimeT>::Undo()
{
    for (RequirementT* requirement : takenOut_)
        requirement->GetPlanItem()->GetRequirements().Append(requirement);
    // Going backwards lets the record made first restore its flags last.
    for (auto it = order_.rbegin(); it != order_.rend(); ++it) {
        (*it)->snapshot.RestoreBefore();
        (*it)->dirty.Restore();
    }
    applied_ = 0;
}

template <class Row, class Other, class TimeT> void DeleteSnapshotMap<Row, Other, TimeT>::Redo()
{
    for (auto& entry : records_) {
        entry.second->snapshot.RestoreAfter();
        entry.second->dirty.Mark();
    }
    for (RequirementT* requirement : takenOut_)
        static_cast<void>(requirement->GetPlanItem()->GetRequirements().Remove(requirement).release());
    applied_ = 1;
}

template class DeleteSnapshotMap<Task, Resource, Time>;
template class DeleteSnapshotMap<Resource, Task, Time>;
template class DeleteSnapshotMap<Task, Resource, TimeSpan>;
template class DeleteSnapshotMap<Resource, Task, TimeSpan>;
