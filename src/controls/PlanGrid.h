#pragma once

#include "controls/PlanGridMessages.h"
#include "platform/win/base/WinTypes.h"

// The plan grid control, window class "PLANGRID".

// Loads the grid's icons and registers the class (CS_GLOBALCLASS | CS_DBLCLKS, 4 extra bytes for the
// window's grid object); answers the class atom, 0 when it was registered already.
ATOM RegisterPlanGridClass(HINSTANCE instance);
LRESULT PlanGridWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// The registered message "plangrid::internal": paints the whole grid into a given context.
UINT PlanGridInternalMessage();

// The leaf row under a client point, 0 for none; on success the point becomes relative to the row.
int PlanGridRowFromPoint(HWND window, POINT* point);
// The inverse, for a point on the row's first line; 0 leaves the point alone.
int PlanGridRowToClient(HWND window, int row, POINT* point);
// The cell area in client coordinates.
int PlanGridGetCellRect(HWND window, RECT* rect);
