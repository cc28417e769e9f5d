#pragma once

#include "platform/win/base/WinTypes.h"

// The window classes of the project-template and duty-template windows, registered once at start-up
// (the windows themselves come with the template views).
BOOL RegisterProjectTemplateFrameWindowClass(HINSTANCE instance);
BOOL RegisterDutyTemplateFrameWindowClass(HINSTANCE instance);
