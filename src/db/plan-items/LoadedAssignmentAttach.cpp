#include "db/plan-items/LoadedAssignmentAttach.h"

#include "core/plan/Requirement.h"
#include "core/plan/Resource.h"
#include "core/plan/Task.h"
#include "db/framework/LeftOutRows.h"

#include <map>
#include <string>
#include <type_traits>
#include <vector>

template <class Row, class Other>
void RebuildFreeRequirementPieces(Requirement<Row, Other, Time>& requirement, const Range<Time>& period)
{
    for (Assignment<Row, Other, Time>* dropped : requirement.RefillOpenAssignments(period))
        delete dropped;
}

namespace
{

template <class Row, class Other> bool IsMutual(const Assignment<Row, Other, Time>& assignment)
{
    const auto* partner = assignment.GetPartner();
    return partner && partner->GetPartner() == &assignment;
}

// The periods already given to accepted pairs, per requirement.
template <class Row, class Other> class AcceptedPieces
{
public:
    bool Clashes(const Assignment<Row, Other, Time>& piece) const
    {
        auto it = periods_.find(piece.GetRequirement());
        if (it == periods_.end()) return false;
        for (const Range<Time>& period : it->second)
            if (period.From() == piece.From() || period.Overlaps(piece)) return true;
        return false;
    }
    void Add(const Assignment<Row, Other, Time>& piece)
    {
        periods_[piece.GetRequirement()].push_back(piece.GetRange());
    }

private:
    std::map<const Requirement<Row, Other, Time>*, std::vector<Range<Time>>> periods_;
};

// Decides every stored pair on both sides before either side is attached: in ascending id of
// the activity halves, a pair is kept only when neither half overlaps a kept pair in its own
// requirement. Both halves of any other pair lose their link, so each side drops its half and
// no requirement is left with a stored piece that has lost its pair.
void UnlinkClashingPairs(LoadedAssignments<Task, Resource, Time>& activityAssignments)
{
    AcceptedPieces<Task, Resource> activities;
    AcceptedPieces<Resource, Task> duties;
    for (auto& [id, assignment] : activityAssignments.Entries()) {
        if (!assignment || !IsMutual(*assignment)) continue;
        auto* duty = assignment->GetPartner();
        if (activities.Clashes(*assignment) || duties.Clashes(*duty)) {
            ReportLeftOutRow("PlanAssignment", std::to_string(id) + "/" + std::to_string(duty->GetId()),
                             "its assignments overlap those of another pair");
            duty->SetPartner(nullptr);
            assignment->SetPartner(nullptr);
            continue;
        }
        activities.Add(*assignment);
        duties.Add(*duty);
    }
}

template <class Row> constexpr const char* StoredAssignmentTable()
{
    return std::is_same_v<Row, Task> ? "PlanActivityAssignment" : "PlanDutyAssignment";
}

template <class Row, class Other> void Attach(LoadedAssignments<Row, Other, Time>& assignments)
{
    for (auto& [id, slot] : assignments.Entries()) {
        std::unique_ptr<Assignment<Row, Other, Time>> assignment = std::move(slot);
        if (!assignment) continue;
        if (IsMutual(*assignment)) {
            Requirement<Row, Other, Time>* requirement = assignment->GetRequirement();
            const Range<Time> period = requirement->GetPeriod();
            requirement->StoreSegment(assignment.release()).reset();
            RebuildFreeRequirementPieces(*requirement, period);
            continue;
        }
        // Not shown; its row stays untouched, so it must not report its id.
        ReportLeftOutRow(StoredAssignmentTable<Row>(), std::to_string(id),
                         std::is_same_v<Row, Task> ? "it has no pair with a duty that could be read"
                                                   : "it has no pair with an activity that could be read");
        assignment->SetPartner(nullptr);
        assignment->SetId(0);
    }
    assignments.Clear();
}

} // namespace

void AttachLoadedActivityAssignments(PlanSchema<Task, Resource, Time>&,
                                     LoadedAssignments<Task, Resource, Time>& assignments)
{
    UnlinkClashingPairs(assignments);
    Attach(assignments);
}

void AttachLoadedDutyAssignments(PlanSchema<Resource, Task, Time>&,
                                 LoadedAssignments<Resource, Task, Time>& assignments)
{
    Attach(assignments);
}

template void RebuildFreeRequirementPieces(Requirement<Task, Resource, Time>&, const Range<Time>&);
template void RebuildFreeRequirementPieces(Requirement<Resource, Task, Time>&, const Range<Time>&);
