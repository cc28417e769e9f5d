#include "catalogues/CatalogueWindows.h"

#include "platform/mfc/CWinApp.h"

int CreateDutyTypeCataloque(FloatingDialogServerBase&, const FloatingDialogRequest&)
{
    return 0;
}

int CreateCompetenceCataloque(FloatingDialogServerBase&, const FloatingDialogRequest&)
{
    return 0;
}

int CreateWorkHourCataloque(FloatingDialogServerBase&, const FloatingDialogRequest&)
{
    return 0;
}

int CreateTaskTypeCataloque(FloatingDialogServerBase&, const FloatingDialogRequest&)
{
    return 0;
}

int CreatePersonCataloque(FloatingDialogServerBase&, const FloatingDialogRequest&)
{
    return 0;
}

void RunOpenDutyTemplateDialog(const DutyTemplateOpener& opener)
{
    OpenDutyTemplateDialog dialog(opener, AfxGetMainWnd());
    dialog.DoModal();
}

int RunVacanciesDialog()
{
    return 0;
}
