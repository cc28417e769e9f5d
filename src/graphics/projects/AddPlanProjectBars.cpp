/*
 * Walks all activities of all projects and has a visitor make the bar for each one on the row.
 * Rows are compared by address, so the caller must pass the plan's own row object; a null row adds
 * nothing.
 */
#include "graphics/projects/AddPlanProjectBars.h"

#include "core/projects/Project.h"
#include "core/projects/ProjectActivity.h"
#include "core/projects/ProjectList.h"
#include "graphics/projects/DoCreateProjectActivityGraphic.h"

namespace
{
template <class TimeT, class RowT> void AddBars(Graphic* target, ProjectList<TimeT>& projects, RowT* row)
{
    for (auto* project : projects)
        for (auto* activity : project->GetActivities())
            if (row && activity->GetRow() == row) {
                DoCreateProjectActivityGraphic<TimeT> create(target);
                // Accept picks the visitor method by the activity's concrete type, and with it the
                // kind of bar.
                activity->Accept(create);
            }
}
} // namespace

void AddPlanProjectBars(Graphic* target, ProjectList<Time>& projects,
                        PlanSchemaRow<Task, Resource, Time>* row)
{
    AddBars(target, projects, row);
}

void AddTemplateProjectBars(Graphic* target, ProjectList<TimeSpan>& projects,
                            PlanSchemaRow<Task, Resource, TimeSpan>* row)
{
    AddBars(target, projects, row);
}
