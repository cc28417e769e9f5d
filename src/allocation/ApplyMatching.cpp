/*
 * Turns the index pairs of a solved matching into linked duty and activity pieces, then extends
 * each new pair along the task's later activities. ApplyMatching looks the free pieces up again at
 * the probe, MakeLinkedPair cuts the shared time out of both sides, and AssignFollowingActivities
 * repeats that cut on later duties of the same employee. Both requirements are registered with the
 * change records before a cut and saved after it, and that registration also decides whether
 * replaced pieces are deleted. A cut can delete pieces, so piece pointers fetched earlier must not
 * be used after it.
 */
#include "allocation/ApplyMatching.h"

#include "allocation/AllocationFilters.h"
#include "allocation/AllocationPass.h"
#include "allocation/StableMatching.h"
#include "core/plan/PlanItem.h"
#include "core/plan/PlanSchemaRow.h"
#include "core/plan/Resource.h"
#include "core/plan/Task.h"

#include <algorithm>
#include <iterator>
#include <memory>

namespace
{
// Relies on the pieces being held in start order: once one starts after the time, no later one can
// cover it. Pieces with a partner are found too, so callers test for that themselves.
template <class Row, class Other>
Assignment<Row, Other, Time>* FindCovering(const Requirement<Row, Other, Time>& requirement, const Time& time)
{
    for (const auto& entry : requirement.GetAssignments()) {
        if (time < entry.second->From()) break;
        if (entry.second->Covers(time)) return entry.second.get();
    }
    return nullptr;
}

// Searches from the end, so the latest of several free pieces wins; null when there is no piece
// without a partner.
template <class Row, class Other>
Assignment<Row, Other, Time>* LastFreePiece(const Requirement<Row, Other, Time>& requirement)
{
    const auto& pieces = requirement.GetAssignments();
    for (auto it = pieces.end(); it != pieces.begin();) {
        --it;
        if (!it->second->GetPartner()) return it->second.get();
    }
    return nullptr;
}

// Stores the new piece over the free piece it was cut from and rebuilds the free remainders.
// Free pieces of a requirement changed before by this command were made by it and are released;
// those of a requirement changed for the first time stay with its snapshot.
template <class Row, class Other>
void InsertPiece(Requirement<Row, Other, Time>& requirement, Assignment<Row, Other, Time>* piece,
                 const Range<Time>& whole, int tracked)
{
    // The displaced piece is deleted when this function returns, unless release gives it up first.
    std::unique_ptr<Assignment<Row, Other, Time>> displaced = requirement.StoreSegment(piece);
    if (!tracked) static_cast<void>(displaced.release());
    for (Assignment<Row, Other, Time>* dropped : requirement.RefillOpenAssignments(whole))
        if (tracked) delete dropped;
}

// Leaves the iterator on the duty it answers, so a caller must step past it before asking again or
// it gets the same duty.
const Duty* NextPresentDuty(const DutyRow& row, DutyRow::const_iterator& it)
{
    for (; it != row.end(); ++it)
        if (!it->second->HasVacancyConflict()) return it->second.get();
    return nullptr;
}
} // namespace

DutyPiece* FindPieceCovering(const DutyApplication& requirement, const Time& time)
{
    return FindCovering(requirement, time);
}

ActivityPiece* FindPieceCovering(const ActivityRequirement& requirement, const Time& time)
{
    return FindCovering(requirement, time);
}

std::pair<DutyPiece*, ActivityPiece*> MakeLinkedPair(DutyApplication& application,
                                                     ActivityRequirement& requirement,
                                                     const Range<Time>& period, DutyChangeRecord& dutyRecord,
                                                     ActivityChangeRecord& activityRecord)
{
    // Track has to run before any piece changes, so that the records see the state before the cut.
    // Its answers tell InsertPiece whether the old pieces may be deleted.
    const int tD = dutyRecord.Track(&application);
    const int tA = activityRecord.Track(&requirement);
    const Range<Time> periodD = application.GetPeriod();
    const Range<Time> periodA = requirement.GetPeriod();
    auto* duty = new DutyPiece(&application, period, 1);
    auto* activity = new ActivityPiece(&requirement, period, 1);
    // Linked both ways before they are stored, so neither piece ever sits in its requirement
    // looking like a free one.
    duty->SetPartner(activity);
    activity->SetPartner(duty);
    // Cutting 10:00 to 12:00 out of a free piece from 08:00 to 16:00 leaves 08:00 to 10:00 and
    // 12:00 to 16:00 free.
    InsertPiece(application, duty, periodD, tD);
    InsertPiece(requirement, activity, periodA, tA);
    dutyRecord.SaveAfter(&application);
    activityRecord.SaveAfter(&requirement);
    return {duty, activity};
}

