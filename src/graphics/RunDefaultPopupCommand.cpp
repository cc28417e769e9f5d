#include "graphics/RunDefaultPopupCommand.h"

// No graphic offers menu entries yet.
void RunDefaultPopupCommand(Graphic*) {}
