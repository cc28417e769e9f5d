#pragma once

#include "platform/win/base/WinTypes.h"

#include <string>
#include <vector>

// What a person sees of a window's controls, read from the running widgets: each finding names a
// control that lies hidden, wholly or in part, under a sibling stacked above it, that reaches out of
// the window that holds it, or whose text is wider (or, broken into lines, taller) than the room its
// control gives it.
std::vector<std::string> LookAtControls(HWND window);

// Where a top-level window lies: inside the screen's work area, and centred on its owner.
bool OnScreen(HWND window);
bool CentredOn(HWND window, HWND around);

// The texts of a window's controls, to name them in findings.
std::string Describe(HWND control);
