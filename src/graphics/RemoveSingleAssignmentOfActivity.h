#pragma once

#include "core/ModelForward.h"

// Lets the user pick one of the employees assigned to the activity and frees that employee's
// assignments there. The choosing dialog comes with the assignment dialogs: until then nothing
// is chosen and nothing changes.
void RemoveSingleAssignmentOfActivity(ProjectActivity<Time>* activity);
