#pragma once

#include "core/framework/SimpleString.h"

// One time resolution: how many days one column covers, and its name.
class Resolution
{
public:
    Resolution(int days, const char* name) : days_(days), name_(name) {}
    int GetDays() const { return days_; }
    const char* GetName() const { return name_.Chars(); }

private:
    int days_;
    SimpleString name_;
};
