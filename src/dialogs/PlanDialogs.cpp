/*
 * Shows the about box modally over the main window; its result is ignored.
 */
#include "dialogs/PlanDialogs.h"

#include "dialogs/AboutDialog.h"
#include "platform/mfc/CWinApp.h"

void RunAboutDialog()
{
    AboutDialog dialog(AfxGetMainWnd());
    dialog.DoModal();
}
