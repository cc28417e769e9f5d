#include "catalogues/CatalogueWindows.h"

#include "catalogues/competences/DialogCompetenceCataloque.h"
#include "catalogues/duties/DialogDutyTypeCataloque.h"
#include "catalogues/employees/FloatingPersonDialog.h"
#include "catalogues/employees/VacanciesDialog.h"
#include "catalogues/schedules/DialogWorkHourCataloque.h"
#include "catalogues/workteams/FloatingTaskTypeDialog.h"
#include "platform/mfc/CWinApp.h"
#include "platform/win/controls/ControlStyles.h"

int CreateDutyTypeCataloque(FloatingDialogServerBase& server, const FloatingDialogRequest& request)
{
    // The window deletes itself when it is destroyed; one never created leaves the server here.
    auto* window = new DialogDutyTypeCataloque(&server, request);
    if (window->GetSafeHwnd()) return 1;
    delete window;
    return 0;
}

int CreateCompetenceCataloque(FloatingDialogServerBase& server, const FloatingDialogRequest& request)
{
    // The window owns itself from here on; it leaves the server when it ends.
    auto* window = new DialogCompetenceCataloque(&server, request);
    if (window->GetSafeHwnd()) return 1;
    delete window;
    return 0;
}

int CreateWorkHourCataloque(FloatingDialogServerBase& server, const FloatingDialogRequest& request)
{
    // The window deletes itself when it is destroyed; one never created leaves the server here.
    auto* window = new DialogWorkHourCataloque(&server, request);
    if (window->GetSafeHwnd()) return 1;
    delete window;
    return 0;
}

int CreateTaskTypeCataloque(FloatingDialogServerBase& server, const FloatingDialogRequest&)
{
    // The window deletes itself when it is destroyed; one never created leaves the server here.
    auto* window = new FloatingTaskTypeDialog(&server);
    if (window->GetSafeHwnd()) return 1;
    delete window;
    return 0;
}

int CreatePersonCataloque(FloatingDialogServerBase& server, const FloatingDialogRequest& request)
{
    // The window deletes itself when it is destroyed; one never created leaves the server here.
    auto* window = new FloatingPersonDialog(&server, request);
    if (window->GetSafeHwnd()) return 1;
    delete window;
    return 0;
}

void RunOpenDutyTemplateDialog(const DutyTemplateOpener& opener)
{
    OpenDutyTemplateDialog dialog(opener, AfxGetMainWnd());
    dialog.DoModal();
}

int RunVacanciesDialog()
{
    VacanciesDialog dialog(AfxGetMainWnd());
    return dialog.DoModal() == IDOK ? 1 : 0;
}
