#pragma once

#include "core/framework/ColourValue.h"

// The bar colours of the settings, read at every call so that a change shows at the next drawing.
ColourValue GetItemColor();
ColourValue GetAssignmentColor();
ColourValue GetVacanceColor();
ColourValue ColourOf(COLORREF colour);
