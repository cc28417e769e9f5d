#pragma once

#include "core/framework/ModelForward.h"
#include "core/time/Range.h"

// Decision points of project activities with their texts, for plans and project templates.
void LoadPlanDecisionPoints(ProjectList<Time>& list, const Range<Time>& period);
void LoadTemplateDecisionPoints(ProjectList<TimeSpan>& list, int projectId);
void SavePlanDecisionPoints(ProjectList<Time>& list, unsigned& counter);
void SaveTemplateDecisionPoints(ProjectList<TimeSpan>& list, unsigned& counter);
void DeletePlanDecisionPoints(ProjectList<Time>& list);
void DeleteTemplateDecisionPoints(ProjectList<TimeSpan>& list);
