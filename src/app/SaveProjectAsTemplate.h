#pragma once

#include "core/framework/ModelForward.h"

#include <map>
#include <memory>

class TemplatePlan;
struct ProjectTemplateID;

// A plan project turned into a new project template: one template task row per work team, the
// activities with their texts, competence requirements and decision points, a one-day item for
// each plan item laid on consecutive working days of the template, and the relative constraints
// between the copies that got items. The record's weeks become the template's length.

// The whole project; the caller owns the template.
std::unique_ptr<TemplatePlan> SaveProjectAsTemplate(Project<Time>& project, ProjectTemplateID& record,
                                                    int colour);

// The dragged activity and the activities that move with it through their relative constraints;
// an Abe among them is copied as an Abe over the same days. The map receives each copy with its
// plan activity.
using TemplateToPlanActivityMap = std::map<ProjectActivity<TimeSpan>*, ProjectActivity<Time>*>;
std::unique_ptr<TemplatePlan> CopyProjectToNewTemplate(ProjectActivity<Time>& dragged,
                                                       ProjectTemplateID& record, int colour,
                                                       TemplateToPlanActivityMap& copies);
