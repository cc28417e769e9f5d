#include "graphics/ShowGraphicPopupMenu.h"

// No graphic offers menu entries yet.
void ShowGraphicPopupMenu(Graphic*, POINT, PopupMenuRegistry&) {}
