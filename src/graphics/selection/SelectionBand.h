#pragma once

#include "platform/win/base/Geometry.h"

class IPlanGrid;

// The client rectangle that a cell range covers, cut to the cell area; false when none of the range
// is among the visible cells.
bool SelectionBand(IPlanGrid& grid, const RECT& range, RECT& band);
