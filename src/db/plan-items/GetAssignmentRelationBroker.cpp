#include "db/plan-items/GetAssignmentRelationBroker.h"

#include "db/framework/LeftOutRows.h"
#include "db/framework/SimpleBuffer.h"

#include <set>
#include <string>
#include <utility>

GetAssignmentRelationBroker::GetAssignmentRelationBroker(
    LoadedAssignments<Task, Resource, Time>* activityAssignments,
    LoadedAssignments<Resource, Task, Time>* dutyAssignments, const char* sql)
    : activityAssignments_(activityAssignments), dutyAssignments_(dutyAssignments)
{
    creating_ = 1;
    Execute("CREATE TABLE PlanAssignment (activityAssignment INTEGER,vagtAssignment     INTEGER)");
    Execute(
        "CREATE UNIQUE INDEX PlanAssignmentIndexOne ON PlanAssignment (activityAssignment,vagtAssignment)");
    creating_ = 0;
    BindResult(&activityAssignment_);
    BindResult(&vagtAssignment_);
    Select(sql);
}

GetAssignmentRelationBroker::~GetAssignmentRelationBroker()
{
    LinkAssignmentPairs();
}

int GetAssignmentRelationBroker::Error(int code, const char* text)
{
    return creating_ ? 0 : SQLBroker::Error(code, text);
}

namespace
{
std::string PairKey(unsigned activity, unsigned duty)
{
    return std::to_string(activity) + "/" + std::to_string(duty);
}

void LeaveOutPair(unsigned activity, unsigned duty, const std::string& reason)
{
    ReportLeftOutRow("PlanAssignment", PairKey(activity, duty), reason);
}
} // namespace

void GetAssignmentRelationBroker::CreateIt()
{
    // The first row of an activity assignment is kept; the same pair twice is one pair.
    auto [it, added] = pairs_.try_emplace(activityAssignment_, vagtAssignment_);
    if (!added && it->second != vagtAssignment_)
        LeaveOutPair(activityAssignment_, vagtAssignment_,
                     "another pair row names its activity assignment " + std::to_string(activityAssignment_));
}

void GetAssignmentRelationBroker::LinkAssignmentPairs()
{
    // A requirement keeps one piece per start: a second pair whose piece starts where an already
    // linked piece of the same requirement starts would displace it while its partner still
    // points to it, so the whole second pair stays unlinked.
    std::set<std::pair<const void*, Time>> activityStarts;
    std::set<std::pair<const void*, Time>> dutyStarts;
    for (const auto& [activityId, dutyId] : pairs_) {
        Assignment<Task, Resource, Time>* activity = activityAssignments_->Find(activityId);
        Assignment<Resource, Task, Time>* duty = dutyAssignments_->Find(dutyId);
        if (!activity) {
            LeaveOutPair(activityId, dutyId,
                         "its activity assignment " + std::to_string(activityId) + " was not read");
            continue;
        }
        if (!duty) {
            LeaveOutPair(activityId, dutyId,
                         "its duty assignment " + std::to_string(dutyId) + " was not read");
            continue;
        }
        if (!(activity->GetRange() == duty->GetRange())) {
            LeaveOutPair(activityId, dutyId, "its two assignments have different periods");
            continue;
        }
        const auto activityKey =
            std::make_pair(static_cast<const void*>(activity->GetRequirement()), activity->From());
        const auto dutyKey = std::make_pair(static_cast<const void*>(duty->GetRequirement()), duty->From());
        if (activity->GetPartner() || duty->GetPartner() || activityStarts.count(activityKey) ||
            dutyStarts.count(dutyKey)) {
            LeaveOutPair(activityId, dutyId,
                         "one of its assignments is in another pair, or starts where one does");
            continue;
        }
        activityStarts.insert(activityKey);
        dutyStarts.insert(dutyKey);
        activity->SetPartner(duty);
        duty->SetPartner(activity);
    }
    pairs_.clear();
}
