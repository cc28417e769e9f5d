/*
 * Writes a changed plan to the database and brings the objects in memory into line with the
 * outcome. PlanLoadSave takes a restore point, runs the writes inside SaveWhole, and then either
 * restores the plan or drops what the save has made obsolete. One counter from SequenceSave is
 * passed through the steps that number new rows. Within the project part, and again within the
 * activity and duty part, deletes come before the new rows are written.
 */
#include "app/PlanLoadSave.h"

#include "app/SaveFailure.h"
#include "core/framework/StatusProgress.h"
#include "core/plan/ActualPlan.h"
#include "core/plan/Assignment.h"
#include "core/plan/Structure.h"
#include "core/projects/Project.h"
#include "core/projects/ProjectActivity.h"
#include "db/constraints/AbsoluteConstraintStorage.h"
#include "db/constraints/DecisionPointStorage.h"
#include "db/constraints/RelativeConstraintStorage.h"
#include "db/framework/IdSequence.h"
#include "db/framework/SaveRestorePoint.h"
#include "db/framework/SaveWhole.h"
#include "db/plan-items/AssignmentPairs.h"
#include "db/plan-items/AssignmentStorage.h"
#include "db/plan-items/PlanItemSaving.h"
#include "db/plan-items/RequirementSaving.h"
#include "db/plan/PlanTaskSaving.h"
#include "db/plan/ResourceStorage.h"
#include "db/projects/MaterialStorage.h"
#include "db/projects/ProjectActivityNotesStorage.h"
#include "db/projects/ProjectRequirementStorage.h"
#include "db/projects/ProjectSaving.h"

#include <vector>

namespace
{
void DeleteMaterialsOfRemovedProjectItems(ProjectList<Time>& projects)
{
    // Materials are deleted by the id of what they belong to, an activity or a project, so both
    // lists go through the same call.
    for (int id : projects.GetDeletedProjectActivityIds())
        DeleteActivityMaterials(id);
    for (int id : projects.GetDeletedProjectIds())
        DeleteActivityMaterials(id);
}

// The removed-decision-point list stays: its deletes run again at every save.
void ClearRemovedProjectLists(ProjectList<Time>& projects)
{
    projects.GetDeletedProjectIds().clear();
    projects.GetDeletedProjectActivityIds().clear();
    projects.GetDeletedRelativeConstraintIds().clear();
    projects.GetDeletedAbsoluteConstraintIds().clear();
}

// Once the rows are committed the pending materials leave the activities, and the divided
// activities whose rows were rewritten go without queuing their rows for deletion.
void DropSavedObjects(ProjectList<Time>& projects)
{
    // An activity whose id is still 0 is passed over and keeps its pending materials.
    for (Project<Time>* project : projects)
        for (ProjectActivity<Time>* activity : project->GetActivities())
            if (activity->GetId() != 0) {
                activity->MaterialsRef().clear();
                activity->SetMaterialsReplaced(0);
            }
    DropDividedPlanActivities(projects);
}

// Steps 2 to 14 of the progress.
void WriteSides(ActualPlan& plan, unsigned& counter)
{
    auto& activities = plan.GetActivitySchema();
    auto& duties = plan.GetDutySchema();
    ProjectList<Time>& projects = plan.GetProjectList();
    // The 13 calls below, with one step before and one after WriteSides, make the 15 given to
    // BeginStatusProgress; adding or dropping a step means changing that number too.
    auto next = [] { StepStatusProgress(); };
    SavePlanProjectContent(projects, counter);
    next();
    // The deletes start with the dependent rows: relations, then assignments, then requirements,
    // and the plan items themselves last.
    DeletePlanAssignmentRelations(plan);
    next();
    DeleteRemovedPlanAssignments(plan);
    next();
    DeleteRemovedPlanRequirements(plan);
    next();
    DeletePlanDecisionPoints(projects);
    next();
    DeleteRemovedPlanItems(plan);
    next();
    SavePlanActivities(activities, counter);
    next();
    SavePlanActivityRequirements(activities, counter);
    next();
    // The activity assignment save fills this list and the relation save uses it at the very end,
    // because a relation needs both its assignments stored and the duty side is written in
    // between.
    std::vector<Assignment<Task, Resource, Time>*> inserted;
    SavePlanActivityAssignments(activities, counter, inserted);
    next();
    SavePlanDuties(duties, counter);
    next();
    SavePlanDutyApplications(duties, counter);
    next();
    SavePlanDutyAssignments(duties, counter);
    next();
    SavePlanAssignmentRelations(inserted);
    next();
}
} // namespace

void SavePlanProjectContent(ProjectList<Time>& projects, unsigned& counter)
{
    DeletePlanDecisionPoints(projects);
    DeleteRemovedPlanAbsoluteConstraints(projects);
    DeleteRemovedPlanRelativeConstraints(projects);
    DeleteMaterialsOfRemovedProjectItems(projects);
    DeleteRemovedPlanActivitiesOfProjects(projects);
    DeleteRemovedPlanProjects(projects);
    UpdateDividedPlanActivities(projects);
    // The deletes above have used these lists by now. Clearing them before the commit loses
    // nothing, since the restore point of PlanLoadSave puts them back when a later write fails.
    ClearRemovedProjectLists(projects);
    // Projects come before their activities, and activities before constraints and materials, so
    // that later rows can refer to ids already given.
    SavePlanProjects(projects, counter);
    SavePlanProjectActivities(projects, counter);
    SavePlanRelativeConstraints(projects, counter);
    SavePlanAbsoluteConstraints(projects, counter);
    SavePlanDecisionPoints(projects, counter);
    for (Project<Time>* project : projects)
        for (ProjectActivity<Time>* activity : project->GetActivities())
            SaveActivityMaterials(*activity, counter);
    SavePlanProjectRequirements(projects);
    SavePlanActivityNotes(projects);
}

bool PlanLoadSave(ActualPlan& plan)
{
    SetStatusProgressText("Save plan");
    BeginStatusProgress(1, 15);
    // Taken before the first write, because the save changes flags, ids and lists in memory as it
    // goes.
    SaveRestorePoint<Time> restorePoint(plan, plan.GetProjectList());
    auto& tasks = plan.GetActivitySchema().GetStructure();
    auto& resources = plan.GetDutySchema().GetStructure();
    // Both answers are kept from before the save, as they decide again afterwards whether retired
    // tasks and resources are dropped, whatever the save has done to the flags.
    const bool writeTasks = tasks.IsDirty() != 0;
    const bool writeResources = resources.IsDirty() != 0;
    const SaveResult result = SaveWhole([&] {
        if (writeTasks) SavePlanTasks(tasks);
        if (writeResources) SaveResources(resources);
        SequenceSave sequence;
        StepStatusProgress();
        WriteSides(plan, sequence.Counter());
        // Ending the sequence inside the lambda keeps it in the same transaction as the rows
        // numbered from it.
        sequence.End();
        StepStatusProgress();
    });
    EndStatusProgress();
    if (!result.saved) {
        restorePoint.Restore();
        ReportSaveFailure("plan", result.message);
        return false;
    }
    ReportUnsavedChanges("plan", result.unsaved);
    // The rows are committed from here on. Dropping these objects any earlier would leave a failed
    // save without what the next attempt has to write.
    if (writeTasks) DropRetiredTasks(tasks);
    if (writeResources) DropRetiredResources(resources);
    DropSavedObjects(plan.GetProjectList());
    plan.SetFlag(0);
    return true;
}
