/*
 * Deletes an employee's planned assignments within a period, in three statements that go from the
 * activity assignments over the pairs to the duty assignments. Each statement is a fixed head,
 * which joins the table to the duties and their resource, plus a tail from DeletionStatement with
 * the period and the person. Run executes one statement and forgives a missing table. The first
 * real failure skips the statements after it, and the code goes to Finish, which closes the
 * transaction.
 */
#include "db/catalogues/VacancyAssignments.h"

#include "core/catalogues/Person.h"
#include "db/framework/CheckedCount.h"
#include "db/framework/SQLBroker.h"
#include "db/framework/ScopedTransaction.h"
#include "db/framework/TimestampConversion.h"

#include <initializer_list>
#include <sstream>
#include <string>

namespace
{

// Deletes the rows that hang on the person's duties within the period; head names the table and
// joins its rows to the duties d of the person's resource r.
std::string DeletionStatement(const char* head, const Range<Time>& period, int person)
{
    // Both comparisons are strict, so a duty that only touches the period is spared. For a period
    // from 10 to 12, a duty from 8 to 11 is hit, since 11 > 10 and 8 < 12; one from 8 to 10 or
    // from 12 to 14 is not.
    std::ostringstream sql;
    sql << head << "  AND  d.til > ";
    FormatSqlDate(sql, period.From());
    sql << "  AND  d.fra < ";
    FormatSqlDate(sql, period.To());
    // The last parenthesis closes the EXISTS( that the head leaves open, so every head must end
    // inside its WHERE clause with at least one condition before this text.
    sql << "\tAND  r.resourceType = " << person << ")";
    return sql.str();
}

// Longest path: an activity assignment knows no duty itself, so it is found through its pair, the
// duty assignment, the application and the duty.
constexpr const char* ActivityAssignmentsHead = "DELETE FROM PlanActivityAssignment aa "
                                                "WHERE EXISTS("
                                                "   SELECT * FROM "
                                                "\t\t\tPlanAssignment pa, "
                                                "\t\t\tPlanDutyAssignment da, "
                                                "\t\t\tPlanDutyResourceApplication dr, "
                                                "\t\t\tPlanDuty d, "
                                                "\t\t\tResource r "
                                                "   WHERE "
                                                "        pa.activityAssignment = aa.id "
                                                "   AND  pa.vagtAssignment = da.id "
                                                "   AND  da.requirement = dr.id "
                                                "   AND  dr.vagt = d.id "
                                                "   AND  d.resource = r.id ";

// A pair names its duty assignment directly, so the path is one table shorter. It needs the duty
// assignments still in place.
constexpr const char* PairsHead = "DELETE FROM PlanAssignment pa "
                                  "WHERE EXISTS("
                                  "  SELECT * FROM "
                                  "\t\t PlanDutyAssignment da, "
                                  "\t\t PlanDutyResourceApplication dr, "
                                  "\t\t PlanDuty d, "
                                  "\t\t Resource r "
                                  "\tWHERE "
                                  "\t     pa.vagtAssignment = da.id "
                                  "\tAND  da.requirement = dr.id "
                                  "\tAND  dr.vagt = d.id "
                                  "\tAND  d.resource = r.id ";

// Runs last, because the two statements above find their rows through this table.
constexpr const char* DutyAssignmentsHead = "DELETE FROM PlanDutyAssignment da "
                                            "WHERE EXISTS("
                                            "  SELECT * FROM "
                                            "\t\t PlanDutyResourceApplication dr, "
                                            "\t\t PlanDuty d, "
                                            "  \t Resource r "
                                            "\tWHERE "
                                            "\t\t\tda.requirement = dr.id "
                                            "\tAND  dr.vagt = d.id "
                                            "\tAND  d.resource = r.id ";

// Runs one statement; a statement over a table that does not exist yet has nothing to delete.
int Run(const std::string& statement, std::initializer_list<const char*> tables)
{
    SQLBroker broker;
    // The tables are looked at only after a failure. One missing table is enough to forgive it,
    // because the join could then match no row; if all exist, the code is a real failure and goes
    // back to the caller.
    int code = broker.Execute(statement.c_str());
    if (code == 0) return 0;
    for (const char* table : tables)
        if (TableMissing(table, "ResourceType")) return 0;
    return code;
}

} // namespace

int DeleteVacancyAssignments(const Person& person, const Range<Time>& period)
{
    const int id = person.GetId();
    // InsertVacancy and UpdateVacancy call this with a transaction of their own already open, so
    // this one may be an inner one.
    ScopedTransaction transaction;
    if (!transaction.IsOpen()) return TransactionFailed;
    // Each statement reaches its rows through the rows that the next one deletes.
    int code = Run(DeletionStatement(ActivityAssignmentsHead, period, id),
                   {"PlanActivityAssignment", "PlanAssignment", "PlanDutyAssignment",
                    "PlanDutyResourceApplication", "PlanDuty", "Resource"});
    if (!code)
        code = Run(
            DeletionStatement(PairsHead, period, id),
            {"PlanAssignment", "PlanDutyAssignment", "PlanDutyResourceApplication", "PlanDuty", "Resource"});
    if (!code)
        code = Run(DeletionStatement(DutyAssignmentsHead, period, id),
                   {"PlanDutyAssignment", "PlanDutyResourceApplication", "PlanDuty", "Resource"});
    return Finish(transaction, code);
}
