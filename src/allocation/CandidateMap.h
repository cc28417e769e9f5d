#pragma once

#include "core/plan/Assignment.h"
#include "core/plan/Requirement.h"
#include "core/time/Range.h"
#include "core/time/Time.h"

#include <vector>

// One free piece that contains the probe time, numbered on its side from 1.
template <class Row, class Other> struct AllocationCandidate {
    // The whole period of the piece.
    Range<Time> period;
    int index;
    Time probe;
    Requirement<Row, Other, Time>* requirement;
};

// The candidates of one side at one probe, numbered 1, 2, 3 ... in the order they were added.
template <class Row, class Other> class CandidateMap
{
public:
    using CandidateT = AllocationCandidate<Row, Other>;

    CandidateMap() = default;
    CandidateMap(const CandidateMap&) = delete;
    CandidateMap& operator=(const CandidateMap&) = delete;

    // The new candidate's index.
    int Add(const Range<Time>& period, const Time& probe, Requirement<Row, Other, Time>* requirement)
    {
        const int index = static_cast<int>(candidates_.size()) + 1;
        candidates_.push_back(CandidateT{period, index, probe, requirement});
        return index;
    }
    int Count() const { return static_cast<int>(candidates_.size()); }
    bool IsEmpty() const { return candidates_.empty(); }
    // The candidate with the index, from 1.
    const CandidateT& At(int index) const { return candidates_[index - 1]; }
    typename std::vector<CandidateT>::const_iterator begin() const { return candidates_.begin(); }
    typename std::vector<CandidateT>::const_iterator end() const { return candidates_.end(); }

private:
    std::vector<CandidateT> candidates_;
};

// A candidate for every piece of the list, in list order, that covers the probe. 1 when every
// piece covered it.
template <class Row, class Other>
int BuildCandidates(const std::vector<Assignment<Row, Other, Time>*>& pieces, CandidateMap<Row, Other>& map,
                    const Time& probe)
{
    int all = 1;
    for (Assignment<Row, Other, Time>* piece : pieces) {
        if (piece->Covers(probe))
            map.Add(piece->GetRange(), probe, piece->GetRequirement());
        else
            all = 0;
    }
    return all;
}

using ApplicationCandidates = CandidateMap<Resource, Task>;
using RequirementCandidates = CandidateMap<Task, Resource>;

inline int BuildApplicationCandidates(const std::vector<Assignment<Resource, Task, Time>*>& pieces,
                                      ApplicationCandidates& map, const Time& probe)
{
    return BuildCandidates(pieces, map, probe);
}

inline int BuildRequirementCandidates(const std::vector<Assignment<Task, Resource, Time>*>& pieces,
                                      RequirementCandidates& map, const Time& probe)
{
    return BuildCandidates(pieces, map, probe);
}
