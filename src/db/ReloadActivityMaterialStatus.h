#pragma once

#include "core/ModelForward.h"

// Reads the activity's stored materials again and keeps only their summary in its material
// status; the activity's material list is empty afterwards.
void ReloadActivityMaterialStatus(ProjectActivity<Time>& activity);
