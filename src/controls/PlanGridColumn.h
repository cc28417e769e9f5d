#pragma once

#include "platform/win/base/WinTypes.h"

#include <string>

// One column of the grid.
struct PlanGridColumn {
    bool selected = false;
    int mark = 0;
    int index = 0;
    LPARAM data = 0;
    bool ownsData = false;
    std::string text;
};
