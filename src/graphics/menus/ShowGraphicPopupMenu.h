#pragma once

#include "platform/win/base/Geometry.h"

class Graphic;
class PopupMenuRegistry;

// The graphic's context menu, tracked at a client point of the registry's window; nothing when
// the graphic offers no entry.
void ShowGraphicPopupMenu(Graphic* graphic, POINT client, PopupMenuRegistry& registry);
