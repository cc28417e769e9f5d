#pragma once

#include "graphics/ActivityRowPictures.h"

// Run over an activity row picture when project mode goes on: collects the row pictures whose
// item bars give way to the project bars. The bars are not there yet, so nothing changes.
class ShowProjectGraphic : public ActivityRowPictures
{
};
