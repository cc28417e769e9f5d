#pragma once

#include "app/DutyTemplateHandler.h"
#include "app/OpenTemplateRegistry.h"

// The open duty-template windows by the plan instance of their templates.
class DutyTemplateWindowRegistry : public OpenTemplateRegistry<DutyTemplateHandler>
{
};

DutyTemplateWindowRegistry& GetDutyTemplateWindowRegistry();

// Whether any open duty template has unsaved changes; has every window save its own, false when
// a save failed.
bool AnyDutyTemplateWindowDirty();
bool SaveAllDutyTemplateWindows();
bool NoDutyTemplateWindowOpen();
// Whether a window shows the duty template of the header id.
bool IsDutyTemplateWindowOpen(int templateId);
