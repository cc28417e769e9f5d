#pragma once

#include "core/framework/ModelForward.h"

// Writers of the project and project-activity rows. New rows take the next value of the save's
// running id counter; stored rows are rewritten when their object is dirty.
void SavePlanProjects(ProjectList<Time>& list, unsigned& counter);
void SavePlanProjectActivities(ProjectList<Time>& list, unsigned& counter);
void SaveTemplateProjectActivities(ProjectList<TimeSpan>& list, unsigned& counter);
// The template's one project row, under the template's id, at every save.
void SaveTemplateProject(ProjectList<TimeSpan>& list, int templateId);

void DeleteRemovedPlanProjects(ProjectList<Time>& list);
void DeleteRemovedPlanActivitiesOfProjects(ProjectList<Time>& list);
void DeleteRemovedTemplateActivities(ProjectList<TimeSpan>& list);
// Cuts the rows of divided activities back to the part before the plan period. The list stays
// until the save is committed: then DropDividedPlanActivities lets them go.
void UpdateDividedPlanActivities(ProjectList<Time>& list);
void DropDividedPlanActivities(ProjectList<Time>& list);
