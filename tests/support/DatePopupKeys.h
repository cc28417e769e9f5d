#pragma once

#include "core/time/Time.h"
#include "dialogs/CYMDPopUp.h"
#include "platform/win/base/KeyState.h"
#include "platform/win/messages/SimulatedInput.h"
#include "platform/win/windows/Window.h"
#include "platform/win/windows/WindowTable.h"

#include <vector>

namespace date_popup
{
// The month calendar that is open, or none.
inline CYMDPopUp* Shown()
{
    for (HWND window : WindowTable::Instance().All()) {
        if (!IsWindowVisible(window)) continue;
        if (auto* popup = dynamic_cast<CYMDPopUp*>(CWnd::FromHandlePermanent(window))) return popup;
    }
    return nullptr;
}

// The keys a person presses in the calendar to go from its selected day to the day: back to the 1st,
// month by month to the day's month, forward to the day.
inline std::vector<int> KeysTo(const CYMDPopUp& popup, const Time& day)
{
    std::vector<int> keys(static_cast<size_t>(popup.GetDayIndex()), VK_LEFT);
    const int months = (day.Year() * 12 + day.Month() - 1) - (popup.GetYear() * 12 + popup.GetMonthIndex());
    keys.insert(keys.end(), static_cast<size_t>(months < 0 ? -months : months),
                months < 0 ? VK_PRIOR : VK_NEXT);
    keys.insert(keys.end(), static_cast<size_t>(day.Day() - 1), VK_RIGHT);
    return keys;
}

// Queues the keys to the day and Enter in the calendar.
inline void Choose(const CYMDPopUp& popup, const Time& day)
{
    const HWND window = popup.GetSafeHwnd();
    for (int key : KeysTo(popup, day)) {
        SimulateKey(window, key, true);
        SimulateKey(window, key, false);
    }
    SimulateKey(window, VK_RETURN, true);
    SimulateKey(window, VK_RETURN, false);
}
} // namespace date_popup
