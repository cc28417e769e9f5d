/*
 * Feeds the matcher with scored pairs of application and requirement candidates. Facts about the
 * requirements are gathered once, then each application walks the requirements that could suit it
 * and enters both sides' preferences for the pairs that pass. The indexed path only saves work:
 * bit masks rule out lists with nothing in common, and sorting by period narrows the range. Its
 * order of entry has to equal the plain one, because the matcher settles equal keys by which was
 * entered last.
 */
#include "allocation/ScoreCandidates.h"

#include "allocation/AllocationFilters.h"
#include "allocation/QualificationPriority.h"
#include "allocation/StableMatching.h"
#include "core/plan/PlanItem.h"
#include "core/plan/PlanSchemaRow.h"
#include "core/plan/Resource.h"
#include "core/plan/Task.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace
{
using QualificationList = ResourceRequirement::QualificationList;

const QualificationList* CompetencesOf(const ResourceRequirement* entry)
{
    return entry ? &entry->GetAccepted() : nullptr;
}

// A bit for each competence met at one probe, the last bit shared by every one beyond 63: two
// lists that share a competence share a bit, so lists whose bits meet nowhere share nothing.
class CompetenceBits
{
public:
    // Masks compare only when they come from the same object, as bits are handed out in the order
    // competences are first seen. A missing or empty list gives 0 and so meets nothing.
    std::uint64_t Of(const QualificationList* list)
    {
        std::uint64_t bits = 0;
        if (list)
            for (const Qualification* competence : *list)
                bits |= Bit(competence);
        return bits;
    }

private:
    std::uint64_t Bit(const Qualification* competence)
    {
        for (std::size_t i = 0; i < seen_.size(); ++i)
            if (seen_[i] == competence) return std::uint64_t{1} << i;
        // The first 63 competences take bits 0 to 62; later ones share bit 63 and are not
        // remembered, which also bounds the search above.
        if (seen_.size() == 63) return std::uint64_t{1} << 63;
        seen_.push_back(competence);
        return std::uint64_t{1} << (seen_.size() - 1);
    }

    std::vector<const Qualification*> seen_;
};

// What scoring needs of a requirement candidate, worked out once per probe.
struct RequirementFacts {
    Range<Time> period;
    const QualificationList* competences;
    // Null means the task sets no limit on who may serve it.
    const TaskType::MemberList* members;
    std::uint64_t bits;
};

bool Before(const Range<Time>& a, const Range<Time>& b)
{
    return a.From() < b.From() || (a.From() == b.From() && a.To() < b.To());
}
} // namespace

void ScoreCandidates(int equalPeriods, const ApplicationCandidates& applications,
                     const RequirementCandidates& requirements, StableMatching& matcher, ScoringPath path)
{
    const bool indexed = path == ScoringPath::Indexed;
    CompetenceBits bits;
    std::vector<RequirementFacts> facts;
    facts.reserve(static_cast<std::size_t>(requirements.Count()));
    for (const auto& b : requirements) {
        const QualificationList* competences = CompetencesOf(b.requirement->GetEntry());
        facts.push_back({b.requirement->GetPeriod(), competences,
                         FindWorkTeamMembers(b.requirement->GetPlanItem()->GetTask()),
                         indexed ? bits.Of(competences) : 0});
    }
    // The requirement candidates in their order, and where equal periods are required, by period
    // first: each application then looks only at those of its own period, still in their order.
    std::vector<int> order(facts.size());
    std::iota(order.begin(), order.end(), 0);
    const bool byPeriod = indexed && equalPeriods;
    if (byPeriod)
        std::stable_sort(order.begin(), order.end(), [&facts](int x, int y) {
            return Before(facts[static_cast<std::size_t>(x)].period,
                          facts[static_cast<std::size_t>(y)].period);
        });

    for (const auto& a : applications) {
        const Range<Time> periodA = a.requirement->GetPeriod();
        const auto* competencesA = CompetencesOf(a.requirement->GetEntry());
        const std::uint64_t bitsA = indexed ? bits.Of(competencesA) : 0;
        const Person* person = a.requirement->GetPlanItem()->GetResource()->GetPerson();
        auto first = order.begin();
        auto last = order.end();
        if (byPeriod) {
            // The two searches cut out the run of requirements whose period equals periodA; the
            // run is empty when there is none. The comparisons take their arguments in opposite
            // order because the two library functions call them that way.
            first =
                std::lower_bound(order.begin(), order.end(), periodA, [&facts](int x, const Range<Time>& p) {
                    return Before(facts[static_cast<std::size_t>(x)].period, p);
                });
            last = std::upper_bound(first, order.end(), periodA, [&facts](const Range<Time>& p, int x) {
                return Before(p, facts[static_cast<std::size_t>(x)].period);
            });
        }
        for (auto at = first; at != last; ++at) {
            const RequirementFacts& fb = facts[static_cast<std::size_t>(*at)];
            // No common bit proves that no competence is shared. A common bit proves nothing,
            // since bit 63 may stand for different competences, so the priorities are still worked
            // out below.
            if (indexed && (bitsA & fb.bits) == 0) continue;
            // Already true for the run chosen by period; the plain path depends on this test.
            if (equalPeriods && !(periodA == fb.period)) continue;
            if (fb.members && std::find(fb.members->begin(), fb.members->end(), person) == fb.members->end())
                continue;
            // Each side puts its own list first, so pA and pB can differ for the same pair.
            const std::int64_t pA = QualificationPriority(competencesA, fb.competences);
            if (pA == 0) continue;
            const std::int64_t pB = QualificationPriority(fb.competences, competencesA);
            if (pB == 0) continue;
            // facts counts from 0 while At counts from 1.
            const auto& b = requirements.At(*at + 1);
            const Time from = std::max(a.period.From(), b.period.From());
            const Time to = std::min(a.period.To(), b.period.To());
            const std::int64_t overlap = Time::Difference(to, from).Seconds() / 60;
            // Pieces of 08:00 to 12:00 and 10:00 to 14:00 overlap by 120 minutes; with pA = 2 the
            // score is 20120. While overlap and index together stay below 10000, a higher priority
            // outweighs a longer overlap.
            matcher.AddProposerPreference(a.index, b.index, overlap + 10000 * pA);
            matcher.AddAcceptorPreference(b.index, a.index, overlap + 10000 * pB);
        }
    }
}
