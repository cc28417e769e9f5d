#pragma once

#include "platform/win/messages/RawInput.h"

// Turns one input event into the message Windows would deliver at the moment it is taken off the queue:
// the hit test, WM_SETCURSOR, client or non-client message, capture, and the recorded key state. The
// hit test sees the button state from before this event, so a release reaches the loop that waits for it.
class InputCooker {
public:
    // False when the input goes to no window (it is still recorded).
    static bool Cook(const RawInput& input, MSG* msg);
};
