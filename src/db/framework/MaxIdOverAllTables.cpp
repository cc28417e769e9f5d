#include "db/framework/MaxIdOverAllTables.h"

#include "db/framework/SQLBroker.h"
#include "db/framework/SimpleBuffer.h"
#include "db/framework/TableHelpers.h"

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

// The largest valid id of one table; a missing table or column gives 0. Any other failure is a
// failure of the save in progress: a counter read short would hand out ids that exist.
class GetMaxID : public SQLBroker
{
public:
    explicit GetMaxID(const char* table)
    {
        BindResult(&value);
        char sql[160];
        std::snprintf(sql, sizeof sql, "SELECT MAX(id) FROM %s%s", table, ValidIdCondition);
        Select(sql);
    }
    int Error(int code, const char* text) override
    {
        if (!IsMissingTableOrColumn(text)) ReportStorageFailure(code, text);
        return 0;
    }
    unsigned value = 0;
};

} // namespace

unsigned MaxIdOverAllTables(unsigned floor)
{
    unsigned running = floor;
    for (const char* table : ItemTables) {
        GetMaxID broker(table);
        if (broker.value >= running) running = broker.value;
    }
    return running;
}
