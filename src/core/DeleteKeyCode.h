/*
 * Supplies VK_DELETE to code that works with any VirtualKeyCode.
 */
#pragma once

#include "core/VirtualKeyCode.h"
#include "platform/win/KeyState.h"

// The Delete key.
class DeleteKeyCode : public VirtualKeyCode
{
public:
    int KeyCode() const override { return VK_DELETE; }
};
