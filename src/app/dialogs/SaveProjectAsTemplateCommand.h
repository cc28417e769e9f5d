#pragma once

#include "core/framework/ModelForward.h"

// "As template" of the project list: asks for the new template's title (the project's proposed)
// and stores the project as a new project template of that title. Cancel stores nothing.
void RunSaveProjectAsTemplate(Project<Time>* project);
