/*
 * Finds the highest id in use across a fixed list of tables, so that new ids can be numbered above
 * it. MaxIdOverAllTables starts from the caller's floor, builds one GetMaxID per table, whose
 * constructor runs the query, and keeps the largest usable answer. The result is never below the
 * floor, also when no table can be read.
 */
#include "db/MaxIdOverAllTables.h"

#include "db/SQLBroker.h"
#include "db/SimpleBuffer.h"

#include <climits>
#include <cstdio>

namespace
{

const char* const ItemTables[] = {
    "PlanAbsoluteConstraint",
    "TemplateAbsoluteConstraint",
    "PlanActivityAssignment",
    "PlanDutyAssignment",
    "TemplateActivityAssignment",
    "TemplateVagtAssignment",
    "PlanActivity",
    "PlanActivityResourceRequirement",
    "TemplateActivity",
    "TemplateActivityResourceRequirement",
    "PlanDecisionPointNotes",
    "TemplateDecisionPointNotes",
    "PlanDecisionPoint",
    "TemplateDecisionPoint",
    "PlanDuty",
    "PlanDutyResourceApplication",
    "TemplateDuty",
    "TemplateDutyResourceApplication",
    "PlanProject",
    "PlanProjectActivity",
    "TemplateProject",
    "TemplateProjectActivity",
    "PlanProjectActivityResourceRequirement",
    "TemplateProjectActivityResourceRequirement",
    "TemplateProjectActivityMaterial",
    "PlanProjectActivityMaterial",
    "PlanRelativeConstraint",
    "TemplateRelativeConstraint",
    "WorkSheet",
};

// The largest id of one table; a missing table or column gives 0.
class GetMaxID : public SQLBroker
{
public:
    // The query runs inside the constructor, so value is ready as soon as the object exists. The
    // longest name in ItemTables has 42 characters and fits the 128-byte buffer after the 20
    // characters of fixed SQL.
    explicit GetMaxID(const char* table)
    {
        BindResult(&value);
        char sql[128];
        std::snprintf(sql, sizeof sql, "SELECT MAX(id) FROM %s", table);
        Select(sql);
    }
    // Swallows the driver's error, so a table that does not exist yet simply leaves value at 0 and
    // the loop goes on.
    int Error(int, const char*) override { return 0; }
    unsigned value = 0;
};

} // namespace

unsigned MaxIdOverAllTables(unsigned floor)
{
    unsigned running = floor;
    for (const char* table : ItemTables) {
        GetMaxID broker(table);
        // A negative id, written by another program, would make every later id overflow.
        if (broker.value > static_cast<unsigned>(INT_MAX)) continue;
        // With floor 10 and table maxima 7, 42 and 0, running goes 10, 42, 42.
        if (broker.value >= running) running = broker.value;
    }
    return running;
}
