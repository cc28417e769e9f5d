#pragma once

#include "core/ModelForward.h"

// Reads the activity's materials from the database again, rebuilds its material status from them
// and keeps only the status: the material list is empty afterwards.
void ReloadMaterialStatus(ProjectActivity<Time>& activity);
