#pragma once

#include "platform/win/base/WinTypes.h"

// Registers the gestures' compiled-in cursor images once, before the first is loaded.
void InitInteractionCursors();

// One of the gestures' cursors by its number, through the application where there is one.
HCURSOR LoadInteractionCursor(int id);
