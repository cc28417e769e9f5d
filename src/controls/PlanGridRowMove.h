#pragma once

#include "platform/win/base/WinTypes.h"

class PlanGridBase;

// Restructuring the row tree by dragging a row header with SHIFT held, and the drop test and
// auto-scroll it shares with the add-item drag.
class PlanGridRowMove {
public:
    // Where the dragged row would go if the ghost (screen rectangle) were dropped now: result 0 to 5 and
    // the target row, each non-trivial result confirmed by the host through PGN_ROWDRAGQUERY.
    static void DropTest(PlanGridBase& grid, int dragged, const RECT& ghost, int* result, int* target);
    // Posts a one-line scroll when the cursor is near or beyond the row header's top or bottom edge;
    // answers the next timer interval, 0 when the cursor is left or right of the row header.
    static int AutoScroll(PlanGridBase& grid);
    // At a mouse move in row-move mode: runs the move when the cursor lies on the row's first line.
    static void Begin(PlanGridBase& grid, int row, POINT screen);

private:
    static void Run(PlanGridBase& grid, int row, const RECT& cell);
};
