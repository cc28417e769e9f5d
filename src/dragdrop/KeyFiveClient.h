#pragma once

#include "core/framework/KeyFiveKeyCode.h"
#include "core/framework/KeyStateClient.h"

// F5 going down tells the owner's KeyF5; registered for the client's whole life.
template <class Owner> class KeyFiveClient : public KeyStateClient
{
public:
    explicit KeyFiveClient(Owner* owner) : KeyStateClient(KeyFiveKeyCode()), owner_(owner) {}
    void KeyDown() override { owner_->KeyF5(); }
    void KeyUp() override {}

private:
    Owner* owner_; // not owned
};
