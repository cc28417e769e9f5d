#pragma once

#include "platform/mfc/CButton.h"

// A push button that shows one date in the user's short date form; a click lets the user pick
// another date, and a picked date that differs is announced through OnDateChanged.
class CYMDSelector : public CButton
{
public:
    CYMDSelector();

    void SetDate(int day, int month, int year);
    int GetYear() const { return year_; }
    int GetMonth() const { return month_; }
    int GetDay() const { return day_; }

protected:
    virtual void OnDateChanged() {}
    void PreSubclassWindow() override;
    void OnClicked();
    DECLARE_MESSAGE_MAP()

private:
    void ShowDate() const;

    int day_;
    int month_;
    int year_;
};
