#pragma once

#include "core/framework/ModelForward.h"

class Command;

// The removal of every piece of the activity's plan items, in start order, over the schema of the
// first of them; none for an activity without plan items.
Command* NewDeleteListOfAssignmentsCommand(ProjectActivity<Time>* activity);
