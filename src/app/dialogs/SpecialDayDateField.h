#pragma once

#include "core/Time.h"
#include "platform/mfc/CButton.h"

// The date field of the special-day page: a button that shows one date in the short date form; a
// click lets the user choose another one, and the page is told of the choice.
class SpecialDayDateField : public CButton
{
public:
    void SetDate(const Time& date);
    const Time& GetDate() const { return date_; }
    // Runs the date entry for a click; 1 when the user chose a date.
    int Choose();

private:
    Time date_;
};
