/*
 * Supplies VK_ESCAPE as the code a KeyStateClient registers under.
 */
#pragma once

#include "core/framework/VirtualKeyCode.h"
#include "platform/win/base/KeyState.h"

// The Escape key.
class EscapeKeyCode : public VirtualKeyCode
{
public:
    int KeyCode() const override { return VK_ESCAPE; }
};
