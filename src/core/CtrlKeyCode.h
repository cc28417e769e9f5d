/*
 * Answers VK_CONTROL, which stands for either Ctrl key, left or right.
 */
#pragma once

#include "core/VirtualKeyCode.h"
#include "platform/win/KeyState.h"

// The Ctrl key.
class CtrlKeyCode : public VirtualKeyCode
{
public:
    int KeyCode() const override { return VK_CONTROL; }
};
