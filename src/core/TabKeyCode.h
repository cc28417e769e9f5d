/*
 * Supplies the Windows virtual-key code of Tab through the KeyCode override.
 */
#pragma once

#include "core/VirtualKeyCode.h"
#include "platform/win/KeyState.h"

// The Tab key.
class TabKeyCode : public VirtualKeyCode
{
public:
    int KeyCode() const override { return VK_TAB; }
};
