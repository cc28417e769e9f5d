#pragma once

#include "dialogs/CYMDSelector.h"

// A date button of a dialog that tells its owner when the user picked another date.
template <class Owner> class DateSelector : public CYMDSelector
{
public:
    using Changed = void (Owner::*)();
    DateSelector(Owner* owner, Changed changed) : owner_(owner), changed_(changed) {}

protected:
    void OnDateChanged() override { (owner_->*changed_)(); }

private:
    Owner* owner_;
    Changed changed_;
};
