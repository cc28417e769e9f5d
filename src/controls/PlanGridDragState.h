#pragma once

#include "platform/win/base/WinTypes.h"

// The running mouse interaction of a grid: mode is the hit code of the drag, 0 when none.
struct PlanGridDragState {
    int mode = 0;
    int key = 0;
    POINT reference{};
    POINT previous{};
    int step = 1;
    int subject = -1;
    bool moved = false;
};
