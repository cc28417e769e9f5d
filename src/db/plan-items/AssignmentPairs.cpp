#include "db/plan-items/AssignmentPairs.h"

#include "core/plan/Assignment.h"
#include "core/plan/Plan.h"
#include "db/framework/TimestampConversion.h"
#include "db/plan-items/AssignmentRelationBroker.h"
#include "db/plan-items/GetAssignmentRelationBroker.h"

#include <sstream>

void LoadPlanAssignmentRelations(LoadedAssignments<Task, Resource, Time>& activityAssignments,
                                 LoadedAssignments<Resource, Task, Time>& dutyAssignments,
                                 const Range<Time>& period)
{
    std::ostringstream sql;
    sql << "SELECT PlanAssignment.activityAssignment, PlanAssignment.vagtAssignment "
        << "FROM   PlanAssignment, PlanActivityAssignment "
        << "WHERE "
        << "     PlanActivityAssignment.til > ";
    FormatSqlDate(sql, period.From()) << " "
                                      << "AND  PlanActivityAssignment.fra < ";
    FormatSqlDate(sql, period.To()) << " "
                                    << "AND  PlanAssignment.activityAssignment = PlanActivityAssignment.id";
    GetAssignmentRelationBroker broker(&activityAssignments, &dutyAssignments, sql.str().c_str());
}

void SavePlanAssignmentRelations(const std::vector<Assignment<Task, Resource, Time>*>& inserted)
{
    AssignmentRelationBroker<Time> broker("PlanAssignment");
    for (const Assignment<Task, Resource, Time>* assignment : inserted) {
        broker.record.activityAssignment = static_cast<unsigned>(assignment->GetId());
        broker.record.vagtAssignment =
            assignment->GetPartner() ? static_cast<unsigned>(assignment->GetPartner()->GetId()) : 0u;
        broker.InsertThing(&broker.record);
    }
}

void DeletePlanAssignmentRelations(Plan<Time>& plan)
{
    SQLBroker broker;
    const IdList ids = plan.GetDeletedActivityAssignmentIds();
    for (int id : ids) {
        std::ostringstream sql;
        sql << "DELETE FROM "
            << "PlanAssignment"
            << " a WHERE a.activityAssignment = " << id;
        broker.Execute(sql.str().c_str());
    }
}
