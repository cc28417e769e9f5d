#pragma once

#include "platform/win/windows/Window.h"

#include <string>

// The class name and the title of a window, as the run reads them to find its dialogs' fields.
namespace random_run
{
inline std::string ClassOf(HWND window)
{
    char name[64] = "";
    GetClassName(window, name, sizeof name);
    return name;
}

inline std::string TitleOf(HWND window)
{
    char title[128] = "";
    GetWindowText(window, title, sizeof title);
    return title;
}
} // namespace random_run
