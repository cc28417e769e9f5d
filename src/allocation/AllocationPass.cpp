#include "allocation/AllocationPass.h"

#include "allocation/ApplyMatching.h"
#include "allocation/CandidateMap.h"
#include "allocation/DayCollector.h"
#include "allocation/ScoreCandidates.h"
#include "allocation/StableMatching.h"
#include "core/catalogues/TurnusCalculator.h"
#include "core/framework/StatusProgress.h"
#include "core/plan/PlanSchema.h"
#include "core/time/Day.h"

#include <algorithm>
#include <cstdint>
#include <optional>

namespace
{
// Whole minutes from a to b.
std::int64_t MinutesBetween(const Time& a, const Time& b)
{
    return Time::Difference(b, a).Seconds() / 60;
}

// Appends the free pieces of the requirements that overlap the interval and adds their clipped
// starts and ends, in minutes from the interval's start, to the two sums.
template <class Row, class Other>
void GatherPieces(const std::vector<Requirement<Row, Other, Time>*>& requirements,
                  const Range<Time>& interval, std::vector<Assignment<Row, Other, Time>*>& pieces,
                  std::int64_t& starts, std::int64_t& ends)
{
    for (Requirement<Row, Other, Time>* requirement : requirements) {
        for (const auto& entry : requirement->GetAssignments()) {
            Assignment<Row, Other, Time>* piece = entry.second.get();
            if (!(piece->From() < interval.To())) break;
            if (piece->GetPartner() || !piece->Overlaps(interval)) continue;
            starts += MinutesBetween(interval.From(), std::max(piece->From(), interval.From()));
            ends += MinutesBetween(interval.From(), std::min(piece->To(), interval.To()));
            pieces.push_back(piece);
        }
    }
}
} // namespace

AllocationPass::AllocationPass(DutySchema& dutySchema, ActivitySchema& activitySchema, const Time& start,
                               const Time& end, int partial, int equalPeriods, DutyChangeRecord& dutyRecord,
                               ActivityChangeRecord& activityRecord, int timeSlice, AllocationPath path)
    : dutySchema_(dutySchema), activitySchema_(activitySchema), start_(start), end_(end), partial_(partial),
      equalPeriods_(equalPeriods), dutyRecord_(dutyRecord), activityRecord_(activityRecord),
      timeSlice_(std::max(timeSlice, 1)), path_(path)
{
    Run();
}

void AllocationPass::Run()
{
    if (path_ == AllocationPath::Plain) {
        Walk([this](const Time& day, DutyApplicationList& applications,
                    ActivityRequirementList& requirements) {
            CollectDayApplications(dutySchema_, day, partial_, applications);
            CollectDayRequirements(activitySchema_, day, partial_, requirements);
        });
        return;
    }
    DayCollector<Task, Resource> activities(activitySchema_, partial_);
    // Collecting has no effect on the plan, so the duties are read only once a day holds open demand.
    std::optional<DayCollector<Resource, Task>> duties;
    Walk([&](const Time& day, DutyApplicationList& applications, ActivityRequirementList& requirements) {
        activities.Collect(day, requirements);
        if (requirements.empty()) return;
        if (!duties) duties.emplace(dutySchema_, partial_);
        duties->Collect(day, applications);
    });
}

template <class Collect> void AllocationPass::Walk(Collect collect)
{
    Time day = Day<Time>(start_).AsTime();
    const Time last = Day<Time>(end_).AsTime();
    const Range<Time>* window = dutySchema_.GetPlanPeriod();
    Time rotaDay = window ? Day<Time>(window->From()).AsTime() : day;
    ResetAndRotate(rotaDay);
    while (day < last) {
        DutyApplicationList applications;
        ActivityRequirementList requirements;
        collect(day, applications, requirements);
        Time next = day;
        next.AddDays(1);
        if (!applications.empty() && !requirements.empty())
            AllocateInterval(applications, requirements, Range<Time>(day, next));
        day = next;
        rotaDay.AddDays(1);
        RotateAll(rotaDay);
        StepStatusProgress();
    }
}

std::optional<Time> FindProbe(const DutyApplicationList& applications,
                              const ActivityRequirementList& requirements, const Range<Time>& interval,
                              int timeSlice, std::vector<DutyPiece*>& dutyPieces,
                              std::vector<ActivityPiece*>& requirementPieces)
{
    std::int64_t starts = 0;
    std::int64_t ends = 0;
    GatherPieces(applications, interval, dutyPieces, starts, ends);
    GatherPieces(requirements, interval, requirementPieces, starts, ends);
    if (dutyPieces.empty() || requirementPieces.empty()) return std::nullopt;

    const auto n = static_cast<std::int64_t>(dutyPieces.size() + requirementPieces.size());
    const std::int64_t offset = (starts + ends) / n / 2;
    const Time probe = interval.From().Plus(TimeSpan::InitSeconds(offset * 60));
    const TimeSpan slice = TimeSpan::InitSeconds(std::int64_t{std::max(timeSlice, 1)} * 60);
    if (probe < interval.From().Plus(slice) || interval.To() < probe.Plus(slice)) return std::nullopt;
    return probe;
}

void AllocationPass::AllocateInterval(const DutyApplicationList& applications,
                                      const ActivityRequirementList& requirements,
                                      const Range<Time>& interval)
{
    std::vector<DutyPiece*> dutyPieces;
    std::vector<ActivityPiece*> requirementPieces;
    const std::optional<Time> probe =
        FindProbe(applications, requirements, interval, timeSlice_, dutyPieces, requirementPieces);
    if (!probe) return;
    if (MatchAtTime(dutyPieces, requirementPieces, *probe) == 0) {
        AllocateInterval(applications, requirements, Range<Time>(interval.From(), *probe));
        AllocateInterval(applications, requirements, Range<Time>(*probe, interval.To()));
    }
}

int AllocationPass::MatchAtTime(const std::vector<DutyPiece*>& dutyPieces,
                                const std::vector<ActivityPiece*>& requirementPieces, const Time& probe)
{
    ApplicationCandidates applications;
    RequirementCandidates requirements;
    const int allA = BuildApplicationCandidates(dutyPieces, applications, probe);
    const int allR = BuildRequirementCandidates(requirementPieces, requirements, probe);
    if (!applications.IsEmpty() && !requirements.IsEmpty()) {
        matcher_.Init(applications.Count(), requirements.Count());
        ScoreCandidates(equalPeriods_, applications, requirements, matcher_,
                        path_ == AllocationPath::Plain ? ScoringPath::Plain : ScoringPath::Indexed);
        if (matcher_.Solve() != 0) ApplyMatching(*this, applications, requirements, matcher_);
        matcher_.Destroy();
    }
    return allA == 1 && allR == 1 ? 1 : 0;
}
