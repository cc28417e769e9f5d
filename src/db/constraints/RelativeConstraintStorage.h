#pragma once

#include "core/framework/ModelForward.h"
#include "core/time/Range.h"

// Relative constraints of the projects of a plan period or of one project template.
void LoadPlanRelativeConstraints(ProjectList<Time>& list, const Range<Time>& period);
void LoadTemplateRelativeConstraints(ProjectList<TimeSpan>& list, int templateId);
void SavePlanRelativeConstraints(ProjectList<Time>& list, unsigned& counter);
void SaveTemplateRelativeConstraints(ProjectList<TimeSpan>& list, unsigned& counter);
void DeleteRemovedPlanRelativeConstraints(ProjectList<Time>& list);
void DeleteRemovedTemplateRelativeConstraints(ProjectList<TimeSpan>& list);
