/*
 * Loads and saves the duties of a template plan and deletes a template's rows by its id. Loading
 * builds the resource rows first and then hangs the duties on them through a lookup. Saving
 * removes what the plan no longer has before it writes the rest, with ids drawn from one held
 * sequence. Deleting works in SQL alone, inside its own transaction, from the dependent tables
 * down to the duties.
 */
#include "db/DutyTemplateStorage.h"

#include "core/DutyTemplateID.h"
#include "core/DutyTemplatePlan.h"
#include "core/PlanSchema.h"
#include "core/Project.h"
#include "core/ProjectActivity.h"
#include "core/ProjectList.h"
#include "core/StatusProgress.h"
#include "db/IdSequence.h"
#include "db/LoadProgress.h"
#include "db/LoadedRowIndex.h"
#include "db/PlanItemLoading.h"
#include "db/PlanItemSaving.h"
#include "db/RequirementSaving.h"
#include "db/ResourceStorage.h"
#include "db/SQLBroker.h"
#include "db/ScopedTransaction.h"
#include "db/StorageFailure.h"
#include "db/TableHelpers.h"
#include "db/TemplateSaveFrame.h"

#include <sstream>
#include <string>

void LoadDutyTemplate(DutyTemplatePlan& plan)
{
    ResourceLookup resources;
    RequirementsById<Resource, Task, TimeSpan> applications;
    // A template's length is held in weeks: 4 weeks give a span of 28 days, which also sets the
    // extent of the progress display.
    const TimeSpan span(plan.GetWeeks() * 7, 0, 0, 0);
    BeginTemplateLoadProgress("Get template", TimeSpan(), span.Days());
    auto& schema = plan.GetDutySchema();
    LoadResources(schema.GetStructure());
    // The order matters: rows are made from the loaded resources, and the index must be filled
    // before LoadTemplateDuties uses it to find the resource of each duty.
    schema.CreateRows();
    IndexLoadedResources(schema.GetStructure(), resources);
    LoadTemplateDuties(schema, resources, applications, plan.GetTemplateId());
    RestartTemplateLoadProgressDay(span);
    EndStatusProgress();
}

SaveResult SaveDutyTemplate(DutyTemplatePlan& plan)
{
    // A duty template has no projects; the restore point wants a list all the same.
    ProjectList<TimeSpan> noProjects(static_cast<PlanInstance*>(&plan));
    // The 6 matches the six StepStatusProgress calls in the lambda; adding or removing a step
    // means changing both.
    return SaveTemplateWhole(plan, noProjects, 6, [&plan] {
        DeleteRemovedTemplateRequirements(plan);
        StepStatusProgress();
        DeleteRemovedTemplateItems(plan);
        StepStatusProgress();
        // Holds the id sequence from here to End. If the lambda is left early by an exception, the
        // destructor gives the sequence back without storing the counter.
        SequenceSave sequence;
        StepStatusProgress();
        // Duties and their applications are given the same counter, so their new ids come from one
        // series, and End stores where it stopped.
        SaveTemplateDuties(plan.GetTemplateId(), plan.GetDutySchema(), sequence.Counter());
        StepStatusProgress();
        SaveTemplateDutyApplications(plan.GetDutySchema(), sequence.Counter());
        StepStatusProgress();
        sequence.End();
        StepStatusProgress();
    });
}

int DeleteDutyTemplateContent(const DutyTemplateID& record)
{
    const std::string n = std::to_string(record.id);
    ScopedTransaction transaction;
    if (!transaction.IsOpen()) return TransactionFailed;
    StorageFailureScope failures;
    // The results of the single statements are not looked at; the failure scope above is asked
    // once, at the end.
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
    // Applications are found through their TemplateDuty rows, so this has to run before those rows
    // are deleted. A table that does not exist is passed over.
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
    if (TableExists("TemplateDuty"))
        broker.Execute(("DELETE FROM TemplateDuty WHERE skabelon = " + n).c_str());
    // The first argument is the open transaction, the second 0 or the recorded failure code, so
    // one failed statement decides the result of the whole deletion.
    return Finish(transaction, failures.Failed() ? failures.Code() : 0);
}
