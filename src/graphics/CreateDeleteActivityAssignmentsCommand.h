#pragma once

#include "core/ModelForward.h"

class Command;

// The command that frees every assignment of the activity's items; none until the list delete of
// assignments exists.
Command* CreateDeleteActivityAssignmentsCommand(ProjectActivity<Time>* activity);
