#pragma once

#include "core/framework/ModelForward.h"
#include "core/time/Range.h"

// Absolute constraints of the activities of a plan period or of one project template.
void LoadPlanAbsoluteConstraints(ProjectList<Time>& list, const Range<Time>& period);
void LoadTemplateAbsoluteConstraints(ProjectList<TimeSpan>& list, int templateId);
void SavePlanAbsoluteConstraints(ProjectList<Time>& list, unsigned& counter);
void SaveTemplateAbsoluteConstraints(ProjectList<TimeSpan>& list, unsigned& counter);
void DeleteRemovedPlanAbsoluteConstraints(ProjectList<Time>& list);
void DeleteRemovedTemplateAbsoluteConstraints(ProjectList<TimeSpan>& list);
