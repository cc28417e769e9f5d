/*
 * Supplies VK_CONTROL, which Windows reports for the left and right keys alike.
 */
#pragma once

#include "core/framework/VirtualKeyCode.h"
#include "platform/win/base/KeyState.h"

// The Ctrl key.
class CtrlKeyCode : public VirtualKeyCode
{
public:
    int KeyCode() const override { return VK_CONTROL; }
};
