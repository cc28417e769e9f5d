/*
 * Keeps two lists of a requirement's pieces, one from before a change and one from after it, and
 * swaps the requirement between them. Each save or restore ends in SetOutside, which works out
 * again which pieces belong only to the state the requirement is not in; those are the ones the
 * destructor deletes. The expected order is SaveBefore, the change, SaveAfter, then RestoreBefore
 * and RestoreAfter in turn.
 */
#include "commands/assignments/AssignmentSnapshot.h"

#include "core/plan/Resource.h"
#include "core/plan/Task.h"

template <class Row, class Other, class TimeT> AssignmentSnapshot<Row, Other, TimeT>::~AssignmentSnapshot()
{
    for (AssignmentT* assignment : oneState_)
        delete assignment;
}

template <class Row, class Other, class TimeT>
void AssignmentSnapshot<Row, Other, TimeT>::Append(const RequirementT& requirement, std::vector<Saved>& list)
{
    for (const auto& entry : requirement.GetAssignments()) {
        AssignmentT* assignment = entry.second.get();
        // Partner and range are saved beside the pointer because the piece itself may be changed
        // later.
        list.push_back(Saved{assignment, assignment->GetPartner(), assignment->GetRange()});
    }
}

template <class Row, class Other, class TimeT>
void AssignmentSnapshot<Row, Other, TimeT>::SetOutside(const std::vector<Saved>& a,
                                                       const std::vector<Saved>& b)
{
    oneState_.clear();
    ForEachOutside(a, b, [this](AssignmentT* piece) { oneState_.push_back(piece); });
}

template <class Row, class Other, class TimeT> void AssignmentSnapshot<Row, Other, TimeT>::SaveBefore()
{
    before_.reserve(before_.size() + requirement_->GetAssignments().Count());
    Append(*requirement_, before_);
    // On first use the after list is empty, so nothing is outside: the requirement still holds
    // every saved piece.
    SetOutside(after_, before_);
}

template <class Row, class Other, class TimeT> void AssignmentSnapshot<Row, Other, TimeT>::SaveAfter()
{
    after_.clear();
    after_.reserve(requirement_->GetAssignments().Count());
    Append(*requirement_, after_);
    // With pieces A and B before and B and C after, A is now outside; RestoreBefore turns that
    // round and leaves C outside.
    SetOutside(before_, after_);
}

template <class Row, class Other, class TimeT>
void AssignmentSnapshot<Row, Other, TimeT>::Restore(RequirementT& requirement, std::span<const Saved> list)
{
    // Every piece is held by the saved lists or by the pieces outside the model; nothing is lost here.
    static_cast<void>(requirement.ReleaseSegments());
    // The saved pieces never share a start; should two, the first stays stored and the other
    // stays held by the lists.
    for (const Saved& record : list) {
        // The range is set before the piece goes back in, because the requirement files its pieces
        // by start.
        record.assignment->SetRange(record.range);
        record.assignment->SetPartner(record.counterpart);
        static_cast<void>(requirement.PutBackSegment(record.assignment));
    }
}

template <class Row, class Other, class TimeT> void AssignmentSnapshot<Row, Other, TimeT>::RestoreBefore()
{
    Restore(*requirement_, before_);
    SetOutside(after_, before_);
}

template <class Row, class Other, class TimeT> void AssignmentSnapshot<Row, Other, TimeT>::RestoreAfter()
{
    Restore(*requirement_, after_);
    SetOutside(before_, after_);
}

template class AssignmentSnapshot<Task, Resource, Time>;
template class AssignmentSnapshot<Resource, Task, Time>;
template class AssignmentSnapshot<Task, Resource, TimeSpan>;
template class AssignmentSnapshot<Resource, Task, TimeSpan>;
