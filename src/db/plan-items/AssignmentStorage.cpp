#include "db/plan-items/AssignmentStorage.h"

#include "core/plan/Plan.h"
#include "core/plan/PlanItem.h"
#include "core/plan/PlanSchema.h"
#include "core/plan/PlanSchemaRow.h"
#include "core/plan/Requirement.h"
#include "db/framework/PlanTimeConversion.h"
#include "db/framework/UnselectedRows.h"
#include "db/plan-items/AssignmentBroker.h"
#include "db/plan-items/GetAssignmentsBroker.h"

#include <sstream>
#include <type_traits>

namespace
{

std::string PeriodQuery(const char* columns, const char* from, const char* alias, const Range<Time>& period,
                        const char* tail)
{
    std::ostringstream sql;
    sql << columns << from << "WHERE "
        << "     " << alias << ".til > ";
    FormatSqlDate(sql, period.From()) << " "
                                      << "AND  " << alias << ".fra < ";
    FormatSqlDate(sql, period.To()) << " " << tail;
    return sql.str();
}

template <class Row, class Other>
void SaveSide(PlanSchema<Row, Other, Time>& schema, unsigned& counter, const char* table,
              std::vector<Assignment<Task, Resource, Time>*>* inserted)
{
    AssignmentBroker<Row, Other, Time> broker(table);
    auto& record = broker.record;
    for (PlanSchemaRow<Row, Other, Time>* row : schema)
        for (const auto& item : *row)
            for (Requirement<Row, Other, Time>* requirement : item.second->GetRequirements())
                for (const auto& piece : requirement->GetAssignments()) {
                    Assignment<Row, Other, Time>* assignment = piece.second.get();
                    const bool isNew = assignment->GetId() == 0;
                    if (assignment->GetPartner() && (isNew || assignment->IsDirty())) {
                        if (isNew) assignment->SetId(static_cast<int>(++counter));
                        record.id = static_cast<unsigned>(assignment->GetId());
                        record.requirement = static_cast<unsigned>(requirement->GetId());
                        record.fra = TimeToTimestamp(assignment->From());
                        record.til = TimeToTimestamp(assignment->To());
                        record.autoAllocated = assignment->IsAutomatic();
                        if (isNew) {
                            broker.InsertThing(&record);
                            if constexpr (std::is_same_v<Row, Task>)
                                if (inserted) inserted->push_back(assignment);
                        } else {
                            broker.UpdateThing(&record);
                        }
                    }
                    assignment->SetFlag(0);
                }
}

template <class Row, class Other> void DeleteSide(const IdList& ids, const char* table)
{
    const IdList copy = ids;
    for (int id : copy) {
        AssignmentBroker<Row, Other, Time> broker(table);
        broker.record.id = static_cast<unsigned>(id);
        broker.DeleteThing(&broker.record);
    }
}

} // namespace

void LoadPlanActivityAssignments(const RequirementsById<Task, Resource, Time>& requirements,
                                 LoadedAssignments<Task, Resource, Time>& assignments,
                                 const Range<Time>& period)
{
    const std::string sql =
        PeriodQuery("SELECT paa.id, paa.requirement, paa.fra, paa.til, paa.autoAllocated ",
                    "FROM  PlanActivityAssignment paa ", "paa", period, "ORDER BY paa.fra");
    {
        GetAssignmentsBroker<Task, Resource, Time> broker(&requirements, &assignments, sql.c_str());
    }
    ReportUnselectedDatedRows("PlanActivityAssignment", "requirement", period);
}

void LoadPlanDutyAssignments(const RequirementsById<Resource, Task, Time>& requirements,
                             LoadedAssignments<Resource, Task, Time>& assignments, const Range<Time>& period)
{
    const std::string sql =
        PeriodQuery("SELECT pva.id, pva.requirement, pva.fra, pva.til, pva.autoAllocated ",
                    "FROM  PlanDutyAssignment pva ", "pva", period, "");
    {
        GetAssignmentsBroker<Resource, Task, Time> broker(&requirements, &assignments, sql.c_str());
    }
    ReportUnselectedDatedRows("PlanDutyAssignment", "requirement", period);
}

void LoadTemplateActivityAssignments(const RequirementsById<Task, Resource, TimeSpan>& requirements,
                                     LoadedAssignments<Task, Resource, TimeSpan>& assignments, int templateId)
{
    std::ostringstream sql;
    sql << "SELECT saa.id, saa.requirement, saa.fra, saa.til, saa.autoAllocated "
        << "FROM  TemplateActivityAssignment saa, "
        << "      TemplateActivityResourceRequirement rr, "
        << "      TemplateActivity sa "
        << "WHERE "
        << "     saa.requirement = rr.id "
        << "AND  rr.activity = sa.id "
        << "AND  sa.skabelon = " << templateId;
    GetAssignmentsBroker<Task, Resource, TimeSpan> broker(&requirements, &assignments, sql.str().c_str());
}

void SavePlanActivityAssignments(PlanSchema<Task, Resource, Time>& schema, unsigned& counter,
                                 std::vector<Assignment<Task, Resource, Time>*>& inserted)
{
    SaveSide(schema, counter, "PlanActivityAssignment", &inserted);
}

void SavePlanDutyAssignments(PlanSchema<Resource, Task, Time>& schema, unsigned& counter)
{
    SaveSide<Resource, Task>(schema, counter, "PlanDutyAssignment", nullptr);
}

void DeleteRemovedPlanAssignments(Plan<Time>& plan)
{
    DeleteSide<Task, Resource>(plan.GetDeletedActivityAssignmentIds(), "PlanActivityAssignment");
    DeleteSide<Resource, Task>(plan.GetDeletedDutyAssignmentIds(), "PlanDutyAssignment");
}
