/*
 * Keeps a date and shows it as the button's caption once the window exists; Choose edits a copy,
 * so cancelling leaves the date unchanged.
 */
#include "app/dialogs/SpecialDayDateField.h"

#include "dialogs/DateEntryDialog.h"
#include "core/DateTexts.h"

void SpecialDayDateField::SetDate(const Time& date)
{
    date_ = Time().SetToDateOf(date);
    char text[40];
    if (GetSafeHwnd()) SetWindowText(FormatShortDate(date_, text, sizeof text));
}

int SpecialDayDateField::Choose()
{
    Time chosen = date_;
    if (!RunDateEntryDialog(GetParent(), chosen)) return 0;
    SetDate(chosen);
    return 1;
}
