#pragma once

#include "platform/win/base/Geometry.h"

// What the placement of a dragged project leaves for the peek indicator of the project drop
// target: the grabbed activity's frame and the requirement-days it would find free. One record
// for the whole process, zeroed at start-up.
struct PeekInfo {
    // The planned days of the dragged project; the drop target's own figure.
    int base = 0;
    // Requirement-days found free while counting is on.
    int total = 0;
    // The grabbed activity's frame, in cell-area pixels.
    RECT frame{};
    // The frame's top minus the top of its row's band.
    int topOffset = 0;
    // The x pixel of noon of the day under the cursor.
    int dayMiddle = 0;
    // Nonzero while the peek display is on; it switches the counting on.
    int peekOn = 0;
};

PeekInfo& GetPeekInfo();
