/*
 * Draws a date as a button with a drop-down arrow and lets a month calendar change it. A click
 * disables the field and opens the calendar, whose answer arrives later as a message; both
 * handlers enable the field again. The object holds the day and month counted from 0, while its
 * getters, SetDate and the messages count them from 1. Every change of date goes through
 * UpdateText into the window text, and DrawItem paints from that text. The month names and weekday
 * letters are shared by all fields, and each new field reads them again.
 */
#include "dialogs/CYMDSelector.h"

#include "core/time/Time.h"
#include "dialogs/CYMDPopUp.h"
#include "platform/win/base/Rect.h"
#include "platform/win/controls/ControlStyles.h"
#include "platform/win/controls/OwnerDraw.h"
#include "platform/win/gdi/FrameDrawing.h"
#include "platform/win/gdi/Gdi.h"
#include "platform/win/gdi/GdiConstants.h"
#include "platform/win/gdi/SystemMetrics.h"

#include <QLocale>
#include <QString>

#include <array>
#include <string>

namespace
{
// Shared by every field and calendar, refreshed from the locale whenever a field is made.
std::array<std::string, 12> monthNames = {"January",   "February", "March",    "April",
                                          "May",       "June",     "July",     "August",
                                          "September", "October",  "November", "December"};
std::array<std::string, 7> dayLetters = {"S", "M", "T", "W", "T", "F", "S"};
constexpr LONG ArrowWidth = 20;
constexpr int MonthNameLength = 14;

// A name the locale leaves empty does not overwrite the entry, so the English default or the name
// read before stays. Long month names are cut to MonthNameLength.
void ReadLocaleNames()
{
    const QLocale locale;
    for (int i = 0; i < 12; ++i) {
        const QString name = locale.monthName(i + 1, QLocale::LongFormat).left(MonthNameLength);
        if (!name.isEmpty()) monthNames[static_cast<size_t>(i)] = name.toStdString();
    }
    for (int i = 0; i < 7; ++i) {
        // Qt counts weekdays from 1 for Monday to 7 for Sunday. The array starts with Sunday, so
        // index 0 asks for 7, while 1 to 6 already mean Monday to Saturday.
        const QString name = locale.dayName(i == 0 ? 7 : i, QLocale::ShortFormat).left(1);
        if (!name.isEmpty()) dayLetters[static_cast<size_t>(i)] = name.toStdString();
    }
}

// '0' month first, '1' day first, '2' year first, as the locale's short date writes them; the C
// locale has no order of its own and reads as month first.
char DateOrder()
{
    const QLocale locale;
    if (locale.language() == QLocale::C) return '0';
    const QString format = locale.dateFormat(QLocale::ShortFormat);
    const qsizetype d = format.indexOf('d'), m = format.indexOf('M'), y = format.indexOf('y');
    // A format that lacks one of the three letters gives no usable order. With all three, "d/M/yy"
    // has them at 0, 2 and 4 and gives '1', while "yyyy-MM-dd" has the year at 0 and gives '2'.
    if (d < 0 || m < 0 || y < 0) return '0';
    if (y < d && y < m) return '2';
    return d < m ? '1' : '0';
}
} // namespace

const char* YMDMonthName(int monthIndex)
{
    // The index is not checked and must be 0 to 11. The pointer leads into the shared array, so it
    // should not be kept beyond the making of another field, which may rewrite the string.
    return monthNames[static_cast<size_t>(monthIndex)].c_str();
}

const char* YMDDayLetter(int weekday)
{
    return dayLetters[static_cast<size_t>(weekday)].c_str();
}

std::string FormatDate(int day, const char* monthName, int year)
{
    const std::string name(monthName), d = std::to_string(day), y = std::to_string(year);
    // The order is asked of the locale for each date, whereas the month name is whatever the
    // caller passes in.
    switch (DateOrder()) {
    case '1':
        return d + " " + name + ", " + y;
    case '2':
        return y + ", " + d + " " + name;
    default:
        return name + " " + d + ", " + y;
    }
}

