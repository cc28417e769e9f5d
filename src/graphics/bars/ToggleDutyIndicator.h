#pragma once

#include "core/framework/ModelForward.h"

class Graphic;

// Takes every indicator off the duty row picture; then, unless the activity is null or the one just
// shown, shows where that activity's work lies in the row.
void ToggleDutyIndicator(Graphic* picture, ProjectActivity<Time>* activity);
