#pragma once

// Connects the plan model to the database layer and the editing layer: the loaders and savers of
// the open plan and of the templates, the plan register, the project loader for added projects,
// the projects of a plan for the commands, the wrapper of loaded activities without plan items,
// the plan-changed announcement, the open plan's period for the special days and the progress
// of plan activities. Called once at start-up;
// calling it again changes nothing.
void InstallPlanServices();
