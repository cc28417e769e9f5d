#include "app/DutyTemplateWindowRegistry.h"

DutyTemplateWindowRegistry& GetDutyTemplateWindowRegistry()
{
    static DutyTemplateWindowRegistry registry;
    return registry;
}

bool AnyDutyTemplateWindowDirty()
{
    return GetDutyTemplateWindowRegistry().AnyDirty();
}

void SaveAllDutyTemplateWindows()
{
    GetDutyTemplateWindowRegistry().SaveAll();
}

bool NoDutyTemplateWindowOpen()
{
    return GetDutyTemplateWindowRegistry().GetCount() == 0;
}
