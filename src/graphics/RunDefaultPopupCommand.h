#pragma once

class Graphic;

// Runs the first command of the graphic's context menu; nothing when it has none.
void RunDefaultPopupCommand(Graphic* graphic);
