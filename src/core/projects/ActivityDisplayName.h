#pragma once

#include "core/framework/ModelForward.h"
#include "core/framework/SimpleString.h"

// The project's display name, then "." and the activity's title when it has one: how the dialogs
// name a plan activity.
SimpleString ActivityDisplayName(const ProjectActivity<Time>& activity);
