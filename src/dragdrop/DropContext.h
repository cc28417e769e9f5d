#pragma once

#include "platform/win/base/Geometry.h"

class PlanItemRep;

// Where a drop question stands, refilled before every hit test of a row's drop handler.
struct DropContext {
    // The cursor in the plan coordinates of the row's graphics (x in minutes of the time axis).
    POINT planPoint{0, 0};
    POINT screenPoint{0, 0};
    // Where the drag loop took the mouse, in screen coordinates; for a stamp, the stamp point.
    POINT startPoint{0, 0};
    // The plan x of the cursor: the drop rules take the day under the cursor from it.
    int dropX = 0;
    PlanItemRep* rep = nullptr; // not owned
};
