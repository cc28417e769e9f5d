#pragma once

#include "core/framework/ModelForward.h"
#include "core/projects/MaterialStatus.h"
#include "core/time/Range.h"

// Materials of project activities. A plan load condenses them into each activity's material
// status and keeps no records; a template project's materials are read in full.
void LoadPlanMaterials(ProjectList<Time>& list, const Range<Time>& period);
void LoadActivityMaterials(ProjectActivity<Time>& activity);
// The stored rows of one plan activity, every column, in the order they were stored.
MaterialList StoredActivityMaterials(int activityId);
void LoadTemplateProjectMaterials(Project<TimeSpan>& project);
// Inserts every record of the activity's list as a new row; a replaced list first deletes the
// activity's stored rows.
void SaveActivityMaterials(ProjectActivity<Time>& activity, unsigned& counter);
void DeleteActivityMaterials(int activityId);
