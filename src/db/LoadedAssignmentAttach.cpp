/*
 * Moves loaded assignments into their requirements and fills the time between them with free
 * pieces. An assignment is kept only if it and its partner point at each other and it does not
 * collide with a paired piece already there; the others are unlinked and destroyed. Activities and
 * duties go through the same template, once for each side.
 */
#include "db/LoadedAssignmentAttach.h"

#include "core/Requirement.h"
#include "core/Resource.h"
#include "core/Task.h"

#include <vector>

template <class Row, class Other>
void RebuildFreeRequirementPieces(Requirement<Row, Other, Time>& requirement, const Range<Time>& period)
{
    using AssignmentT = Assignment<Row, Other, Time>;
    // Old free pieces are deleted here, since the gaps are computed anew; paired ones are kept and
    // stored again below.
    std::vector<AssignmentT*> paired;
    for (AssignmentT* piece : requirement.ReleaseSegments()) {
        if (piece->GetPartner())
            paired.push_back(piece);
        else
            delete piece;
    }
    Time cursor = period.From();
    // For a period of 8 to 16 with one paired piece from 10 to 12, this stores a free piece 8 to
    // 10, the paired one, and after the loop a free piece 12 to 16. It relies on the pieces coming
    // in order of start.
    for (AssignmentT* piece : paired) {
        if (cursor < piece->From())
            requirement.StoreSegment(new AssignmentT(&requirement, Range<Time>(cursor, piece->From()), 0))
                .reset();
        requirement.StoreSegment(piece).reset();
        cursor = piece->To();
    }
    if (cursor < period.To())
        requirement.StoreSegment(new AssignmentT(&requirement, Range<Time>(cursor, period.To()), 0)).reset();
}

namespace
{

template <class Row, class Other>
bool OverlapsPaired(const Requirement<Row, Other, Time>& requirement,
                    const Assignment<Row, Other, Time>& piece)
{
    // Equal starts are tested on their own because the pieces are keyed by start. Free pieces
    // never count as a collision.
    for (const auto& [start, other] : requirement.GetAssignments())
        if (other->GetPartner() && (other->From() == piece.From() || other->Overlaps(piece))) return true;
    return false;
}

template <class Row, class Other> void Attach(LoadedAssignments<Row, Other, Time>& assignments)
{
    for (auto& [id, slot] : assignments.Entries()) {
        // Taking the assignment out of its slot means that one not released below is destroyed at
        // the end of this pass.
        std::unique_ptr<Assignment<Row, Other, Time>> assignment = std::move(slot);
        if (!assignment) continue;
        Requirement<Row, Other, Time>* requirement = assignment->GetRequirement();
        auto* partner = assignment->GetPartner();
        // Once one side of a pair has been dropped and its partner unlinked, the partner fails
        // this test in its own turn and is dropped too.
        const bool mutual = partner && partner->GetPartner() == assignment.get();
        if (mutual && !OverlapsPaired(*requirement, *assignment)) {
            const Range<Time> period = requirement->GetPeriod();
            // Ownership passes to the requirement here, and whatever StoreSegment hands back is
            // discarded at once.
            requirement->StoreSegment(assignment.release()).reset();
            RebuildFreeRequirementPieces(*requirement, period);
            continue;
        }
        // Not shown; its row stays untouched, so it must not report its id.
        if (mutual) partner->SetPartner(nullptr);
        assignment->SetPartner(nullptr);
        assignment->SetId(0);
    }
    assignments.Clear();
}

} // namespace

void AttachLoadedActivityAssignments(PlanSchema<Task, Resource, Time>&,
                                     LoadedAssignments<Task, Resource, Time>& assignments)
{
    Attach(assignments);
}

void AttachLoadedDutyAssignments(PlanSchema<Resource, Task, Time>&,
                                 LoadedAssignments<Resource, Task, Time>& assignments)
{
    Attach(assignments);
}

template void RebuildFreeRequirementPieces(Requirement<Task, Resource, Time>&, const Range<Time>&);
template void RebuildFreeRequirementPieces(Requirement<Resource, Task, Time>&, const Range<Time>&);