// clang-format off
BEGIN_MESSAGE_MAP(CYMDSelector, CButton)
    ON_CONTROL_REFLECT(BN_CLICKED, OnClicked)
    ON_MESSAGE(WM_YMD_DATESELECTED, OnDateSelectedMessage)
    ON_MESSAGE(WM_YMD_CANCELLED, OnCancelled)
END_MESSAGE_MAP()
// clang-format on

CYMDSelector::CYMDSelector()
{
    ReadLocaleNames();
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
    // Before the window exists the date is only stored; PreSubclassWindow shows it later.
    if (GetSafeHwnd()) UpdateText();
}

void CYMDSelector::ClearDate()
{
    // Only the flag is dropped. Day, month and year stay, so the calendar next opens on the last
    // date held.
    set_ = 0;
    if (!GetSafeHwnd()) return;
    UpdateText();
    EnableWindow(TRUE);
}

const char* CYMDSelector::GetMonthName() const
{
    return YMDMonthName(month_);
}

void CYMDSelector::UpdateText()
{
    SetWindowText(set_ ? FormatDate(day_ + 1, GetMonthName(), year_).c_str() : "");
}

void CYMDSelector::PreSubclassWindow()
{
    // The first moment at which there is a window to carry the text of a date set earlier.
    CButton::PreSubclassWindow();
    UpdateText();
}

void CYMDSelector::OnClicked()
{
    RECT r;
    GetWindowRect(&r);
    EnableWindow(FALSE); // until the calendar answers
    // A calendar that cannot be made would never answer: the field must not stay disabled.
    if (!OpenPopUp(static_cast<int>(r.left), static_cast<int>(r.bottom))) EnableWindow(TRUE);
}

CYMDPopUp* CYMDSelector::OpenPopUp(int x, int y)
{
    return CYMDPopUp::Open(x, y, this, GetYear(), GetMonth(), GetDay());
}

LRESULT CYMDSelector::OnDateSelectedMessage(WPARAM wParam, LPARAM lParam)
{
    year_ = static_cast<int>(wParam);
    // 5 March arrives as 3 * 100 + 4 = 304: 304 / 100 - 1 gives month index 2, and 304 - 300 gives
    // day index 4. The day line relies on month_ being set first.
    month_ = static_cast<int>(lParam / 100) - 1;
    day_ = static_cast<int>(lParam) - (month_ + 1) * 100;
    set_ = 1;
    UpdateText();
    EnableWindow(TRUE);
    // The calendar had the keys until the choice: they come back to the field, so that Tab goes on
    // from here through the dialog.
    SetFocus();
    // Called last, so that an override finds the new date in place and the field enabled.
    OnDateSelected();
    return 0;
}

LRESULT CYMDSelector::OnCancelled(WPARAM, LPARAM)
{
    // This has to come before SetFocus, since a disabled window cannot take the focus.
    EnableWindow(TRUE);
    // Escape gives the keys back to the field; a click elsewhere leaves them where it put them.
    if (HoldsFocus(::GetFocus())) SetFocus();
    return 0;
}

bool CYMDSelector::HoldsFocus(HWND focus) const
{
    // GetParent gives the owner of a popup window as well as the parent of a child, so the walk
    // can climb from a popup to the field that owns it. With no focus window the loop does not run
    // and the answer is false.
    for (HWND window = focus; window; window = ::GetParent(window))
        if (window == m_hWnd) return true;
    return false;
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
    // The text gets what the arrow leaves: an item from 0 to 120 has its arrow from 100 to 120 and
    // its text from 0 to 100.
    text.right -= arrow.right - arrow.left;
    HBRUSH window = CreateSolidBrush(GetSysColor(COLOR_WINDOW));
    FillRect(dc, &text, window);
    DeleteObject(window);
    const std::string caption = GetWindowText();
    // The device context belongs to the sender of the draw request, so its mode and colour are put
    // back after the text is drawn.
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
