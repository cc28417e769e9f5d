#pragma once

#include "core/framework/CtrlKeyCode.h"
#include "core/framework/KeyStateClient.h"

// CTRL going down or up while a gesture lives tells the gesture's OnControlKeyDown or
// OnControlKeyUp, which show the cursor that fits; whether CTRL forces a result is read at the
// release.
template <class Owner> class ControlKeyClient : public KeyStateClient
{
public:
    explicit ControlKeyClient(Owner* owner) : KeyStateClient(CtrlKeyCode()), owner_(owner) {}
    void KeyDown() override { owner_->OnControlKeyDown(); }
    void KeyUp() override { owner_->OnControlKeyUp(); }

private:
    Owner* owner_; // not owned
};
