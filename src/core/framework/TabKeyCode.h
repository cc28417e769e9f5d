/*
 * Supplies the Windows virtual-key code of Tab to key-state clients.
 */
#pragma once

#include "core/framework/VirtualKeyCode.h"
#include "platform/win/base/KeyState.h"

// The Tab key.
class TabKeyCode : public VirtualKeyCode
{
public:
    int KeyCode() const override { return VK_TAB; }
};
