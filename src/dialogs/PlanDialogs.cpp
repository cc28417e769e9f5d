#include "dialogs/PlanDialogs.h"

void RunAboutDialog() {}

int CreateProjectListDialog(FloatingDialogServerBase&, const FloatingDialogRequest&)
{
    return 0;
}
