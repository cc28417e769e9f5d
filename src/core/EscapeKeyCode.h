/*
 * Supplies VK_ESCAPE to code that works with any VirtualKeyCode.
 */
#pragma once

#include "core/VirtualKeyCode.h"
#include "platform/win/KeyState.h"

// The Escape key.
class EscapeKeyCode : public VirtualKeyCode
{
public:
    int KeyCode() const override { return VK_ESCAPE; }
};
