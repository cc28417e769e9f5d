#pragma once

#include "core/framework/DeleteKeyCode.h"
#include "core/framework/KeyStateClient.h"

// Delete going down calls the owner's OnDeleteKey.
template <class Owner> class DeleteKeyClient : public KeyStateClient
{
public:
    explicit DeleteKeyClient(Owner* owner) : KeyStateClient(DeleteKeyCode()), owner_(owner) {}
    void KeyDown() override { owner_->OnDeleteKey(); }
    void KeyUp() override {}

private:
    Owner* owner_; // not owned
};
