#pragma once

#include "dialogs/DialogAnswerer.h"

#include <vector>

class Resource;

// "Delete assignment": picks one of the listed employees; 1 when it ends with "Delete", and then
// the chosen one is written out. An empty list can only be cancelled.
using DeleteAssignmentDialog =
    DialogAnswerer<struct DeleteAssignmentDialogTag, const std::vector<Resource*>& /*employees*/,
                   Resource*& /*chosen*/>;
int RunDeleteAssignmentDialog(const std::vector<Resource*>& employees, Resource*& chosen);
