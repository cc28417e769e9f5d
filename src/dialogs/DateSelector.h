#pragma once

#include "core/time/Time.h"
#include "dialogs/CYMDSelector.h"

// A date field owned by a dialog, which hears of every date chosen through its OnDateChanged.
template <class Dialog> class DateSelector : public CYMDSelector
{
public:
    explicit DateSelector(Dialog* owner) : owner_(owner) {}

    void SetTime(const Time& time)
    {
        int day = 0, month = 0, year = 0;
        year = time.GetDate(day, month, year);
        SetDate(day, month, year);
    }
    // Midnight of the date shown.
    Time& GetTime(Time& time) const { return time.SetDate(GetYear(), GetMonth(), GetDay()); }

protected:
    void OnDateSelected() override { owner_->OnDateChanged(this); }

private:
    Dialog* owner_; // not owned
};
