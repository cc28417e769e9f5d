#pragma once

#include "graphics/ActivityRowPictures.h"

// Run over an activity row picture when project mode goes off: collects the row pictures whose
// project bars give way to the item bars. The bars are not there yet, so nothing changes.
class HideProjectGraphic : public ActivityRowPictures
{
};
