/*
 * Loads, saves and deletes the content of a duty template: its duties, the resource applications
 * of those duties and the assignments to them. Loading builds the resources and rows first and
 * then hangs the duties on them. Saving removes dropped rows before it writes the remaining ones
 * with ids from one shared counter. Deletion works by SQL alone, from the template's id, without
 * loading the plan.
 */
#include "db/templates/DutyTemplateStorage.h"

#include "core/framework/StatusProgress.h"
#include "core/plan/DutyTemplateID.h"
#include "core/plan/DutyTemplatePlan.h"
#include "core/plan/PlanSchema.h"
#include "core/projects/Project.h"
#include "core/projects/ProjectActivity.h"
#include "core/projects/ProjectList.h"
#include "db/framework/IdSequence.h"
#include "db/framework/LeftOutRows.h"
#include "db/framework/LoadProgress.h"
#include "db/framework/SQLBroker.h"
#include "db/framework/ScopedTransaction.h"
#include "db/framework/StorageFailure.h"
#include "db/framework/TableHelpers.h"
#include "db/plan-items/LoadedRowIndex.h"
#include "db/plan-items/PlanItemLoading.h"
#include "db/plan-items/PlanItemSaving.h"
#include "db/plan-items/RequirementSaving.h"
#include "db/plan/ResourceStorage.h"
#include "db/templates/TemplateSaveFrame.h"

#include <sstream>
#include <string>

namespace
{
void LoadDutyTemplateContent(DutyTemplatePlan& plan)
{
    ResourceLookup resources;
    RequirementsById<Resource, Task, TimeSpan> applications;
    // The progress display runs over the whole pattern in days: 4 weeks give 28.
    const TimeSpan span(plan.GetWeeks() * 7, 0, 0, 0);
    BeginTemplateLoadProgress("Get template", TimeSpan(), span.Days());
    auto& schema = plan.GetDutySchema();
    LoadResources(schema.GetStructure());
    schema.CreateRows();
    // The lookup is filled from the loaded structure, so this must come after LoadResources and
    // before LoadTemplateDuties, which is given the lookup.
    IndexLoadedResources(schema.GetStructure(), resources);
    LoadTemplateDuties(schema, resources, applications, plan.GetTemplateId());
    RestartTemplateLoadProgressDay(span);
    EndStatusProgress();
}
} // namespace

void LoadDutyTemplate(DutyTemplatePlan& plan)
{
    OpenAndTell(std::string("the duty template \"") + plan.GetTitle() + "\"", "TemplateDuty",
                [&plan] { LoadDutyTemplateContent(plan); });
}

SaveResult SaveDutyTemplate(DutyTemplatePlan& plan)
{
    // A duty template has no projects; the restore point wants a list all the same.
    ProjectList<TimeSpan> noProjects(static_cast<PlanInstance*>(&plan));
    // The 6 is the number of StepStatusProgress calls in the body; change both together.
    return SaveTemplateWhole(plan, noProjects, 6, [&plan] {
        DeleteRemovedTemplateRequirements(plan);
        StepStatusProgress();
        DeleteRemovedTemplateItems(plan);
        StepStatusProgress();
        // Duties and applications draw on this one counter, so it must stay open until both are
        // saved.
        SequenceSave sequence;
        StepStatusProgress();
        SaveTemplateDuties(plan.GetTemplateId(), plan.GetDutySchema(), sequence.Counter());
        StepStatusProgress();
        // An application row names its duty by id, so the duties are saved first.
        SaveTemplateDutyApplications(plan.GetDutySchema(), sequence.Counter());
        StepStatusProgress();
        sequence.End();
        StepStatusProgress();
    });
}

// Gives 0 or a failure code. The header row in DutyTemplatePlan is not touched;
// DeleteDutyTemplateID removes that.
int DeleteDutyTemplateContent(const DutyTemplateID& record)
{
    const std::string n = std::to_string(record.id);
    ScopedTransaction transaction;
    if (!transaction.IsOpen()) return TransactionFailed;
    // The results of Execute are not looked at, so this scope must stand before the first
    // statement: it alone tells Finish of a failure.
    StorageFailureScope failures;
    SQLBroker broker(nullptr);
    // Assignments of the template's duties go first, or they would be left without their duty.
    if (TableExists("TemplateVagtAssignment") && TableExists("TemplateDutyResourceApplication")) {
        std::ostringstream statement;
        statement << "DELETE FROM TemplateVagtAssignment saa "
                  << "WHERE EXISTS ( "
                  << "SELECT * FROM TemplateDutyResourceApplication rr, TemplateDuty a "
                  << "WHERE a.skabelon = " << n << " AND rr.vagt = a.id AND saa.requirement = rr.id "
                  << ")";
        broker.Execute(statement.str().c_str());
    }
    // An application carries no template id and is found through its duty. For template 5, the
    // rows whose vagt is the id of a duty with skabelon 5 go.
    if (TableExists("TemplateDutyResourceApplication")) {
        std::ostringstream statement;
        statement << "DELETE FROM TemplateDutyResourceApplication rr "
                  << "WHERE EXISTS ( "
                  << "\tSELECT * FROM TemplateDuty a "
                  << "\tWHERE "
                  << "\t    a.skabelon = " << n << " "
                  << "\tAND a.id = rr.vagt "
                  << ")";
        broker.Execute(statement.str().c_str());
    }
    // The duties go last, because both statements above find their rows through them.
    if (TableExists("TemplateDuty"))
        broker.Execute(("DELETE FROM TemplateDuty WHERE skabelon = " + n).c_str());
    // A failed statement does not stop the later ones; its code is handed on here together with
    // the transaction.
    return Finish(transaction, failures.Failed() ? failures.Code() : 0);
}
