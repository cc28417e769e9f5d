#include "db/plan-items/PlanItemLoading.h"

#include "db/framework/SQLBroker.h"
#include "db/framework/SimpleBuffer.h"
#include "db/framework/StoredValues.h"
#include "db/framework/TimestampConversion.h"
#include "db/framework/UnselectedRows.h"
#include "db/plan-items/GetActivitiesBroker.h"
#include "db/plan-items/GetDutiesBroker.h"

#include <sstream>
#include <string>

namespace
{
void ReportItemsWithoutRequirements(const char* item, const char* requirement, const char* owner,
                                    const Range<Time>& period, const ResourceLookup* resources,
                                    PlanLoadGaps* gaps)
{
    std::ostringstream sql;
    sql << "SELECT i.id, i." << (resources ? "resource" : "task") << ", i.fra, i.til FROM " << item
        << " i WHERE i.til > ";
    FormatSqlDate(sql, period.From()) << " AND i.fra < ";
    FormatSqlDate(sql, period.To()) << " AND NOT EXISTS (SELECT * FROM " << requirement << " r WHERE r."
                                    << owner << " = i.id)";
    // The items of the period that no requirement row joins, which the loaders therefore never see:
    // left out, and for duties noted in the gaps.
    LeaveOutDatedRows(
        item, sql.str(),
        [](const DatedRow& row) {
            return row.id == 0 ? "it has no id and no requirement" : "it has no requirement";
        },
        [&](const DatedRow& row) {
            if (gaps && resources) NoteLeftOutDuty(loaded_item::ItemColumns{row, 0}, *resources, *gaps);
        });
}
} // namespace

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
    {
        GetActivitiesBroker<Time> broker(&schema, &tasks, &requirements, &projects, sql.str().c_str());
    }
    ReportItemsWithoutRequirements("PlanActivity", "PlanActivityResourceRequirement", "activity", period,
                                   nullptr, nullptr);
    ReportUnselectedDatedRows("PlanActivity", "task", period);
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
                    RequirementsById<Resource, Task, Time>& applications, const Range<Time>& period,
                    PlanLoadGaps* gaps)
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
    {
        GetDutiesBroker<Time> broker(&schema, &resources, &applications, sql.str().c_str(), gaps);
    }
    ReportItemsWithoutRequirements("PlanDuty", "PlanDutyResourceApplication", "vagt", period, &resources,
                                   gaps);
    ReportUnselectedDatedRows("PlanDuty", "resource", period, [&](const DatedRow& row) {
        if (gaps) NoteLeftOutDuty(loaded_item::ItemColumns{row, 0}, resources, *gaps);
    });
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
