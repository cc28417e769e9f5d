#pragma once

#include "core/ModifiedEvent.h"

// The duty views rebuild their rows from the resource list.
class ResourceStructureRebuildEvent : public ModifiedEvent
{
};
