#include "catalogues/CatalogueWindows.h"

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

void RunOpenDutyTemplateDialog() {}

int RunVacanciesDialog()
{
    return 0;
}
