#pragma once

#include "platform/win/base/WinTypes.h"

// The horizontal extent of the owner's control in the list box's client coordinates; false and the
// rectangle untouched when the owner has no such control.
bool ListBoxColumnRect(HWND owner, HWND list, int controlId, RECT* extent);
