#pragma once

#include "app/ResolutionManager.h"

// Makes the resolution of that many days per column the current one, where there is one.
inline void UseResolution(int days)
{
    ResolutionManager& resolutions = ResolutionManager::Instance();
    for (Resolution* resolution : resolutions.GetResolutions())
        if (resolution->GetDays() == days) resolutions.SetResolution(resolution);
}
