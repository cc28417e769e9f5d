/*
 * Keeps one entry per requirement a command touches, so that a whole set of piecewise changes can
 * be taken back or repeated. Track must come before a requirement is changed and SaveAfter once it
 * has been; Undo and Redo then walk the entries in opposite directions.
 */
#include "commands/AssignmentChangeRecord.h"

#include "core/Resource.h"
#include "core/Task.h"

template <class Row, class Other, class TimeT>
int AssignmentChangeRecord<Row, Other, TimeT>::Track(RequirementT* requirement)
{
    // A repeated call leaves the first snapshot untouched, so the state before stays that of the
    // first change, however many follow.
    if (auto it = index_.find(requirement); it != index_.end()) {
        last_ = it->second;
        return 1;
    }
    auto entry = std::make_unique<Entry>(requirement);
    entry->snapshot.SaveBefore();
    entry->dirty.Mark();
    // The index may hold plain pointers: each entry lives on the heap and stays put when the
    // vector grows.
    index_.emplace(requirement, entry.get());
    last_ = entry.get();
    entries_.push_back(std::move(entry));
    return 0;
}

template <class Row, class Other, class TimeT>
void AssignmentChangeRecord<Row, Other, TimeT>::SaveAfter(RequirementT* requirement)
{
    // A change is saved right after its requirement was tracked, so the entry is mostly at hand.
    if (last_ && last_->snapshot.GetRequirement() == requirement) {
        last_->snapshot.SaveAfter();
        return;
    }
    // A requirement that was never tracked is passed over silently.
    auto it = index_.find(requirement);
    if (it != index_.end()) it->second->snapshot.SaveAfter();
}

template <class Row, class Other, class TimeT> void AssignmentChangeRecord<Row, Other, TimeT>::Undo()
{
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
        (*it)->snapshot.RestoreBefore();
        (*it)->dirty.Restore();
    }
}

template <class Row, class Other, class TimeT> void AssignmentChangeRecord<Row, Other, TimeT>::Redo()
{
    // Forward order, so that flags are marked again in the sequence in which Track marked them.
    for (const auto& entry : entries_) {
        entry->snapshot.RestoreAfter();
        entry->dirty.Mark();
    }
}

template class AssignmentChangeRecord<Task, Resource, Time>;
template class AssignmentChangeRecord<Resource, Task, Time>;
template class AssignmentChangeRecord<Task, Resource, TimeSpan>;
template class AssignmentChangeRecord<Resource, Task, TimeSpan>;
