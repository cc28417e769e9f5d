#pragma once

#include "db/framework/SaveResult.h"

class TemplatePlan;

// "Get template" of a project template: its task tree, project, activities with requirements
// and assignments, constraints and decision points, on a template that is still empty.
void LoadProjectTemplate(TemplatePlan& plan);
// "Save template" as one transaction: either every change is stored and the template is clean,
// or nothing is stored and the template is as it was before, still modified.
SaveResult SaveProjectTemplate(TemplatePlan& plan);
// The content rows of a project template, before its header row goes.
void DeleteProjectTemplateContent(int templateId);
