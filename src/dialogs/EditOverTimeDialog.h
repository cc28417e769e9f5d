#pragma once

#include "dialogs/DialogAnswerer.h"
#include "dialogs/OverTimeAssignment.h"

#include <vector>

// "Assign overtime": sets the hours of every employee in the list and clears those left out;
// 1 on OK.
using EditOverTimeDialog = DialogAnswerer<struct EditOverTimeDialogTag, std::vector<OverTimeAssignment>&>;
