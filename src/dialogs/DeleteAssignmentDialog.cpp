#include "dialogs/DeleteAssignmentDialog.h"

#include <algorithm>

int RunDeleteAssignmentDialog(const std::vector<Resource*>& employees, Resource*& chosen)
{
    Resource* picked = nullptr;
    if (!DeleteAssignmentDialog::Run(employees, picked)) return 0;
    // "Delete" is offered only while a listed employee is selected.
    if (!picked || std::find(employees.begin(), employees.end(), picked) == employees.end()) return 0;
    chosen = picked;
    return 1;
}
