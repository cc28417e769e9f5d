/*
 * Supplies VK_F5 as the code a KeyStateClient registers under.
 */
#pragma once

#include "core/framework/VirtualKeyCode.h"
#include "platform/win/base/KeyState.h"

// The F5 key.
class KeyFiveKeyCode : public VirtualKeyCode
{
public:
    int KeyCode() const override { return VK_F5; }
};
