/*
 * Manages the pieces that one requirement is cut into, in a map keyed by each piece's start.
 * Construction stores a single free piece; commands then take pieces out, put others in and call
 * RefillOpenAssignments to close the gaps with free ones. The map owns what it holds, and released
 * pieces pass to the caller as raw pointers. GetPeriod and IsStaffed rely on the pieces tiling the
 * period without neighbouring free pieces.
 */
#include "core/plan/Requirement.h"

#include "core/plan/PlanItem.h"
#include "core/plan/PlanSchema.h"
#include "core/plan/PlanSchemaRow.h"
#include "core/plan/Resource.h"
#include "core/plan/Task.h"

// The item must already have a schema, since the address of the list for deleted ids is fetched
// here and kept for the destructor.
template <class Row, class Other, class TimeT>
Requirement<Row, Other, TimeT>::Requirement(PlanItemT* item, const Range<TimeT>& period,
                                            ResourceRequirement* entry, int id)
    : Dirty(static_cast<const Dirty&>(*item)), entry_(entry), item_(item), id_(id),
      deletedRequirementIds_(item->GetSchema()->GetDeletedRequirementIds())
{
    assignments_.Insert(period.From(), new AssignmentT(this, period, 0));
}

template <class Row, class Other, class TimeT> Requirement<Row, Other, TimeT>::~Requirement()
{
    DeleteInKeyOrder(assignments_);
    // Id 0 marks a requirement without a stored row, so there is nothing to report for it.
    if (id_ != 0 && deletedRequirementIds_) deletedRequirementIds_->push_back(id_);
}

template <class Row, class Other, class TimeT> Range<TimeT> Requirement<Row, Other, TimeT>::GetPeriod() const
{
    if (assignments_.IsEmpty()) return Range<TimeT>();
    return Range<TimeT>(assignments_.begin()->second->From(), std::prev(assignments_.end())->second->To());
}

template <class Row, class Other, class TimeT> bool Requirement<Row, Other, TimeT>::IsStaffed() const
{
    // Two free pieces never stand side by side after a refill, so of two or more pieces at least
    // one is paired. A single piece has to be checked for its partner.
    if (assignments_.Count() >= 2) return true;
    return assignments_.Count() == 1 && assignments_.begin()->second->GetPartner() != nullptr;
}

template <class Row, class Other, class TimeT>
PlanInstance* Requirement<Row, Other, TimeT>::GetPlanInstance() const
{
    return item_->GetPlanInstance();
}

template <class Row, class Other, class TimeT>
std::unique_ptr<typename Requirement<Row, Other, TimeT>::AssignmentT>
Requirement<Row, Other, TimeT>::StoreSegment(AssignmentT* assignment)
{
    // The key is the piece's start at this moment. A piece whose start is to change has to be
    // removed first and stored again.
    return assignments_.Insert(assignment->From(), assignment);
}

template <class Row, class Other, class TimeT>
bool Requirement<Row, Other, TimeT>::PutBackSegment(AssignmentT* assignment)
{
    return assignments_.PutBack(assignment->From(), assignment);
}

template <class Row, class Other, class TimeT>
std::unique_ptr<typename Requirement<Row, Other, TimeT>::AssignmentT>
Requirement<Row, Other, TimeT>::RemoveSegment(const TimeT& start)
{
    return assignments_.Remove(start);
}

template <class Row, class Other, class TimeT>
std::vector<typename Requirement<Row, Other, TimeT>::AssignmentT*>
Requirement<Row, Other, TimeT>::ReleaseSegments()
{
    std::vector<AssignmentT*> released;
    // Removing the first key each time yields the pieces in start order, which
    // RefillOpenAssignments needs for its cursor.
    while (!assignments_.IsEmpty())
        released.push_back(assignments_.Remove(assignments_.begin()->first).release());
    return released;
}

template <class Row, class Other, class TimeT>
std::vector<typename Requirement<Row, Other, TimeT>::AssignmentT*>
Requirement<Row, Other, TimeT>::RefillOpenAssignments(const Range<TimeT>& range)
{
    std::vector<AssignmentT*> paired;
    std::vector<AssignmentT*> dropped;
    // The map is emptied before anything is stored again, so a new free piece cannot collide with
    // an old one that has the same start.
    for (AssignmentT* piece : ReleaseSegments())
        (piece->GetPartner() ? paired : dropped).push_back(piece);

    // The cursor marks how far the range is covered. For the range 8-16 with paired pieces 10-12
    // and 12-13, it creates a free piece 8-10, stores both pairs with nothing between them, and
    // ends at 13, which leaves 13-16 for the last free piece. Paired pieces are stored uncut, so
    // the range has to enclose them.
    TimeT cursor = range.From();
    for (AssignmentT* segment : paired) {
        if (cursor < segment->From())
            StoreSegment(new AssignmentT(this, Range<TimeT>(cursor, segment->From()), 0));
        StoreSegment(segment);
        cursor = segment->To();
    }
    if (cursor < range.To()) StoreSegment(new AssignmentT(this, Range<TimeT>(cursor, range.To()), 0));
    return dropped;
}

template class Requirement<Task, Resource, Time>;
template class Requirement<Resource, Task, Time>;
template class Requirement<Task, Resource, TimeSpan>;
template class Requirement<Resource, Task, TimeSpan>;
