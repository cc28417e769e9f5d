#pragma once

#include "core/Time.h"
#include "platform/mfc/CDialog.h"

// The small dialog behind a date field: day, month and year as numbers. OK takes them only as a date
// of the calendar from 1990 to 2100; otherwise it says why and stays open.
class DateEntryDialog : public CDialog
{
public:
    static constexpr int DayId = 1001;
    static constexpr int MonthId = 1002;
    static constexpr int YearId = 1003;

    DateEntryDialog(const Time& date, CWnd* parent);
    const Time& GetDate() const { return date_; }

protected:
    void DoDataExchange(CDataExchange* exchange) override;

private:
    int day_;
    int month_;
    int year_;
    Time date_;
};

// Lets the user choose a date, starting from the given one; 1 with the date chosen on OK.
int RunDateEntryDialog(CWnd* parent, Time& date);
