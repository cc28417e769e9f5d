#pragma once

#include "allocation/AllocationTypes.h"
#include "allocation/CandidateMap.h"
#include "core/time/Range.h"

#include <utility>

class AllocationPass;
class StableMatching;

// The first piece, in start order, whose period covers the time; null when none does.
DutyPiece* FindPieceCovering(const DutyApplication& requirement, const Time& time);
ActivityPiece* FindPieceCovering(const ActivityRequirement& requirement, const Time& time);

// Cuts the period out of the free pieces of both requirements as two linked automatic
// assignments and rebuilds the free remainders, registering both requirements with the records
// before and after the change. Answers the new duty and activity assignments.
std::pair<DutyPiece*, ActivityPiece*> MakeLinkedPair(DutyApplication& application,
                                                     ActivityRequirement& requirement,
                                                     const Range<Time>& period, DutyChangeRecord& dutyRecord,
                                                     ActivityChangeRecord& activityRecord);

// Turns every pair of the solved matcher into linked assignments, each followed on to the later
// activities of the same task; pairs whose pieces have meanwhile been taken are passed over.
void ApplyMatching(AllocationPass& pass, const ApplicationCandidates& applications,
                   const RequirementCandidates& requirements, const StableMatching& matcher);

// Carries the employee just matched on to the later activities of the same task, each on the
// employee's next duty that overlaps it and is not marked absent, while the last free pieces of
// both overlap.
void AssignFollowingActivities(ActivityPiece& activityAssignment, DutyPiece& dutyAssignment,
                               ActivityChangeRecord& activityRecord, DutyChangeRecord& dutyRecord);
