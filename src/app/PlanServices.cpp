/*
 * Connects the plan model to the database and to the user messages by filling the hooks the model
 * calls. InstallPlanServices is the entry point, and the helpers above it serve as its callbacks
 * or are called from them. It has to run before a plan or template is loaded or saved through the
 * hooks. Callbacks that need the open plan fetch it at each call instead of keeping a pointer, so
 * they follow whichever plan is open at that moment.
 */
#include "app/PlanServices.h"

#include "app/LoadGapsReport.h"
#include "app/PlanLoadGet.h"
#include "app/PlanLoadSave.h"
#include "app/SaveFailure.h"
#include "commands/activities/ProjectActivityAbe.h"
#include "commands/composite/PlanChangedEvent.h"
#include "commands/projects/ProjectListLookup.h"
#include "core/events/EventBus.h"
#include "core/plan/ActualPlan.h"
#include "core/plan/ActualPlanPtr.h"
#include "core/plan/DutyTemplatePlan.h"
#include "core/plan/OpenPlanPeriod.h"
#include "core/plan/PlanID.h"
#include "core/plan/PlanSchemaRow.h"
#include "core/plan/PlanServiceHooks.h"
#include "core/plan/TemplatePlan.h"
#include "core/projects/ProgressImp.h"
#include "core/projects/ProgressManager.h"
#include "core/projects/Project.h"
#include "core/projects/ProjectActivity.h"
#include "db/framework/LeftOutRows.h"
#include "db/framework/SaveResult.h"
#include "db/plan/PlanRegister.h"
#include "db/plan/WorkSheetProgress.h"
#include "db/plan/WorkSheetStorage.h"
#include "db/projects/ProjectLoading.h"
#include "db/templates/DutyTemplateStorage.h"
#include "db/templates/ProjectTemplateStorage.h"

namespace
{
ProjectList<Time>* PlanProjects(Plan<Time>* plan)
{
    // The pointer cast gives null both for a null plan and for a plan of another kind, so callers
    // must expect null.
    auto* open = dynamic_cast<ActualPlan*>(plan);
    return open ? &open->GetProjectList() : nullptr;
}

ProjectList<TimeSpan>* TemplateProjects(Plan<TimeSpan>* plan)
{
    auto* projectTemplate = dynamic_cast<TemplatePlan*>(plan);
    return projectTemplate ? &projectTemplate->GetProjectList() : nullptr;
}

// The wrapper takes the activity's place in its project: the project's list owns it from now on.
template <class TimeT>
void WrapLoadedActivity(ProjectActivity<TimeT>& activity, PlanSchemaRow<Task, Resource, TimeT>& row,
                        const Range<Day<TimeT>>& days, int workingDays)
{
    Project<TimeT>* project = activity.GetProject();
    // Without a project there is no list to hold a wrapper, so the activity stays as it is.
    if (!project) return;
    auto& list = project->ActivitiesRef();
    // The neighbour is looked up while the activity still stands in the list; after the takeover
    // its old place could no longer be found through it.
    ProjectActivity<TimeT>* before = list.Before(&activity);
    auto* abe = new ProjectActivityAbe<TimeT>(&activity, &row);
    abe->SetRange(days);
    abe->WorkingDays() = workingDays;
    abe->TakeOver();
    // Remove returns the ownership, and release gives it up without destroying the wrapper, which
    // InsertAfter then puts behind the old neighbour.
    static_cast<void>(list.Remove(abe).release());
    list.InsertAfter(before, abe);
}

// A template save that was rolled back is reported once.
bool Reported(const SaveResult& result)
{
    if (!result.saved) ReportSaveFailure("template", result.message);
    ReportUnsavedChanges("template", result.unsaved);
    return result.saved;
}

// The work sheets of an activity of the open plan, over its period.
std::vector<Range<Time>> OpenPlanWorkSheets(ProjectActivity<Time>& activity)
{
    std::vector<Range<Time>> periods;
    ActualPlan* plan = GetActualPlan();
    if (!plan) return periods;
    WorkSheetList sheets;
    LoadWorkSheetsOfActivity(plan, &plan->GetProjectList(), activity, plan->GetPeriod(), sheets);
    // The periods are copied out because the list of sheets ends with this function.
    for (const auto& sheet : sheets)
        periods.push_back(sheet->period);
    return periods;
}
} // namespace

void InstallPlanServices()
{
    PlanServiceHooks& hooks = GetPlanServiceHooks();
    hooks.loadPlan = [](ActualPlan& plan) { PlanLoadGet(plan); };
    hooks.savePlan = [](ActualPlan& plan) { return PlanLoadSave(plan); };
    hooks.loadProjectTemplate = [](TemplatePlan& plan) { LoadProjectTemplate(plan); };
    hooks.saveProjectTemplate = [](TemplatePlan& plan) { return Reported(SaveProjectTemplate(plan)); };
    hooks.loadDutyTemplate = [](DutyTemplatePlan& plan) { LoadDutyTemplate(plan); };
    hooks.saveDutyTemplate = [](DutyTemplatePlan& plan) { return Reported(SaveDutyTemplate(plan)); };
    hooks.updatePlanRecord = [](PlanID& row) { UpdatePlanRecord(row); };
    // The loader's nonzero answer becomes true; the project goes into the lists of the plan passed
    // in.
    hooks.loadPlanProjectById = [](ActualPlan& plan, int id) {
        return LoadPlanProjectById(plan.GetActivitySchema(), plan.GetProjectList(), id) != 0;
    };
    hooks.publishPlanChanged = [](PlanInstance* plan) { PublishEvent(new PlanChangedEvent(plan)); };
    hooks.tellLoadGaps = &TellLoadGaps;
    // Serves the reads other than a plan's open, whose gaps go through the hook above.
    SetLeftOutRowsTeller(&TellLeftOutRows);
    // Each lookup and wrapper is set twice, since the open plan works with Time and the project
    // templates with TimeSpan.
    ProjectListLookup<Time>() = &PlanProjects;
    ProjectListLookup<TimeSpan>() = &TemplateProjects;
    SetLoadedActivityWrapper(LoadedActivityWrapper<Time>(&WrapLoadedActivity<Time>));
    SetLoadedActivityWrapper(LoadedActivityWrapper<TimeSpan>(&WrapLoadedActivity<TimeSpan>));
    // The result says whether a plan is open; without one the caller's period is left untouched.
    SetOpenPlanPeriodSource([](Range<Time>& period) {
        ActualPlan* plan = GetActualPlan();
        if (plan) period = plan->GetPeriod();
        return plan != nullptr;
    });
    ProgressImp::Install();
    ProgressImp::SetWorkSheetSource(&OpenPlanWorkSheets);
    // Progress is registered for the given stretch of days, not for the plan's whole period.
    GetProgressManager().SetRegistrar([](ActualPlan& plan, const Time& from, const Time& to) {
        RegisterReportedProgress(plan, plan.GetProjectList(), Range<Time>(from, to));
    });
}
