#pragma once

#include "platform/win/base/WinTypes.h"

// The grid's pictures: the icon of each drop result (none for 0 and 6) and the two sizing cursors.
class PlanGridIcons {
public:
    // Fills the icon table from the program's resources.
    static void Load(HINSTANCE instance);
    static HICON Icon(int result);
    // Resource 255: a horizontal bar with arrows up and down; 256: a vertical bar with arrows left and right.
    static HCURSOR RowSizeCursor();
    static HCURSOR ColumnSizeCursor();
};
