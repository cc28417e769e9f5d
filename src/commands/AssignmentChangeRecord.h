#pragma once

#include "commands/AssignmentSnapshot.h"
#include "core/DirtyHandler.h"

#include <memory>
#include <unordered_map>
#include <vector>

// The requirements one command changed piece by piece: per requirement its pieces before the
// first change and after the last one, and its flag chain as it was before. Undo and Redo put
// either state back.
template <class Row, class Other, class TimeT> class AssignmentChangeRecord
{
public:
    using RequirementT = Requirement<Row, Other, TimeT>;
    using SnapshotT = AssignmentSnapshot<Row, Other, TimeT>;

    AssignmentChangeRecord() = default;
    AssignmentChangeRecord(const AssignmentChangeRecord&) = delete;
    AssignmentChangeRecord& operator=(const AssignmentChangeRecord&) = delete;
    // The snapshots release the pieces that only the state the plan is not in holds.
    ~AssignmentChangeRecord() = default;

    // 1 when the requirement is already recorded; else records its pieces as the state before,
    // marks its flag chain and answers 0.
    int Track(RequirementT* requirement);
    // Records the requirement's pieces as the state after; the requirement must be tracked.
    void SaveAfter(RequirementT* requirement);
    // Every requirement gets its pieces and flags of before; the last tracked first, so that
    // chains shared by several requirements end with the flags they had before the first.
    void Undo();
    void Redo();

    std::size_t Count() const { return entries_.size(); }
    bool IsTracked(const RequirementT* requirement) const { return index_.count(requirement) != 0; }

private:
    struct Entry {
        explicit Entry(RequirementT* requirement) : snapshot(requirement), dirty(*requirement) {}
        SnapshotT snapshot;
        DirtyHandler dirty;
    };

    // In tracking order.
    std::vector<std::unique_ptr<Entry>> entries_;
    std::unordered_map<const RequirementT*, Entry*> index_;
    // The entry of the requirement tracked last.
    Entry* last_ = nullptr;
};

extern template class AssignmentChangeRecord<Task, Resource, Time>;
extern template class AssignmentChangeRecord<Resource, Task, Time>;
extern template class AssignmentChangeRecord<Task, Resource, TimeSpan>;
extern template class AssignmentChangeRecord<Resource, Task, TimeSpan>;
