#pragma once

#include "platform/mfc/CDialog.h"

// "Select date": the day, month and year of one date as three numbers. OK takes them only when
// they make a date of the calendar (1980 to 2099); otherwise the dialog says why and stays open.
class DatePickDialog : public CDialog
{
public:
    static constexpr int DayId = 1001;
    static constexpr int MonthId = 1002;
    static constexpr int YearId = 1003;

    DatePickDialog(int day, int month, int year, CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    int Day() const { return day_; }
    int Month() const { return month_; }
    int Year() const { return year_; }

protected:
    void DoDataExchange(CDataExchange* exchange) override;

private:
    int day_;
    int month_;
    int year_;
};
