#include "allocation/ScoreCandidates.h"

#include "allocation/AllocationFilters.h"
#include "allocation/QualificationPriority.h"
#include "allocation/StableMatching.h"
#include "core/PlanItem.h"
#include "core/PlanSchemaRow.h"
#include "core/Resource.h"
#include "core/Task.h"

#include <algorithm>
#include <vector>

namespace
{
const ResourceRequirement::QualificationList* CompetencesOf(const ResourceRequirement* entry)
{
    return entry ? &entry->GetAccepted() : nullptr;
}

// What scoring needs of a requirement candidate, worked out once per probe.
struct RequirementFacts {
    Range<Time> period;
    const ResourceRequirement::QualificationList* competences;
    const TaskType::MemberList* members;
};
} // namespace

void ScoreCandidates(int equalPeriods, const ApplicationCandidates& applications,
                     const RequirementCandidates& requirements, StableMatching& matcher)
{
    std::vector<RequirementFacts> facts;
    facts.reserve(static_cast<std::size_t>(requirements.Count()));
    for (const auto& b : requirements)
        facts.push_back({b.requirement->GetPeriod(), CompetencesOf(b.requirement->GetEntry()),
                         FindWorkTeamMembers(b.requirement->GetPlanItem()->GetTask())});

    for (const auto& a : applications) {
        const Range<Time> periodA = a.requirement->GetPeriod();
        const auto* competencesA = CompetencesOf(a.requirement->GetEntry());
        const Person* person = a.requirement->GetPlanItem()->GetResource()->GetPerson();
        for (const auto& b : requirements) {
            const RequirementFacts& fb = facts[static_cast<std::size_t>(b.index) - 1];
            if (equalPeriods && !(periodA == fb.period)) continue;
            if (fb.members && std::find(fb.members->begin(), fb.members->end(), person) == fb.members->end())
                continue;
            const std::int64_t pA = QualificationPriority(competencesA, fb.competences);
            if (pA == 0) continue;
            const std::int64_t pB = QualificationPriority(fb.competences, competencesA);
            if (pB == 0) continue;
            const Time from = std::max(a.period.From(), b.period.From());
            const Time to = std::min(a.period.To(), b.period.To());
            const std::int64_t overlap = Time::Difference(to, from).Seconds() / 60;
            matcher.AddProposerPreference(a.index, b.index, overlap + 10000 * pA);
            matcher.AddAcceptorPreference(b.index, a.index, overlap + 10000 * pB);
        }
    }
}
