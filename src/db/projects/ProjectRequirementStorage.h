#pragma once

#include "core/framework/ModelForward.h"
#include "core/time/Range.h"

// The competence requirements of project activities, with their accepted competences in order.
void LoadPlanProjectRequirements(ProjectList<Time>& list, const Range<Time>& period);
void LoadTemplateProjectRequirements(ProjectList<TimeSpan>& list, int templateId);
// Rewrites every requirement of every activity, and deletes the removed ones.
void SavePlanProjectRequirements(ProjectList<Time>& list);
void SaveTemplateProjectRequirements(ProjectList<TimeSpan>& list);
