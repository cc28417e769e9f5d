#pragma once

class CWnd;

// Moves the window, at its present size, to the middle of its owner, or of the screen when it has
// none, keeping its top-left on the screen.
void CentreOverOwner(CWnd& window);
