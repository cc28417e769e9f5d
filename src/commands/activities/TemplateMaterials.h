#pragma once

#include "core/framework/ModelForward.h"
#include "core/time/Day.h"

// Gives a plan activity made from a dropped template activity copies of the template's material
// records, dated on the first day and in state 0, and rebuilds its summary. The template keeps its
// own records, so that every drop of it brings them afresh.
void CopyTemplateMaterials(const ProjectActivity<TimeSpan>& templateActivity, ProjectActivity<Time>& activity,
                           const Day<Time>& firstDay);

// The parts a plan activity made from a dropped template activity takes over: title, site, the
// material copies above, and copies of the decision points, which belong to the owner (the
// activity itself, or the Abe that stands for it).
void CopyTemplateActivityParts(const ProjectActivity<TimeSpan>& templateActivity,
                               ProjectActivity<Time>& activity, ProjectActivity<Time>& owner,
                               const Day<Time>& firstDay);
