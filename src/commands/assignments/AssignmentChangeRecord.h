#pragma once

#include "commands/assignments/AssignmentSnapshot.h"
#include "commands/composite/PointerIndex.h"

#include <cstdint>
#include <span>
#include <vector>

class Dirty;

// The requirements one command changed piece by piece: per requirement its pieces before the
// first change and after the last one, and its flag chain as it was before. Undo and Redo put
// either state back. An allocation tracks hundreds of thousands of requirements, so every list
// lives in a few shared arrays instead of a few allocations per requirement.
template <class Row, class Other, class TimeT> class AssignmentChangeRecord
{
public:
    using RequirementT = Requirement<Row, Other, TimeT>;
    using SnapshotT = AssignmentSnapshot<Row, Other, TimeT>;
    using AssignmentT = typename SnapshotT::AssignmentT;

    AssignmentChangeRecord() = default;
    AssignmentChangeRecord(const AssignmentChangeRecord&) = delete;
    AssignmentChangeRecord& operator=(const AssignmentChangeRecord&) = delete;
    // Deletes the pieces that only the state the plan is not in holds.
    ~AssignmentChangeRecord();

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
    bool IsTracked(const RequirementT* requirement) const
    {
        return index_.Find(requirement) != PointerIndex::None;
    }

private:
    using Saved = typename SnapshotT::Saved;
    struct Flag {
        Dirty* node;
        int flag;
    };
    // Each list is a stretch of one of the shared arrays.
    struct Stretch {
        std::uint32_t from = 0;
        std::uint32_t count = 0;
    };
    struct Entry {
        RequirementT* requirement;
        Stretch before;
        Stretch after;
        Stretch flags;
        // The plan holds the pieces of after; else those of before.
        bool applied = false;
    };

    void SaveAfter(Entry& entry);
    std::span<const Saved> Before(const Entry& entry) const;
    std::span<const Saved> After(const Entry& entry) const;
    template <class Sink> void ForEachOutside(const Entry& entry, Sink sink) const;

    // In tracking order.
    std::vector<Entry> entries_;
    std::vector<Saved> before_;
    std::vector<Saved> after_;
    std::vector<Flag> flags_;
    PointerIndex index_;
    // The entry of the requirement tracked last.
    std::uint32_t last_ = PointerIndex::None;
    // The whole flag chain of the requirement tracked last.
    std::vector<Dirty*> lastChain_;
};

extern template class AssignmentChangeRecord<Task, Resource, Time>;
extern template class AssignmentChangeRecord<Resource, Task, Time>;
extern template class AssignmentChangeRecord<Task, Resource, TimeSpan>;
extern template class AssignmentChangeRecord<Resource, Task, TimeSpan>;
