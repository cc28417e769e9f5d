#pragma once

#include "platform/win/base/WinTypes.h"

#include <string>
#include <vector>

// One node of the grid's row tree. The layout owns every row; children are listed in display order.
struct PlanGridRow {
    PlanGridRow* parent = nullptr;
    bool selected = false;
    int highlight = 0;
    bool newItem = false;
    int level = 0;
    std::vector<PlanGridRow*> children;
    int index = 0;
    LPARAM data = 0;
    bool ownsData = false;
    std::string text; // the copy that data points to when the row owns its data
    int firstLine = 0;
    int lines = 1; // a leaf's own number of lines
};