void ApplyMatching(AllocationPass& pass, const ApplicationCandidates& applications,
                   const RequirementCandidates& requirements, const StableMatching& matcher)
{
    for (int a = 1; a <= matcher.GetAcceptorCount(); ++a) {
        // Acceptors are the activity requirements and their partners the duty applications, both
        // numbered from 1 as in the candidate maps, which leaves 0 for unmatched.
        const int p = matcher.GetPartner(a);
        if (p == 0) continue;
        const auto& b = requirements.At(a);
        const auto& candidate = applications.At(p);
        DutyApplication& application = *candidate.requirement;
        ActivityRequirement& requirement = *b.requirement;
        const Time& t = candidate.probe;

        // An earlier pair of this loop, or the chain it started, may have cut these pieces, so
        // they are looked up afresh instead of relying on the period stored in the candidate.
        DutyPiece* dp = FindPieceCovering(application, t);
        if (!dp || dp->GetPartner()) continue;
        ActivityPiece* ap = FindPieceCovering(requirement, t);
        if (!ap || ap->GetPartner()) continue;
        if (pass.GetPartial() == 0 && !(IsRequirementOpen(application) && IsRequirementOpen(requirement)))
            continue;
        // The later start and the earlier end: a duty piece from 08:00 to 16:00 and an activity
        // piece from 10:00 to 18:00 give 10:00 to 16:00. Pieces that merely touch give an empty
        // range and are passed over.
        const Range<Time> overlap(std::max(dp->From(), ap->From()), std::min(dp->To(), ap->To()));
        if (!(overlap.From() < overlap.To())) continue;

        auto [duty, activity] =
            MakeLinkedPair(application, requirement, overlap, pass.GetDutyRecord(), pass.GetActivityRecord());
        // The cut may have deleted dp and ap, so the chain starts from the two new pieces.
        AssignFollowingActivities(*activity, *duty, pass.GetActivityRecord(), pass.GetDutyRecord());
    }
}

// Walks the task's activities and the employee's duties forward side by side. The first activity
// that cannot be paired ends the chain, and the links made up to then stay.
void AssignFollowingActivities(ActivityPiece& activityAssignment, DutyPiece& dutyAssignment,
                               ActivityChangeRecord& activityRecord, DutyChangeRecord& dutyRecord)
{
    const ActivityRequirement& matched = *activityAssignment.GetRequirement();
    const Activity* own = matched.GetPlanItem();
    const ActivityRow* taskRow = own->GetRow();
    if (!taskRow) return;
    const DutyRow* employeeRow = dutyAssignment.GetRequirement()->GetPlanItem()->GetRow();
    if (!employeeRow) return;

    // The first duty that starts after the new assignment ends.
    auto dutyIt = employeeRow->LowerBound(dutyAssignment.To());
    // A duty starting exactly at the end does not count: after an assignment ending at 16:00, one
    // starting at 16:00 is stepped over.
    if (dutyIt != employeeRow->end() && dutyIt->first == dutyAssignment.To()) ++dutyIt;
    const Duty* duty = NextPresentDuty(*employeeRow, dutyIt);
    if (!duty) return;

    // The lower bound only gives a starting point; the activity itself is recognised by its
    // address.
    auto it = taskRow->LowerBound(own->GetPeriod().From());
    while (it != taskRow->end() && it->second.get() != own)
        ++it;
    if (it == taskRow->end()) return;
    for (++it; it != taskRow->end(); ++it) {
        const Activity& later = *it->second;
        const Range<Time> laterPeriod = later.GetPeriod();
        // The duty stays in place after a pairing, so one duty can serve several activities. An
        // activity that overlaps none of the remaining duties uses them all up and ends the chain.
        while (!laterPeriod.Overlaps(duty->GetPeriod())) {
            ++dutyIt;
            duty = NextPresentDuty(*employeeRow, dutyIt);
            if (!duty) return;
        }

        ActivityRequirement* requirement = nullptr;
        // When several requirements share the matched entry, the last one listed is taken.
        for (ActivityRequirement* candidate : later.GetRequirements())
            if (candidate->GetEntry() == matched.GetEntry()) requirement = candidate;
        if (!requirement) return;
        if (duty->GetRequirements().IsEmpty()) return;
        DutyApplication* application = duty->GetRequirements().Front();

        // After 08:00 to 10:00 is cut from a duty free from 08:00 to 16:00, its last free piece is
        // 10:00 to 16:00, and the next activity on that duty draws from there.
        ActivityPiece* freeR = LastFreePiece(*requirement);
        if (!freeR) return;
        DutyPiece* freeD = LastFreePiece(*application);
        if (!freeD) return;
        const Range<Time> overlap(std::max(freeR->From(), freeD->From()), std::min(freeR->To(), freeD->To()));
        if (!(overlap.From() < overlap.To())) return;
        MakeLinkedPair(*application, *requirement, overlap, dutyRecord, activityRecord);
    }
}
