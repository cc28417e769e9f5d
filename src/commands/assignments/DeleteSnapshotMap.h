#pragma once

#include "commands/assignments/RequirementSnapshot.h"
#include "core/framework/ModelForward.h"

#include <map>
#include <memory>
#include <vector>

// One plan side's record of a bulk removal: one snapshot per touched requirement and, on the
// duty side, the requirements taken out of their duties, owned while the removal is applied.
template <class Row, class Other, class TimeT> class DeleteSnapshotMap
{
public:
    using RequirementT = Requirement<Row, Other, TimeT>;
    using ItemT = PlanItem<Row, Other, TimeT>;

    DeleteSnapshotMap() = default;
    DeleteSnapshotMap(const DeleteSnapshotMap&) = delete;
    DeleteSnapshotMap& operator=(const DeleteSnapshotMap&) = delete;
    ~DeleteSnapshotMap();

    // 1 when the requirement was recorded already; otherwise records its state and marks it.
    int SaveBefore(RequirementT* requirement);
    void SaveAfter(RequirementT* requirement);
    // Deletes the dropped pieces that an earlier change of this removal created: neither state
    // of the record holds them, so nothing else would.
    void DiscardDropped(RequirementT* requirement,
                        const std::vector<Assignment<Row, Other, TimeT>*>& dropped);
    // Duty side: every requirement after the first that holds no assigned time leaves the duty.
    void TakeOutUnassignedRequirements(ItemT* item);
    void Undo();
    void Redo();

    std::size_t Count() const { return records_.size(); }
    const std::vector<RequirementT*>& GetTakenOut() const { return takenOut_; }

private:
    std::map<RequirementT*, std::unique_ptr<RequirementSnapshot<Row, Other, TimeT>>> records_;
    // The records in the order they were made: records over one dirty chain share its upper
    // nodes, so only restoring the latest first leaves the flags of the oldest.
    std::vector<RequirementSnapshot<Row, Other, TimeT>*> order_;
    std::vector<RequirementT*> takenOut_;
    int applied_ = 0;
};

extern template class DeleteSnapshotMap<Task, Resource, Time>;
extern template class DeleteSnapshotMap<Resource, Task, Time>;
extern template class DeleteSnapshotMap<Task, Resource, TimeSpan>;
extern template class DeleteSnapshotMap<Resource, Task, TimeSpan>;
