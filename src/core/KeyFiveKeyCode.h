/*
 * Supplies VK_F5 to code that works with any VirtualKeyCode.
 */
#pragma once

#include "core/VirtualKeyCode.h"
#include "platform/win/KeyState.h"

// The F5 key.
class KeyFiveKeyCode : public VirtualKeyCode
{
public:
    int KeyCode() const override { return VK_F5; }
};
