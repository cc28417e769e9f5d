#pragma once

#include "core/Day.h"
#include "core/ModelForward.h"

// Gives a plan activity made from a dropped template activity copies of the template's material
// records, dated on the first day and in state 0, and rebuilds its summary. The template keeps its
// own records, so that every drop of it brings them afresh.
void CopyTemplateMaterials(const ProjectActivity<TimeSpan>& templateActivity, ProjectActivity<Time>& activity,
                           const Day<Time>& firstDay);
