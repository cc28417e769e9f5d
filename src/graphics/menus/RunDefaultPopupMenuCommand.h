#pragma once

class Graphic;

// Runs the default (first) entry of the graphic's context menu without showing the menu, then
// frees it; nothing when the graphic has none.
void RunDefaultPopupMenuCommand(Graphic* graphic);
