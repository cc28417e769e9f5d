#pragma once

#include "core/ModifiedEvent.h"

// The resource list of a plan side changed.
class ResourceStructureChangedEvent : public ModifiedEvent
{
};
