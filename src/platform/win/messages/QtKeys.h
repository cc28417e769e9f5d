#pragma once

// The virtual key of a Qt key code, 0 when the system has none for it.
int VirtualKeyFromQt(int qtKey);
// The Qt key code of a virtual key, 0 when there is none.
int QtKeyFromVirtualKey(int virtualKey);
