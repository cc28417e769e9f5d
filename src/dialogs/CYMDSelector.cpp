#include "dialogs/CYMDSelector.h"

#include "core/Time.h"
#include "dialogs/DateEntryDialog.h"
#include "platform/win/ControlStyles.h"
#include "platform/win/FrameDrawing.h"
#include "platform/win/Gdi.h"
#include "platform/win/GdiConstants.h"
#include "platform/win/OwnerDraw.h"
#include "platform/win/Rect.h"
#include "platform/win/SystemMetrics.h"

#include <string>

namespace
{
const char* const MonthNames[12] = {"January", "February", "March",     "April",   "May",      "June",
                                    "July",    "August",   "September", "October", "November", "December"};
constexpr LONG ArrowWidth = 20;
} // namespace

std::string FormatDate(int day, const char* monthName, int year)
{
    return std::string(monthName) + " " + std::to_string(day) + ", " + std::to_string(year);
}

BEGIN_MESSAGE_MAP(CYMDSelector, CButton)
ON_CONTROL_REFLECT(BN_CLICKED, OnClicked)
ON_MESSAGE(WM_YMD_DATESELECTED, OnDateSelectedMessage)
ON_MESSAGE(WM_YMD_CANCELLED, OnCancelled)
END_MESSAGE_MAP()

CYMDSelector::CYMDSelector()
{
    int day = 0, month = 0, year = 0;
    year_ = Time::Now().GetDate(day, month, year);
    month_ = month - 1;
    day_ = day - 1;
}

void CYMDSelector::SetDate(int day, int month, int year)
{
    day_ = day - 1;
    month_ = month - 1;
    year_ = year;
    set_ = 1;
    if (GetSafeHwnd()) UpdateText();
}

void CYMDSelector::ClearDate()
{
    set_ = 0;
    if (GetSafeHwnd()) UpdateText();
}

const char* CYMDSelector::GetMonthName() const
{
    return MonthNames[month_];
}

void CYMDSelector::UpdateText()
{
    SetWindowText(set_ ? FormatDate(day_ + 1, GetMonthName(), year_).c_str() : "");
}

void CYMDSelector::PreSubclassWindow()
{
    CButton::PreSubclassWindow();
    UpdateText();
}

void CYMDSelector::OnClicked()
{
    Time date;
    date.SetDate(GetYear(), GetMonth(), GetDay());
    if (RunDateEntryDialog(GetParent(), date))
        SendMessage(WM_YMD_DATESELECTED, static_cast<WPARAM>(date.Year()),
                    static_cast<LPARAM>(date.Month() * 100 + date.Day() - 1));
    else
        SendMessage(WM_YMD_CANCELLED, 0, 0);
}

LRESULT CYMDSelector::OnDateSelectedMessage(WPARAM wParam, LPARAM lParam)
{
    year_ = static_cast<int>(wParam);
    month_ = static_cast<int>(lParam / 100) - 1;
    day_ = static_cast<int>(lParam) - (month_ + 1) * 100;
    set_ = 1;
    UpdateText();
    EnableWindow(TRUE);
    OnDateSelected();
    return 0;
}

LRESULT CYMDSelector::OnCancelled(WPARAM, LPARAM)
{
    EnableWindow(TRUE);
    return 0;
}

void CYMDSelector::DrawItem(DRAWITEMSTRUCT* request)
{
    const DRAWITEMSTRUCT& item = *request;
    HDC dc = item.hDC;
    const bool disabled = (item.itemState & ODS_DISABLED) != 0;
    RECT arrow = item.rcItem;
    arrow.left = arrow.right - ArrowWidth;
    DrawFrameControl(dc, &arrow, DFC_SCROLL,
                     DFCS_SCROLLDOWN | ((item.itemState & ODS_SELECTED) ? DFCS_PUSHED : 0) |
                         (disabled ? DFCS_INACTIVE : 0));
    RECT text = item.rcItem;
    text.right -= arrow.right - arrow.left;
    HBRUSH window = CreateSolidBrush(GetSysColor(COLOR_WINDOW));
    FillRect(dc, &text, window);
    DeleteObject(window);
    const std::string caption = GetWindowText();
    const int oldMode = SetBkMode(dc, TRANSPARENT);
    const COLORREF oldColour = SetTextColor(dc, GetSysColor(disabled ? COLOR_GRAYTEXT : COLOR_BTNTEXT));
    DrawText(dc, caption.c_str(), -1, &text, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    SetTextColor(dc, oldColour);
    SetBkMode(dc, oldMode);
    if (item.itemState & ODS_FOCUS) {
        InflateRect(&text, -1, -1);
        DrawFocusRect(dc, &text);
    }
    InflateRect(&text, 1, 1);
    DrawEdge(dc, &text, EDGE_BUMP, BF_RECT);
}
