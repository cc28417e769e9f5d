#pragma once

#include "core/framework/ModelForward.h"

// Asks which of the employees assigned to the activity to take off it, and frees every piece of
// that employee there, on both sides, as one undo step. Cancelling changes and records nothing.
void RemoveSingleAssignmentOfActivity(ProjectActivity<Time>* activity);
