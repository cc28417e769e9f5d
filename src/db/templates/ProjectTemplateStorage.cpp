/*
 * Loads and saves the content of a project template by calling the storage functions for its kinds
 * of rows in a fixed order. Loading starts with the task tree and the projects, goes on to the
 * activities and their assignments, which need both, and ends with constraints, decision points
 * and materials. Saving runs inside SaveTemplateWhole, so a failure in the middle undoes the
 * earlier writes too, and one sequence counter is shared by the writes that take it.
 */
#include "db/templates/ProjectTemplateStorage.h"

#include "core/framework/StatusProgress.h"
#include "core/plan/PlanSchema.h"
#include "core/plan/TemplatePlan.h"
#include "db/constraints/AbsoluteConstraintStorage.h"
#include "db/constraints/DecisionPointStorage.h"
#include "db/constraints/RelativeConstraintStorage.h"
#include "db/framework/IdSequence.h"
#include "db/framework/LeftOutRows.h"
#include "db/framework/LoadProgress.h"
#include "db/framework/ScopedTransaction.h"
#include "db/framework/StorageFailure.h"
#include "db/plan-items/AssignmentStorage.h"
#include "db/plan-items/LoadedRowIndex.h"
#include "db/plan-items/PlanItemLoading.h"
#include "db/plan-items/PlanItemSaving.h"
#include "db/plan-items/RequirementSaving.h"
#include "db/projects/MaterialStorage.h"
#include "db/projects/ProjectLoading.h"
#include "db/projects/ProjectRequirementStorage.h"
#include "db/projects/ProjectSaving.h"
#include "db/templates/ProjectTemplateDeletion.h"
#include "db/templates/TemplateSaveFrame.h"
#include "db/templates/TemplateTaskStorage.h"

#include <string>

namespace
{
void LoadProjectTemplateContent(TemplatePlan& plan)
{
    // These lookups live only for this load and fix the order of the calls: tasks is indexed from
    // the loaded tree before the activities need it, and requirements goes to the activities first
    // and then to the assignments.
    TaskLookup tasks;
    RequirementsById<Task, Resource, TimeSpan> requirements;
    LoadedAssignments<Task, Resource, TimeSpan> assignments;
    // A template runs from time zero and not from a date: 6 weeks give a span of 42 days.
    const TimeSpan span(plan.GetWeeks() * 7, 0, 0, 0);
    const int id = plan.GetTemplateId();
    BeginTemplateLoadProgress("Get template", TimeSpan(), span.Days());
    auto& schema = plan.GetActivitySchema();
    ProjectList<TimeSpan>& projects = plan.GetProjectList();
    LoadTemplateTasks(id, schema.GetStructure());
    schema.CreateRows();
    LoadTemplateProjects(schema, projects, id);
    LoadTemplateProjectRequirements(projects, id);
    IndexLoadedTasks(schema.GetStructure(), tasks);
    LoadTemplateActivities(schema, tasks, requirements, projects, id);
    LoadTemplateActivityAssignments(requirements, assignments, id);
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
} // namespace

void LoadProjectTemplate(TemplatePlan& plan)
{
    OpenAndTell(std::string("the project template \"") + plan.GetTitle() + "\"", "TemplateProject",
                [&plan] { LoadProjectTemplateContent(plan); });
}

namespace
{

void SaveProjectContent(TemplatePlan& plan, unsigned& counter)
{
    ProjectList<TimeSpan>& projects = plan.GetProjectList();
    // The deletions stand before the empty check, so they also run when the list holds no project
    // any more.
    DeleteTemplateDecisionPoints(projects);
    DeleteRemovedTemplateAbsoluteConstraints(projects);
    DeleteRemovedTemplateRelativeConstraints(projects);
    DeleteRemovedTemplateActivities(projects);
    if (projects.IsEmpty()) return;
    SaveTemplateProject(projects, plan.GetTemplateId());
    SaveTemplateProjectActivities(projects, counter);
    SaveTemplateRelativeConstraints(projects, counter);
    SaveTemplateAbsoluteConstraints(projects, counter);
    SaveTemplateDecisionPoints(projects, counter);
    SaveTemplateProjectRequirements(projects);
}

} // namespace

SaveResult SaveProjectTemplate(TemplatePlan& plan)
{
    // The 8 is the number of StepStatusProgress calls in the lambda; adding or removing a step
    // must change it too.
    return SaveTemplateWhole(plan, plan.GetProjectList(), 8, [&plan] {
        auto& schema = plan.GetActivitySchema();
        // The task rows are skipped when the tree is unchanged, while the steps below run on every
        // save.
        if (schema.GetStructure().IsDirty()) SaveTemplateTasks(plan.GetTemplateId(), schema.GetStructure());
        SequenceSave sequence;
        // A reference into sequence, handed to the writes below; End comes after the last of them.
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
        sequence.End();
        StepStatusProgress();
    });
}

void DeleteProjectTemplateContent(int templateId)
{
    DeleteTemplateProject(templateId);
}
