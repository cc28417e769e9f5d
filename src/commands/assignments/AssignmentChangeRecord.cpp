/*
 * Records how the assignment lists of requirements change, so that the change can be undone and
 * redone. Track must come before a change, as it takes the old list and the dirty flags, and
 * SaveAfter after it, as it takes the new list. Undo and Redo then put one or the other list back.
 * The lists and flags of all entries lie in shared arrays, where each entry holds a start and a
 * count.
 */
#include "commands/assignments/AssignmentChangeRecord.h"

#include "core/framework/Dirty.h"
#include "core/plan/Resource.h"
#include "core/plan/Task.h"

#include <algorithm>
#include <cstddef>

namespace
{
std::uint32_t Index(std::size_t size)
{
    return static_cast<std::uint32_t>(size);
}
} // namespace

// Pieces listed only in the state not in effect belong to the record. If a list went from A and B
// to A and C, B is deleted while the change is applied and C once it is undone.
template <class Row, class Other, class TimeT>
AssignmentChangeRecord<Row, Other, TimeT>::~AssignmentChangeRecord()
{
    for (const Entry& entry : entries_)
        ForEachOutside(entry, [](AssignmentT* piece) { delete piece; });
}

// Returns 1 for a requirement already tracked, whose first snapshot stays the one to go back to,
// and 0 when a new entry is made.
template <class Row, class Other, class TimeT>
int AssignmentChangeRecord<Row, Other, TimeT>::Track(RequirementT* requirement)
{
    if (const std::uint32_t found = index_.Find(requirement); found != PointerIndex::None) {
        last_ = found;
        return 1;
    }
    Entry entry{requirement, {}, {}, {}, false};
    entry.before.from = Index(before_.size());
    SnapshotT::Append(*requirement, before_);
    entry.before.count = Index(before_.size()) - entry.before.from;
    entry.flags.from = Index(flags_.size());
    // The upper part of a chain is mostly the one walked last, whose flags an earlier entry holds
    // and puts back after this one's on undo; only the part below it is recorded.
    for (Dirty* node = requirement; node; node = node->GetNext()) {
        // If the last chain was R1, P1, Row and this one is R2, P2, Row, only R2 and P2 are
        // recorded here.
        if (std::find(lastChain_.begin(), lastChain_.end(), node) != lastChain_.end()) break;
        flags_.push_back(Flag{node, node->IsDirty()});
        node->SetFlag(1);
    }
    lastChain_.clear();
    for (Dirty* node = requirement; node; node = node->GetNext())
        lastChain_.push_back(node);
    entry.flags.count = Index(flags_.size()) - entry.flags.from;
    last_ = Index(entries_.size());
    index_.Insert(requirement, last_);
    entries_.push_back(entry);
    return 0;
}

template <class Row, class Other, class TimeT>
void AssignmentChangeRecord<Row, Other, TimeT>::SaveAfter(RequirementT* requirement)
{
    // A change is saved right after its requirement was tracked, so the entry is mostly at hand.
    if (last_ != PointerIndex::None && entries_[last_].requirement == requirement) {
        SaveAfter(entries_[last_]);
        return;
    }
    if (const std::uint32_t found = index_.Find(requirement); found != PointerIndex::None)
        SaveAfter(entries_[found]);
}

template <class Row, class Other, class TimeT>
void AssignmentChangeRecord<Row, Other, TimeT>::SaveAfter(Entry& entry)
{
    // The list is rewritten where it is when it ends the array or still fits; else it moves to
    // the end.
    const std::size_t end = after_.size();
    const bool atEnd = entry.after.from + entry.after.count == end;
    const std::size_t start = atEnd ? entry.after.from : end;
    after_.resize(start);
    SnapshotT::Append(*entry.requirement, after_);
    const auto count = Index(after_.size() - start);
    // Say the old list has 3 pieces at 0 and the array holds 5. A new list of 2 is appended at 5,
    // copied down to 0 and the array cut back to 5. A new list of 4 stays at 5, and the old places
    // are left unused.
    if (!atEnd && count <= entry.after.count) {
        std::copy(after_.begin() + static_cast<std::ptrdiff_t>(start), after_.end(),
                  after_.begin() + entry.after.from);
        after_.resize(start);
    } else {
        entry.after.from = Index(start);
    }
    entry.after.count = count;
    entry.applied = true;
}

template <class Row, class Other, class TimeT>
auto AssignmentChangeRecord<Row, Other, TimeT>::Before(const Entry& entry) const -> std::span<const Saved>
{
    // Entries keep offsets because the arrays may reallocate as they grow; for the same reason a
    // span must not be held across a later Track or SaveAfter.
    return std::span<const Saved>(before_).subspan(entry.before.from, entry.before.count);
}

template <class Row, class Other, class TimeT>
auto AssignmentChangeRecord<Row, Other, TimeT>::After(const Entry& entry) const -> std::span<const Saved>
{
    return std::span<const Saved>(after_).subspan(entry.after.from, entry.after.count);
}

template <class Row, class Other, class TimeT>
template <class Sink>
void AssignmentChangeRecord<Row, Other, TimeT>::ForEachOutside(const Entry& entry, Sink sink) const
{
    if (entry.applied)
        SnapshotT::ForEachOutside(Before(entry), After(entry), sink);
    else
        SnapshotT::ForEachOutside(After(entry), Before(entry), sink);
}

template <class Row, class Other, class TimeT> void AssignmentChangeRecord<Row, Other, TimeT>::Undo()
{
    // Newest first, because a node can be recorded twice: first with its original flag 0, later
    // with the 1 that Track set. Going backwards writes 1 and then 0, so the original value wins.
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
        SnapshotT::Restore(*it->requirement, Before(*it));
        it->applied = false;
        const auto flags = std::span<const Flag>(flags_).subspan(it->flags.from, it->flags.count);
        for (auto flag = flags.rbegin(); flag != flags.rend(); ++flag)
            flag->node->SetFlag(flag->flag);
    }
}

template <class Row, class Other, class TimeT> void AssignmentChangeRecord<Row, Other, TimeT>::Redo()
{
    for (Entry& entry : entries_) {
        SnapshotT::Restore(*entry.requirement, After(entry));
        entry.applied = true;
        // The recorded values are for undo only; a redo marks the nodes dirty again, as Track did.
        for (const Flag& flag : std::span<const Flag>(flags_).subspan(entry.flags.from, entry.flags.count))
            flag.node->SetFlag(1);
    }
}

template class AssignmentChangeRecord<Task, Resource, Time>;
template class AssignmentChangeRecord<Resource, Task, Time>;
template class AssignmentChangeRecord<Task, Resource, TimeSpan>;
template class AssignmentChangeRecord<Resource, Task, TimeSpan>;
