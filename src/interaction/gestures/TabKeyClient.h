#pragma once

#include "core/framework/KeyStateClient.h"
#include "core/framework/TabKeyCode.h"

// TAB going down or up while a gesture lives tells the gesture's OnTabKeyDown or OnTabKeyUp. A
// gesture holds it as a member, so it hears the key exactly as long as it runs.
template <class Owner> class TabKeyClient : public KeyStateClient
{
public:
    explicit TabKeyClient(Owner* owner) : KeyStateClient(TabKeyCode()), owner_(owner) {}
    void KeyDown() override { owner_->OnTabKeyDown(); }
    void KeyUp() override { owner_->OnTabKeyUp(); }

private:
    Owner* owner_; // not owned
};
