#pragma once

#include "core/ModelForward.h"
#include "core/SimpleString.h"

// The project's display name, then "." and the activity's title when it has one: how the dialogs
// name a plan activity.
SimpleString ActivityDisplayName(const ProjectActivity<Time>& activity);
