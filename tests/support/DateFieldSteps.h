#pragma once

#include "DialogScript.h"

#include "platform/win/ControlStyles.h"

#include "core/Time.h"
#include "dialogs/CYMDSelector.h"
#include "dialogs/DateEntryDialog.h"

#include <string>
#include <vector>

namespace date_steps
{
// What a date field shows for the day.
inline std::string Shown(const Time& day)
{
    CYMDSelector field;
    field.SetDate(day.Day(), day.Month(), day.Year());
    return FormatDate(day.Day(), field.GetMonthName(), day.Year());
}

// A person choosing the day in a date field of the dialog: a click on the field, then the day typed
// into the date entry that opens, and OK.
inline void Pick(std::vector<DialogScript::Step>& steps, const std::string& caption, int field,
                 const Time& day)
{
    steps.push_back({caption, [field](HWND dialog) { DialogScript::Click(dialog, field); }});
    steps.push_back(
        {"Date", [day](HWND entry) {
             SetWindowText(GetDlgItem(entry, DateEntryDialog::DayId), std::to_string(day.Day()).c_str());
             SetWindowText(GetDlgItem(entry, DateEntryDialog::MonthId), std::to_string(day.Month()).c_str());
             SetWindowText(GetDlgItem(entry, DateEntryDialog::YearId), std::to_string(day.Year()).c_str());
             DialogScript::Click(entry, IDOK);
         }});
}
} // namespace date_steps
