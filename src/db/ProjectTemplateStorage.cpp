/*
 * Loads a whole project template into a TemplatePlan and saves it back. Loading goes from tasks to
 * projects, activities, assignments and constraints, passing lookup tables from one step to the
 * next. Saving runs as one unit inside SaveTemplateWhole, where removed project rows are deleted
 * before the remaining ones are written, and one id counter is shared by the steps that number new
 * rows.
 */
#include "db/ProjectTemplateStorage.h"

#include "core/PlanSchema.h"
#include "core/StatusProgress.h"
#include "core/TemplatePlan.h"
#include "db/AbsoluteConstraintStorage.h"
#include "db/AssignmentStorage.h"
#include "db/DecisionPointStorage.h"
#include "db/IdSequence.h"
#include "db/LoadProgress.h"
#include "db/LoadedRowIndex.h"
#include "db/MaterialStorage.h"
#include "db/PlanItemLoading.h"
#include "db/PlanItemSaving.h"
#include "db/ProjectLoading.h"
#include "db/ProjectRequirementStorage.h"
#include "db/ProjectSaving.h"
#include "db/ProjectTemplateDeletion.h"
#include "db/RelativeConstraintStorage.h"
#include "db/RequirementSaving.h"
#include "db/ScopedTransaction.h"
#include "db/StorageFailure.h"
#include "db/TemplateSaveFrame.h"
#include "db/TemplateTaskStorage.h"

void LoadProjectTemplate(TemplatePlan& plan)
{
    // These three tables live only for this load: tasks and requirements are handed to the
    // activity loading, and requirements then lets the assignments find what they belong to.
    TaskLookup tasks;
    RequirementsById<Task, Resource, TimeSpan> requirements;
    LoadedAssignments<Task, Resource, TimeSpan> assignments;
    // A template has a length instead of dates: 2 weeks give a span of 14 days, which also sizes
    // the progress display.
    const TimeSpan span(plan.GetWeeks() * 7, 0, 0, 0);
    const int id = plan.GetTemplateId();
    BeginTemplateLoadProgress("Get template", TimeSpan(), span.Days());
    auto& schema = plan.GetActivitySchema();
    ProjectList<TimeSpan>& projects = plan.GetProjectList();
    LoadTemplateTasks(id, schema.GetStructure());
    // The rows are made from the task structure, so the tasks must have been loaded by now.
    schema.CreateRows();
    LoadTemplateProjects(schema, projects, id);
    LoadTemplateProjectRequirements(projects, id);
    // Must come before the activities are read, since they are given this index to find their
    // tasks.
    IndexLoadedTasks(schema.GetStructure(), tasks);
    LoadTemplateActivities(schema, tasks, requirements, projects, id);
    LoadTemplateActivityAssignments(requirements, assignments, id);
    // Works on the schema as a whole, so it waits until both activities and assignments are in
    // place.
    MatchLoadedTemplateActivities(schema);
    DeductTemplatePlannedActivityDays(projects);
    LoadTemplateRelativeConstraints(projects, id);
    LoadTemplateAbsoluteConstraints(projects, id);
    LoadTemplateDecisionPoints(projects, id);
    // A dropped template hands its materials on to the plan activities it makes.
    for (Project<TimeSpan>* project : projects)
        LoadTemplateProjectMaterials(*project);
    RestartTemplateLoadProgressDay(span);
    EndStatusProgress();
}

namespace
{

// Writes the project side of the template. The counter is a reference, so numbers used up here are
// not given out again by the activity and requirement steps that follow in SaveProjectTemplate.
void SaveProjectContent(TemplatePlan& plan, unsigned& counter)
{
    ProjectList<TimeSpan>& projects = plan.GetProjectList();
    DeleteTemplateDecisionPoints(projects);
    DeleteRemovedTemplateAbsoluteConstraints(projects);
    DeleteRemovedTemplateRelativeConstraints(projects);
    DeleteRemovedTemplateActivities(projects);
    // The deletions above run even for an empty list; only the writes below need a project.
    if (projects.IsEmpty()) return;
    SaveTemplateProject(projects, plan.GetTemplateId());
    // Activities are written before the constraints and decision points of the same project.
    SaveTemplateProjectActivities(projects, counter);
    SaveTemplateRelativeConstraints(projects, counter);
    SaveTemplateAbsoluteConstraints(projects, counter);
    SaveTemplateDecisionPoints(projects, counter);
    SaveTemplateProjectRequirements(projects);
}

} // namespace

SaveResult SaveProjectTemplate(TemplatePlan& plan)
{
    // The 8 is the number of StepStatusProgress calls in the lambda; a step added or removed must
    // change both, or the progress display will not end where it should. The lambda returns
    // nothing: failed writes are picked up by the failure scope in SaveTemplateWhole, which then
    // rolls back and restores the plan.
    return SaveTemplateWhole(plan, plan.GetProjectList(), 8, [&plan] {
        auto& schema = plan.GetActivitySchema();
        // Tasks are saved first, so new ones are written before the activities, and an unchanged
        // task structure is skipped.
        if (schema.GetStructure().IsDirty()) SaveTemplateTasks(plan.GetTemplateId(), schema.GetStructure());
        SequenceSave sequence;
        unsigned& counter = sequence.Counter();
        StepStatusProgress();
        SaveProjectContent(plan, counter);
        StepStatusProgress();
        DeleteRemovedTemplateRequirements(plan);
        StepStatusProgress();
        DeleteTemplateDecisionPoints(plan.GetProjectList());
        StepStatusProgress();
        DeleteRemovedTemplateItems(plan);
        StepStatusProgress();
        SaveTemplateActivities(plan.GetTemplateId(), schema, counter);
        StepStatusProgress();
        SaveTemplateActivityRequirements(schema, counter);
        StepStatusProgress();
        // Ends the numbering after the last step that draws on the counter.
        sequence.End();
        StepStatusProgress();
    });
}

void DeleteProjectTemplateContent(int templateId)
{
    DeleteTemplateProject(templateId);
}
