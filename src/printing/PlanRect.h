#pragma once

#include "platform/win/base/WinTypes.h"

// A bar's page-space rectangle as the plan commands keep it: one unit in from either side, so
// neighbouring bars stay apart.
inline RECT DeflatedInX(RECT rect)
{
    ++rect.left;
    --rect.right;
    return rect;
}
