/*
 * Supplies VK_DELETE as the code a KeyStateClient registers under.
 */
#pragma once

#include "core/framework/VirtualKeyCode.h"
#include "platform/win/base/KeyState.h"

// The Delete key.
class DeleteKeyCode : public VirtualKeyCode
{
public:
    int KeyCode() const override { return VK_DELETE; }
};
