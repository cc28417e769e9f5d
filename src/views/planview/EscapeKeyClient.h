#pragma once

#include "core/framework/EscapeKeyCode.h"
#include "core/framework/KeyStateClient.h"

// Escape going down calls the owner's OnEscapeKey.
template <class Owner> class EscapeKeyClient : public KeyStateClient
{
public:
    explicit EscapeKeyClient(Owner* owner) : KeyStateClient(EscapeKeyCode()), owner_(owner) {}
    void KeyDown() override { owner_->OnEscapeKey(); }
    void KeyUp() override {}

private:
    Owner* owner_; // not owned
};
