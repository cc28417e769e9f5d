/*
 * Tells whether a catalogue entry may be deleted, by counting the rows that still refer to its id.
 * Each check hands NoneRefer one or more tables and answers 1 only when none of them holds such a
 * row. Nothing is locked or remembered, so an answer holds only for the moment of asking.
 */
#include "db/catalogues/UsageChecks.h"

#include "core/catalogues/Person.h"
#include "core/catalogues/Qualification.h"
#include "core/catalogues/TaskType.h"
#include "core/catalogues/VagtType.h"
#include "core/catalogues/WorkHourProfile.h"
#include "db/framework/CheckedCount.h"

#include <cstdio>

namespace
{

// One counted table: its name, the statement's text up to the id, and a table of the entry's own
// kind that is known to exist.
struct Reference {
    // Named apart from the statement because it is needed when the count fails, to find out
    // whether the table exists at all.
    const char* table;
    const char* statement;
    const char* ownTable;
};

// 1 when the table holds no row that refers to the id.
int NoneRefer(const Reference& reference, int id)
{
    // The id is appended to the statement, so id 7 ends it in "taskType = 7". The longest
    // statement here, with the longest int, stays well below 256 characters; a longer one would be
    // cut off.
    char sql[256];
    std::snprintf(sql, sizeof sql, "%s%d", reference.statement, id);
    unsigned count = 0;
    // A result of 0 means that the count can be relied on. Otherwise TableMissing gives the
    // answer: a table that does not exist holds no reference, while another failure must not pass
    // for an unused entry.
    if (CheckedCount(sql, count) == 0) return count == 0 ? 1 : 0;
    return TableMissing(reference.table, reference.ownTable);
}

} // namespace

int IsTaskTypeUnused(const TaskType& team)
{
    // Only tasks count as use; the team's own requirements and team rows do not, since
    // DeleteTaskType removes them with it.
    return NoneRefer({"Task", "SELECT COUNT(*) FROM Task WHERE taskType = ", "TaskType"}, team.GetId());
}

int IsQualificationUnused(const Qualification& competence)
{
    static const Reference references[] = {
        {"AcceptedQualification",
         "SELECT COUNT(*) FROM  AcceptedQualification WHERE qualification = ", "Qualification"},
        {"ResourceQualification",
         "SELECT COUNT(*) FROM  ResourceQualification WHERE qualification = ", "Qualification"},
        {"PlanProjectActivityAcceptedQualification",
         "SELECT COUNT(*) FROM PlanProjectActivityAcceptedQualification WHERE Qualification = ",
         "Qualification"},
        {"TemplateProjectActivityAcceptedQualification",
         "SELECT COUNT(*) FROM TemplateProjectActivityAcceptedQualification WHERE Qualification = ",
         "Qualification"},
    };
    // Stops at the first table that refers to the competence or could not be counted, so the later
    // tables are then not asked.
    for (const Reference& reference : references)
        if (!NoneRefer(reference, competence.GetId())) return 0;
    return 1;
}

int IsWorkHourProfileUnused(const WorkHourProfile& profile)
{
    return NoneRefer(
        {"ResourceType", "SELECT COUNT(*) FROM ResourceType WHERE workHourProfile = ", "WorkHourProfile"},
        profile.GetId());
}

// The duties of plans and of duty templates.
int IsDutyTypeUnused(const VagtType& duty)
{
    // In both tables the column info is compared with the duty type's id.
    static const Reference references[] = {
        {"PlanDuty", "SELECT COUNT(*) FROM PlanDuty WHERE info = ", "DutyType"},
        {"TemplateDuty", "SELECT COUNT(*) FROM TemplateDuty WHERE info = ", "DutyType"},
    };
    for (const Reference& reference : references)
        if (!NoneRefer(reference, duty.GetId())) return 0;
    return 1;
}

int IsPersonUnused(const Person& person)
{
    // Competence and team rows are not counted, so an employee who has only those is reported as
    // unused.
    return NoneRefer({"Resource", "SELECT COUNT(*) FROM Resource WHERE ResourceType = ", "ResourceType"},
                     person.GetId());
}
