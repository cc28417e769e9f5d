#include "dialogs/PlanDialogs.h"

void RunOpenProjectTemplateDialog() {}

void RunAboutDialog() {}

int CreateProjectListDialog(FloatingDialogServerBase&, const FloatingDialogRequest&)
{
    return 0;
}
