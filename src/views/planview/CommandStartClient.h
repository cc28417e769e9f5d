#pragma once

#include "core/framework/CommandSubscriber.h"

// Tells its owner before any command runs, is undone or redone: a view ends the gesture it is in
// the middle of, so that no gesture keeps working on what the command changes.
template <class Owner> class CommandStartClient : public CommandSubscriber
{
public:
    explicit CommandStartClient(Owner* owner) : owner_(owner) {}
    void BeforeDo() override { owner_->OnCommandStarting(); }
    void BeforeUndo() override { owner_->OnCommandStarting(); }
    void BeforeRedo() override { owner_->OnCommandStarting(); }

private:
    Owner* owner_; // not owned
};
