#pragma once

#include "core/framework/ModelForward.h"

// Reads the activity's stored materials again and keeps only their summary in its material
// status; the activity's list keeps the materials that are not stored yet, and only those.
void ReloadActivityMaterialStatus(ProjectActivity<Time>& activity);
