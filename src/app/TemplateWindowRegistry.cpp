/*
 * Holds the one registry of open template windows, created on first use, and forwards program-wide
 * questions to it.
 */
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

bool SaveAllTemplateWindows()
{
    return GetTemplateWindowRegistry().SaveAll();
}
