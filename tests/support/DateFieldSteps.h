#pragma once

#include "DatePopupKeys.h"
#include "DialogScript.h"

#include "platform/win/controls/ControlStyles.h"
#include "platform/win/gdi/Gdi.h"
#include "platform/win/gdi/GdiConstants.h"
#include "platform/win/gdi/SystemMetrics.h"
#include "platform/win/windows/Window.h"

#include "core/time/Time.h"
#include "dialogs/CYMDSelector.h"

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

// A person choosing the day in a date field of the dialog: a click on the field, then the keys to the
// day in the month calendar that opens, and Enter.
inline void Pick(std::vector<DialogScript::Step>& steps, const std::string& caption, int field,
                 const Time& day)
{
    steps.push_back({caption, [field](HWND dialog) { DialogScript::Click(dialog, field); }});
    steps.push_back({caption, [day](HWND) {
                         if (const CYMDPopUp* popup = date_popup::Shown())
                             date_popup::Choose(*popup, day);
                         else
                             ADD_FAILURE() << "no month calendar opened";
                     }});
}

// Whether the control is drawn as a date field: owner-drawn, the part beside its arrow filled with
// the window colour, as the date selector paints it.
inline bool DrawnAsDateField(HWND field)
{
    if ((static_cast<DWORD>(GetWindowLongPtr(field, GWL_STYLE)) & BS_TYPEMASK) != BS_OWNERDRAW) return false;
    UpdateWindow(field);
    RECT client{};
    GetClientRect(field, &client);
    HDC dc = GetDC(field);
    const COLORREF beside = GetPixel(dc, 2, static_cast<int>(client.bottom / 2));
    ReleaseDC(field, dc);
    return beside == GetSysColor(COLOR_WINDOW);
}
} // namespace date_steps
