/*
 * Splits projects by their planned days; a project with exactly 0 counts as not planned.
 */
#include "dialogs/ProjectSelector.h"

#include "core/projects/Project.h"

int ProjectSelectorPlanned::Accept(Project<Time>* project)
{
    return project->GetPlannedDays() > 0 ? 1 : 0;
}

int ProjectSelectorNotPlanned::Accept(Project<Time>* project)
{
    return project->GetPlannedDays() <= 0 ? 1 : 0;
}
