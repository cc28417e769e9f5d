#include "app/TemplateWindowRegistry.h"

TemplateWindowRegistry& GetTemplateWindowRegistry()
{
    static TemplateWindowRegistry registry;
    return registry;
}

bool AnyTemplateWindowDirty()
{
    return GetTemplateWindowRegistry().AnyDirty();
}

void SaveAllTemplateWindows()
{
    GetTemplateWindowRegistry().SaveAll();
}
