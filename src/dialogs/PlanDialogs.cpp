#include "dialogs/PlanDialogs.h"

int ShowOpenPlanDialog()
{
    return 0;
}

void RunOpenProjectTemplateDialog() {}

void RunWorkSheetDialog() {}

void RunAboutDialog() {}

void ShowSetupWizard() {}

int CreateProjectListDialog(FloatingDialogServerBase&, const FloatingDialogRequest&)
{
    return 0;
}
