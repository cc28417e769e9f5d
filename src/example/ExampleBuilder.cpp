/*
 * Fills an empty data source with an example by running a fixed list of stages. BuildExample
 * clears what is loaded, creates the tables, then lets each stage write its part and pass its
 * results on through the shared catalogue and template lists. The first stage that fails ends the
 * run and supplies the reason. One random generator, seeded once, is handed to the catalogue and
 * the plan, so the order of the stages is part of what a seed stands for.
 */
#include "example/ExampleBuilder.h"

#include "core/catalogues/CatalogueLists.h"
#include "core/plan/ActualPlanPtr.h"
#include "core/plan/PlanServiceHooks.h"
#include "core/time/SpecialDayManager.h"
#include "db/catalogues/CatalogueLoading.h"
#include "db/framework/IdSequence.h"
#include "db/framework/StorageFailure.h"
#include "db/plan/PlanRegister.h"
#include "db/templates/DutyTemplateRegister.h"
#include "db/templates/ProjectTemplateRegister.h"
#include "example/ExampleCatalogue.h"
#include "example/ExampleDutyTemplates.h"
#include "example/ExamplePlan.h"
#include "example/ExampleProjectTemplates.h"
#include "example/ExampleRandom.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace
{
// The end is months later on the same day of the month, but at most the 28th, a day that each
// month has. From 31 August with 6 months, the zero-based month is 7 + 6 = 13, which carries one
// year and leaves month 2: the period ends on 28 February of the next year. An unset start means
// today.
Range<Time> PlanPeriod(const Time& start, int months)
{
    Time from;
    from.SetToDateOf(start.IsSet() ? start : Time::Today());
    int year = from.Year();
    int month = from.Month() - 1 + months;
    year += month / 12;
    month = month % 12 + 1;
    Time to;
    to.SetDate(year, month, std::min(from.Day(), 28));
    return Range<Time>(from, to);
}

// The title and the dialogs show the plan's dates beside its name.
constexpr const char* PlanName = "Work plan";

bool ServicesInstalled()
{
    const PlanServiceHooks& hooks = GetPlanServiceHooks();
    return hooks.loadPlan && hooks.savePlan && hooks.loadProjectTemplate && hooks.saveProjectTemplate &&
           hooks.loadDutyTemplate && hooks.saveDutyTemplate;
}

void Forget()
{
    ClosePlan();
    ClearCatalogueLists();
    GetSpecialDayManager().Cleanup();
}

// Returns false in every case, so a caller can store the result as its outcome. The storage's own
// text is preferred; the code is shown only when there is no such text and the code is not 0.
bool Failed(std::string& failure, const std::string& what, int code, const StorageFailureScope& scope)
{
    failure = "The example's " + what + " could not be written";
    if (!scope.RealText().empty())
        failure += ": " + scope.RealText();
    else if (code)
        failure += " (error " + std::to_string(code) + ")";
    failure += ".";
    return false;
}
} // namespace

bool BuildExample(const ExampleParameters& parameters, std::string& failure)
{
    if (!ServicesInstalled()) {
        failure = "The example can not be written without the program's storage.";
        return false;
    }
    Forget();
    const auto step = [&parameters](const char* name) {
        if (parameters.step) parameters.step(name);
    };
    ExampleRandom random(parameters.seed);
    const Range<Time> period = PlanPeriod(parameters.start, parameters.scale.months);
    // Opened before the first table is touched, so that it covers the table creation as well as
    // the stages.
    StorageFailureScope scope;
    if (!SequenceTableExists()) CreateSequenceTable();
    // Reading creates the tables, as the program's start does.
    LoadCatalogues();
    LoadPlanIDs();
    std::vector<std::unique_ptr<ProjectTemplateID>> projectHeaders;
    LoadProjectTemplateIDs(projectHeaders);
    std::vector<std::unique_ptr<DutyTemplateID>> dutyHeaders;
    LoadDutyTemplateIDs(dutyHeaders);
    static_cast<void>(GetSpecialDayManager().GetSpecialDates());

    bool written = false;
    {
        // This block ends before the last Forget, so the plan writer and the catalogue with its
        // plain pointers are gone before the lists they point into are emptied.
        ExampleCatalogue catalogue;
        std::vector<ProjectTemplateID> projects;
        std::vector<DutyTemplateID> duties;
        ExamplePlan plan(random, parameters.scale, catalogue);
        // Each gives 0, or the code of its failed write (1 where there is none to give).
        struct Stage {
            const char* step;
            const char* what;
            std::function<int()> run;
        };
        // The order matters: the templates and the plan use the catalogue, and the plan's content
        // needs both its rows and the two template lists filled by the stages before.
        const Stage stages[] = {
            {"Catalogues", "catalogues",
             [&] { return WriteExampleCatalogue(random, parameters.scale, period, catalogue); }},
            {"Project templates", "project templates",
             [&] { return WriteExampleProjectTemplates(parameters.scale, catalogue, projects); }},
            {"Plan rows", "plan",
             [&] {
                 const int code = plan.Open(PlanName, period);
                 return code ? code : plan.WriteRows() ? 0 : 1;
             }},
            {"Duty templates", "duty templates",
             [&] { return WriteExampleDutyTemplates(catalogue, period, duties); }},
            {"Projects, duties and allocation", "plan",
             [&] { return plan.WriteContent(projects, duties) ? 0 : 1; }}};
        written = true;
        for (const Stage& stage : stages) {
            step(stage.step);
            if (const int code = stage.run()) {
                written = Failed(failure, stage.what, code, scope);
                break;
            }
        }
        // Catches a failed statement that no stage reported; failures over missing tables alone do
        // not count.
        if (written && scope.FailedBeyondMissingTables())
            written = Failed(failure, "database", scope.RealCode(), scope);
    }
    Forget();
    return written;
}
