#pragma once

// Removes the content rows of one project template: its project, activities, bars, requirements,
// materials, relative constraints and task structure. Its header row is the caller's.
void DeleteTemplateProject(int templateId);
