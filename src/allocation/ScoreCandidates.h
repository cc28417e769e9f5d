#pragma once

#include "allocation/CandidateMap.h"

class StableMatching;

// Indexed looks at a requirement candidate only where the competences can meet and, where equal
// periods are required, only at those of the application's period; Plain looks at every pair.
// Both enter the same pairs in the same order.
enum class ScoringPath { Indexed, Plain };

// Enters into the matcher every admissible pair of an application candidate (proposer) and a
// requirement candidate (acceptor): each side scored by the overlap of the two pieces in minutes
// plus ten thousand times the competence priority read from its own list first. A pair is left
// out when the lists share no competence, the employee is not in the task's work team, or equal
// periods are required and the two requirements' periods differ.
void ScoreCandidates(int equalPeriods, const ApplicationCandidates& applications,
                     const RequirementCandidates& requirements, StableMatching& matcher,
                     ScoringPath path = ScoringPath::Indexed);
