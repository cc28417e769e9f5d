#pragma once

#include "app/OpenTemplateRegistry.h"
#include "app/TemplateProjectHandler.h"

// The open project-template windows by the plan instance of their templates.
class TemplateWindowRegistry : public OpenTemplateRegistry<TemplateProjectHandler>
{
};

TemplateWindowRegistry& GetTemplateWindowRegistry();

// Whether any open project template has unsaved changes; has every window save its own, false
// when a save failed.
bool AnyTemplateWindowDirty();
bool SaveAllTemplateWindows();
