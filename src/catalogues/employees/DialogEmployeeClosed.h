#pragma once

#include "core/events/Event.h"

// The employee editor closed; saved is 1 when OK stored the employee shown last.
class DialogEmployeeClosed : public Event
{
public:
    explicit DialogEmployeeClosed(int saved) : saved_(saved) {}
    int IsSaved() const { return saved_; }

private:
    int saved_;
};
