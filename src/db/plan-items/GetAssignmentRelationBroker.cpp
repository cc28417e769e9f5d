#include "db/plan-items/GetAssignmentRelationBroker.h"

#include "db/framework/SimpleBuffer.h"

#include <set>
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

void GetAssignmentRelationBroker::CreateIt()
{
    pairs_[activityAssignment_] = vagtAssignment_;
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
        if (!activity || !duty || !(activity->GetRange() == duty->GetRange())) continue;
        if (activity->GetPartner() || duty->GetPartner()) continue;
        const auto activityKey =
            std::make_pair(static_cast<const void*>(activity->GetRequirement()), activity->From());
        const auto dutyKey = std::make_pair(static_cast<const void*>(duty->GetRequirement()), duty->From());
        if (activityStarts.count(activityKey) || dutyStarts.count(dutyKey)) continue;
        activityStarts.insert(activityKey);
        dutyStarts.insert(dutyKey);
        activity->SetPartner(duty);
        duty->SetPartner(activity);
    }
    pairs_.clear();
}
