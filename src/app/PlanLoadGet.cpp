#include "app/PlanLoadGet.h"

#include "core/ActualPlan.h"
#include "core/PlanSchemaRow.h"
#include "core/Resource.h"
#include "core/StatusProgress.h"
#include "core/Structure.h"
#include "core/Task.h"
#include "db/AbsoluteConstraintStorage.h"
#include "db/AssignmentPairs.h"
#include "db/AssignmentStorage.h"
#include "db/DecisionPointStorage.h"
#include "db/LoadProgress.h"
#include "db/LoadedAssignmentAttach.h"
#include "db/LoadedAssignments.h"
#include "db/LoadedRowIndex.h"
#include "db/MaterialStorage.h"
#include "db/PlanItemLoading.h"
#include "db/PlanTaskLoading.h"
#include "db/ProjectActivityNotesStorage.h"
#include "db/ProjectLoading.h"
#include "db/ProjectRequirementStorage.h"
#include "db/RelativeConstraintStorage.h"
#include "db/ResourceStorage.h"
#include "db/WorkSheetProgress.h"

void PlanLoadGet(ActualPlan& plan)
{
    const Range<Time> period = plan.GetPeriod();
    BeginLoadProgress("Get plan", period.From(), WholeDaysBetween(period.To(), period.From()));

    auto& activities = plan.GetActivitySchema();
    ProjectList<Time>& projects = plan.GetProjectList();
    LoadPlanTasks(activities.GetStructure());
    activities.CreateRows();
    LoadPlanProjects(activities, projects, period);
    LoadPlanProjectRequirements(projects, period);
    TaskLookup tasks;
    IndexLoadedTasks(activities.GetStructure(), tasks);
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

    RestartLoadProgressDay(period.From());
    auto& duties = plan.GetDutySchema();
    LoadResources(duties.GetStructure());
    duties.CreateRows();
    ResourceLookup resources;
    IndexLoadedResources(duties.GetStructure(), resources);
    RequirementsById<Resource, Task, Time> applications;
    LoadPlanDuties(duties, resources, applications, period);
    LoadedAssignments<Resource, Task, Time> dutyAssignments;
    LoadPlanDutyAssignments(applications, dutyAssignments, period);
    LoadPlanAssignmentRelations(activityAssignments, dutyAssignments, period);
    AttachLoadedActivityAssignments(activities, activityAssignments);
    AttachLoadedDutyAssignments(duties, dutyAssignments);
    ApplyWorkSheetProgress(plan, projects, period);
    EndStatusProgress();
}
