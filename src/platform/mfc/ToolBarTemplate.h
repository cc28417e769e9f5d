#pragma once

#include "platform/win/base/WinTypes.h"

#include <vector>

// A tool bar resource as a table in code: the size of one button image and the buttons' commands in
// order, 0 for a separator. The images are the bitmap resource of the same number, one strip with an
// image per command.
struct ToolBarTemplate {
    int imageWidth;
    int imageHeight;
    std::vector<UINT> items;
};

// Tool bar resources are registered by number, as the program's resources.
void RegisterToolBarTemplate(int id, const ToolBarTemplate* toolBarTemplate);
const ToolBarTemplate* FindToolBarTemplate(int id);
