/*
 * Decides whether a task's work team covers enough of an activity's requirements. The overloads
 * narrow down to the one taking a requirement list, which does the counting; the others supply the
 * activity's list or the threshold from the project options.
 */
#include "commands/assignments/WorkTeamMatch.h"

#include "app/settings/ProjectOptions.h"
#include "core/catalogues/ResourceRequirement.h"
#include "core/catalogues/TaskType.h"
#include "core/plan/PlanSchemaRow.h"
#include "core/plan/Task.h"
#include "core/projects/ProjectActivity.h"

#include <algorithm>
#include <vector>

namespace
{
bool ShareCompetence(const ResourceRequirement& a, const ResourceRequirement& b)
{
    return std::any_of(a.GetAccepted().begin(), a.GetAccepted().end(),
                       [&b](const Qualification* q) { return b.Accepts(q); });
}
} // namespace

bool MatchesWorkTeam(const PlanSchemaRow<Task, Resource, Time>& row, const ProjectActivity<Time>& activity,
                     int threshold)
{
    return MatchesWorkTeam(row, activity.RequirementsRef(), threshold);
}

bool MatchesWorkTeam(const PlanSchemaRow<Task, Resource, Time>& row, const ResourceRequirementList& wanted,
                     int threshold)
{
    const long long n = static_cast<long long>(wanted.size());
    // Rounds up in integers: 3 requirements at 50 give (150 + 99) / 100 = 2. The clamp keeps the
    // result between 0 and n.
    const long long needed = (n * std::clamp(threshold, 0, 100) + 99) / 100;
    // Decided before the row is looked at, so a row without a task matches here too.
    if (needed == 0) return true;
    const Task* task = row.GetItem();
    if (!task || !task->GetTaskType()) return false;
    std::vector<const ResourceRequirement*> offered;
    for (const auto& entry : task->GetTaskType()->GetRequirements())
        offered.push_back(entry.get());
    long long count = 0;
    for (const auto& requirement : wanted) {
        auto it = std::find_if(offered.begin(), offered.end(), [&](const ResourceRequirement* entry) {
            return ShareCompetence(*requirement, *entry);
        });
        if (it == offered.end()) continue;
        // A used entry leaves the list so that it cannot serve a second requirement; only the
        // pointer goes, the task type keeps the entry.
        offered.erase(it);
        if (++count >= needed) return true;
    }
    return count >= needed;
}

bool MatchesWorkTeam(const PlanSchemaRow<Task, Resource, Time>& row, const ProjectActivity<Time>& activity)
{
    return MatchesWorkTeam(row, activity, GetProjectOptions().GetMatchingThreshold());
}
