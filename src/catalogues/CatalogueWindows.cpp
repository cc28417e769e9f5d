#include "catalogues/CatalogueWindows.h"

#include "catalogues/DialogCompetenceCataloque.h"

int CreateDutyTypeCataloque(FloatingDialogServerBase&, const FloatingDialogRequest&)
{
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

void RunOpenDutyTemplateDialog() {}

int RunVacanciesDialog()
{
    return 0;
}
