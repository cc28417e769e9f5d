#include "db/plan-items/PlanItemLoading.h"

#include "db/framework/TimestampConversion.h"
#include "db/plan-items/GetActivitiesBroker.h"
#include "db/plan-items/GetDutiesBroker.h"

#include <sstream>

void LoadPlanActivities(PlanSchema<Task, Resource, Time>& schema, const TaskLookup& tasks,
                        RequirementsById<Task, Resource, Time>& requirements, ProjectList<Time>& projects,
                        const Range<Time>& period)
{
    std::ostringstream sql;
    sql << "SELECT pa.id, pa.task, pa.fra, pa.til, pa.info, rr.id, rr.requirement "
        << "FROM PlanActivity pa, PlanActivityResourceRequirement rr "
        << "WHERE "
        << "     pa.til > ";
    FormatSqlDate(sql, period.From()) << " "
                                      << "AND  pa.fra < ";
    FormatSqlDate(sql, period.To()) << " "
                                    << "AND  rr.activity = pa.id "
                                    << "ORDER BY pa.fra";
    GetActivitiesBroker<Time> broker(&schema, &tasks, &requirements, &projects, sql.str().c_str());
}

void LoadTemplateActivities(PlanSchema<Task, Resource, TimeSpan>& schema, const TaskLookup& tasks,
                            RequirementsById<Task, Resource, TimeSpan>& requirements,
                            ProjectList<TimeSpan>& projects, int templateId)
{
    std::ostringstream sql;
    sql << "SELECT sa.id, sa.task, sa.fra, sa.til, sa.info, rr.id, rr.requirement "
        << "FROM TemplateActivity sa, TemplateActivityResourceRequirement rr "
        << "WHERE "
        << "     sa.skabelon = " << templateId << " "
        << "AND  rr.activity = sa.id";
    GetActivitiesBroker<TimeSpan> broker(&schema, &tasks, &requirements, &projects, sql.str().c_str());
}

void LoadPlanDuties(PlanSchema<Resource, Task, Time>& schema, const ResourceLookup& resources,
                    RequirementsById<Resource, Task, Time>& applications, const Range<Time>& period)
{
    std::ostringstream sql;
    sql << "SELECT pv.id, pv.resource, pv.fra, pv.til, pv.info, rr.id, rr.requirement "
        << "FROM PlanDuty pv, PlanDutyResourceApplication rr "
        << "WHERE "
        << "     pv.til > ";
    FormatSqlDate(sql, period.From()) << " "
                                      << "AND  pv.fra < ";
    FormatSqlDate(sql, period.To()) << " "
                                    << "AND  rr.vagt = pv.id";
    GetDutiesBroker<Time> broker(&schema, &resources, &applications, sql.str().c_str());
}

void LoadTemplateDuties(PlanSchema<Resource, Task, TimeSpan>& schema, const ResourceLookup& resources,
                        RequirementsById<Resource, Task, TimeSpan>& applications, int templateId)
{
    std::ostringstream sql;
    sql << "SELECT sv.id, sv.resource, sv.fra, sv.til, sv.info, rr.id, rr.requirement "
        << "FROM TemplateDuty sv, TemplateDutyResourceApplication rr "
        << "WHERE "
        << "     sv.skabelon = " << templateId << " "
        << "AND  rr.vagt = sv.id";
    GetDutiesBroker<TimeSpan> broker(&schema, &resources, &applications, sql.str().c_str());
}
