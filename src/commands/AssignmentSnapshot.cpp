/*
 * Saves a requirement's pieces as pointers with their partner and range, once before and once
 * after a change, and swaps the requirement between the two lists. Whatever one list has and the
 * current one lacks is kept in oneState_, which is worked out anew after each save or restore.
 * That list decides what the destructor deletes.
 */
#include "commands/AssignmentSnapshot.h"

#include "core/Resource.h"
#include "core/Task.h"

#include <algorithm>

template <class Row, class Other, class TimeT> AssignmentSnapshot<Row, Other, TimeT>::~AssignmentSnapshot()
{
    // Pieces of the current state belong to the requirement, so deleting them here would free them
    // twice.
    for (AssignmentT* assignment : oneState_)
        delete assignment;
}

template <class Row, class Other, class TimeT>
void AssignmentSnapshot<Row, Other, TimeT>::Append(std::vector<Saved>& list) const
{
    list.reserve(list.size() + requirement_->GetAssignments().Count());
    for (const auto& entry : requirement_->GetAssignments()) {
        AssignmentT* assignment = entry.second.get();
        list.push_back(Saved{assignment, assignment->GetPartner(), assignment->GetRange()});
    }
}

template <class Row, class Other, class TimeT>
void AssignmentSnapshot<Row, Other, TimeT>::SetOutside(const std::vector<Saved>& a,
                                                       const std::vector<Saved>& b)
{
    oneState_.clear();
    for (const Saved& record : a) {
        // Pieces are compared by address, not by range. With A and B before and B and C after, the
        // list holds A once the change is saved, and C once it is undone.
        bool held = std::any_of(b.begin(), b.end(), [&record](const Saved& other) {
            return other.assignment == record.assignment;
        });
        if (!held) oneState_.push_back(record.assignment);
    }
}

template <class Row, class Other, class TimeT> void AssignmentSnapshot<Row, Other, TimeT>::SaveBefore()
{
    Append(before_);
    // On the first save after_ is still empty, so no piece counts as outside the model yet.
    SetOutside(after_, before_);
}

template <class Row, class Other, class TimeT> void AssignmentSnapshot<Row, Other, TimeT>::SaveAfter()
{
    // Cleared first, so that with several saves the last one stands as the state after.
    after_.clear();
    Append(after_);
    SetOutside(before_, after_);
}

template <class Row, class Other, class TimeT>
void AssignmentSnapshot<Row, Other, TimeT>::Restore(const std::vector<Saved>& list)
{
    // Every piece is held by the saved lists or by the one-state list; nothing is lost here.
    static_cast<void>(requirement_->ReleaseSegments());
    // The saved pieces never share a start; should two, the first stays stored and the other
    // stays held by the lists.
    for (const Saved& record : list) {
        // Range and partner are written back while the piece is outside the requirement, because a
        // change may have altered both on a piece that stays in use.
        record.assignment->SetRange(record.range);
        record.assignment->SetPartner(record.counterpart);
        static_cast<void>(requirement_->PutBackSegment(record.assignment));
    }
}

template <class Row, class Other, class TimeT> void AssignmentSnapshot<Row, Other, TimeT>::RestoreBefore()
{
    Restore(before_);
    SetOutside(after_, before_);
}

template <class Row, class Other, class TimeT> void AssignmentSnapshot<Row, Other, TimeT>::RestoreAfter()
{
    Restore(after_);
    SetOutside(before_, after_);
}

template class AssignmentSnapshot<Task, Resource, Time>;
template class AssignmentSnapshot<Resource, Task, Time>;
template class AssignmentSnapshot<Task, Resource, TimeSpan>;
template class AssignmentSnapshot<Resource, Task, TimeSpan>;
