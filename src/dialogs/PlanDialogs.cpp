#include "dialogs/PlanDialogs.h"

void RunOpenProjectTemplateDialog() {}

void RunWorkSheetDialog() {}

void RunAboutDialog() {}

void ShowOptionsDialog() {}

int CreateProjectListDialog(FloatingDialogServerBase&, const FloatingDialogRequest&)
{
    return 0;
}
