#pragma once

#include "platform/win/base/WinTypes.h"

#include <functional>

// Test seam: queues input for a window as the window system would deliver it (through Qt's event
// queue), so that it takes the same road as a person's input, modal loops included.
// message is one of WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK and the right-button
// ones; the point is in the window's client coordinates (it may lie outside the window).
// With control, CTRL is held as the message arrives.
BOOL SimulateMouse(HWND window, UINT message, POINT client, bool shift = false, bool control = false);
BOOL SimulateKey(HWND window, int virtualKey, bool down, bool shift = false);
// Runs the event loop until the queue is empty and Qt has nothing pending, at most the given rounds.
void RunPendingMessages(int rounds = 200);
// Runs the event loop until done answers true, for at most the given time. A real window system
// paints a shown window when it exposes it, not at once, so a test that needs the paint waits here.
bool RunMessagesUntil(const std::function<bool()>& done, int milliseconds = 3000);
