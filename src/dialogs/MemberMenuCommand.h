#pragma once

#include "controls/PopupMenuCommand.h"

// A context menu entry that runs one member function of its owner, the dialog or list whose button or key
// does the same. A null owner makes the entry do nothing.
template <class Owner, auto Action> class MemberMenuCommand : public PopupMenuCommand
{
public:
    MemberMenuCommand(Owner* owner, UINT id, const char* text) : PopupMenuCommand(id, text), owner_(owner) {}
    void Execute() override
    {
        if (owner_) (owner_->*Action)();
    }

protected:
    Owner* GetOwner() const { return owner_; }

private:
    Owner* owner_; // not owned
};
