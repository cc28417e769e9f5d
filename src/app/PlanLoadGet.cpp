/*
 * Fills a plan from the database in two passes over the same period: first tasks, projects and
 * activities with their assignments, then resources and duties with theirs. The two sets of
 * assignments stay in local tables until the relations between them have been read, and are
 * attached to the schemas after that. PlanLoadGet puts scopes around this work that collect
 * left-out rows and read failures, and files both in the plan's load gaps.
 */
#include "app/PlanLoadGet.h"

#include "app/LoadGapsReport.h"
#include "core/framework/StatusProgress.h"
#include "core/plan/ActualPlan.h"
#include "core/plan/PlanSchemaRow.h"
#include "core/plan/Resource.h"
#include "core/plan/Structure.h"
#include "core/plan/Task.h"
#include "db/constraints/AbsoluteConstraintStorage.h"
#include "db/constraints/DecisionPointStorage.h"
#include "db/constraints/RelativeConstraintStorage.h"
#include "db/framework/LeftOutRows.h"
#include "db/framework/LoadProgress.h"
#include "db/framework/StorageFailure.h"
#include "db/plan-items/AssignmentPairs.h"
#include "db/plan-items/AssignmentStorage.h"
#include "db/plan-items/LoadedAssignmentAttach.h"
#include "db/plan-items/LoadedAssignments.h"
#include "db/plan-items/LoadedRowIndex.h"
#include "db/plan-items/PlanItemLoading.h"
#include "db/plan/PlanTaskLoading.h"
#include "db/plan/ResourceStorage.h"
#include "db/plan/WorkSheetProgress.h"
#include "db/projects/MaterialStorage.h"
#include "db/projects/ProjectActivityNotesStorage.h"
#include "db/projects/ProjectLoading.h"
#include "db/projects/ProjectRequirementStorage.h"

namespace
{
void LoadContent(ActualPlan& plan)
{
    const Range<Time> period = plan.GetPeriod();
    BeginLoadProgress("Get plan", period.From(), WholeDaysBetween(period.To(), period.From()));

    auto& activities = plan.GetActivitySchema();
    ProjectList<Time>& projects = plan.GetProjectList();
    LoadPlanTasks(activities.GetStructure());
    // The rows follow the tasks of the structure, so this stands after the task load and before
    // the activities are read into the schema.
    activities.CreateRows();
    LoadPlanProjects(activities, projects, period);
    LoadPlanProjectRequirements(projects, period);
    TaskLookup tasks;
    IndexLoadedTasks(activities.GetStructure(), tasks);
    // The activity load hands its requirements on to the assignment load through this map, so
    // those two calls cannot change places.
    RequirementsById<Task, Resource, Time> requirements;
    LoadPlanActivities(activities, tasks, requirements, projects, period);
    LoadedAssignments<Task, Resource, Time> activityAssignments;
    LoadPlanActivityAssignments(requirements, activityAssignments, period);
    MatchLoadedPlanActivities(activities);
    DeductPlannedActivityDays(projects);
    LoadPlanRelativeConstraints(projects, period);
    LoadPlanAbsoluteConstraints(projects, period);
    LoadPlanDecisionPoints(projects, period);
    LoadPlanActivityNotes(projects, period);
    LoadPlanMaterials(projects, period);

    // The duty side goes through the same period again, so the progress returns to its first day.
    RestartLoadProgressDay(period.From());
    auto& duties = plan.GetDutySchema();
    LoadResources(duties.GetStructure());
    duties.CreateRows();
    ResourceLookup resources;
    IndexLoadedResources(duties.GetStructure(), resources);
    RequirementsById<Resource, Task, Time> applications;
    LoadPlanDuties(duties, resources, applications, period, &plan.LoadGaps());
    LoadedAssignments<Resource, Task, Time> dutyAssignments;
    LoadPlanDutyAssignments(applications, dutyAssignments, period);
    // A relation joins an activity assignment with a duty assignment, so both tables must be
    // filled by now.
    LoadPlanAssignmentRelations(activityAssignments, dutyAssignments, period);
    AttachLoadedActivityAssignments(activities, activityAssignments);
    AttachLoadedDutyAssignments(duties, dutyAssignments);
    ApplyWorkSheetProgress(plan, projects, period);
    EndStatusProgress();
}
} // namespace

void PlanLoadGet(ActualPlan& plan)
{
    // Both scopes must exist before the load starts, since they gather what its reads report, and
    // their contents must be copied into the plan before they end.
    LeftOutRowsScope leftOut;
    StorageFailureScope failures;
    LoadContent(plan);
    // Only a plan's open makes its projects' table.
    leftOut.NameMadeTables("PlanProject");
    PlanLoadGaps& gaps = plan.LoadGaps();
    gaps.rows = LeftOutLines(leftOut.Rows(), false);
    gaps.shown = LeftOutLines(leftOut.Rows(), true);
    // A load that could not read everything leaves nothing that a save could write back.
    if (failures.Failed()) gaps.failure = "the database could not be read (" + failures.Text() + ")";
}
