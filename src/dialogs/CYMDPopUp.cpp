/*
 * Shows one month in a popup window and reports a chosen day or a cancel to its owner by message.
 * The state is year_, month_ and day_, the last two counted from zero; mouse, keys and arrow
 * buttons change it and invalidate, and OnPaint draws from it. OnPaint also stores the day
 * rectangles used by DayAt and InvalidateDay, so clicks are tested against the last painting.
 * Enter, Escape, a click on a day and the loss of focus end in Close, which destroys the window
 * and with it the object.
 */
#include "dialogs/CYMDPopUp.h"

#include "core/time/Time.h"
#include "dialogs/CYMDSelector.h"
#include "platform/mfc/AfxRegisterClass.h"
#include "platform/mfc/CFont.h"
#include "platform/win/base/KeyState.h"
#include "platform/win/base/Rect.h"
#include "platform/win/controls/ControlStyles.h"
#include "platform/win/gdi/Gdi.h"
#include "platform/win/gdi/GdiConstants.h"
#include "platform/win/gdi/Paint.h"
#include "platform/win/gdi/SystemMetrics.h"
#include "platform/win/messages/Input.h"
#include "platform/win/messages/Messages.h"
#include "platform/win/windows/WinStyles.h"
#include "platform/win/windows/Window.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace
{
constexpr const char* className = "OribastMonthCalendar";
constexpr UINT saveBitsStyle = 0x0800; // CS_SAVEBITS
constexpr int daysInMonth[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// Century years are leap years only when 400 divides them: 2000 is one, 1900 is not.
bool IsLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// The pixel left free at each edge keeps the fills of the first day row off the line drawn under
// the weekdays.
RECT Shrunk(RECT r)
{
    InflateRect(&r, -1, -1);
    return r;
}

void DrawCentred(HDC dc, const std::string& text, RECT r)
{
    DrawText(dc, text.c_str(), -1, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}
} // namespace

// clang-format off
BEGIN_MESSAGE_MAP(CYMDPopUp, CWnd)
    ON_MESSAGE(WM_PAINT, OnPaint)
    ON_MESSAGE(WM_LBUTTONDOWN, OnLButtonDown)
    ON_MESSAGE(WM_LBUTTONUP, OnLButtonUp)
    ON_MESSAGE(WM_KEYDOWN, OnKeyDown)
    ON_MESSAGE(WM_KILLFOCUS, OnKillFocus)
    ON_MESSAGE(WM_COMMAND, OnCommandMessage)
    ON_MESSAGE(WM_GETDLGCODE, OnGetDlgCode)
END_MESSAGE_MAP()
// clang-format on

int CYMDPopUp::DaysInMonth(int monthIndex, int year)
{
    // The index runs from 0 to 11 and is not checked; 1 is February.
    return daysInMonth[monthIndex] + (monthIndex == 1 && IsLeapYear(year) ? 1 : 0);
}

// The month counts from 1 here. January and February are reckoned to the year before, so that the
// leap day comes at the end of the reckoned year. For 1 January 2000, y is 1999 and m is 14:
// 730134 + 428 + 1 + 1720995 = 2451558, and the correction below takes off 13, which gives
// 2451545.
long CYMDPopUp::JulianDayNumber(int month, int day, int year)
{
    int y = year, m = month + 1;
    if (month <= 2) {
        y = year - 1;
        m = month + 13;
    }
    long j = static_cast<long>(std::floor(365.25 * y)) + static_cast<long>(std::floor(30.6001 * m)) + day +
             1720995;
    // Only dates from this bound on get the Gregorian century correction. With y = 1999, a is 19
    // and j changes by 2 - 19 + 4 = -13.
    if (day + 31 * (month + 12 * year) >= 588829) {
        const int a = y / 100;
        j += 2 - a + a / 4;
    }
    return j;
}

// The result is 0 for Sunday, since a Julian day number divisible by 7 is a Monday. 1 January 2000
// gives (2451545 + 1) % 7 = 6, a Saturday.
int CYMDPopUp::FirstWeekday(int monthIndex, int year)
{
    return static_cast<int>((JulianDayNumber(monthIndex + 1, 1, year) + 1) % 7);
}

// The caller must not delete the popup, and the pointer is dead once the calendar has closed.
CYMDPopUp* CYMDPopUp::Open(int x, int y, CYMDSelector* owner, int year, int month, int day)
{
    auto* popup = new CYMDPopUp(owner, year, month, day); // deletes itself with its window
    if (!popup->Create(x, y)) return nullptr;             // PostNcDestroy has deleted it
    return popup;
}

CYMDPopUp::CYMDPopUp(CYMDSelector* owner, int year, int month, int day)
    : background_(CreateSolidBrush(GetSysColor(COLOR_INFOBK))), owner_(owner)
{
    int todayDay = 0, todayMonth = 0, todayYear = 0;
    todayYear = Time::Now().GetDate(todayDay, todayMonth, todayYear);
    // A part given as -1 is taken from today, each part on its own. The arguments count from 1 and
    // the members from 0, so 15 March is kept as month 2 and day 14.
    year_ = year == -1 ? todayYear : year;
    month_ = (month == -1 ? todayMonth : month) - 1;
    day_ = (day == -1 ? todayDay : day) - 1;
}

CYMDPopUp::~CYMDPopUp()
{
    DeleteObject(background_);
}

BOOL CYMDPopUp::Create(int x, int y)
{
    WNDCLASS windowClass{};
    windowClass.style = saveBitsStyle | CS_CLASSDC | CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = &::DefWindowProc;
    windowClass.hInstance = GetModuleHandle(nullptr);
    windowClass.hbrBackground = GetSysColorBrush(COLOR_INFOBK); // the class outlives every popup
    windowClass.lpszClassName = className;
    AfxRegisterClass(&windowClass);
    if (!CreateEx(0, className, "", WS_POPUP | WS_VISIBLE | WS_BORDER, x, y, 180, 180,
                  owner_ ? owner_->GetSafeHwnd() : nullptr, nullptr))
        return FALSE;
    // The buttons start without a size; OnPaint moves them into place once it has measured the
    // cells.
    const RECT none{0, 0, 0, 0};
    previous_.Create("<", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, none, this, PreviousId);
    next_.Create(">", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, none, this, NextId);
    SetFocus(); // it takes the keys while open
    UpdateWindow();
    return TRUE;
}

LRESULT CYMDPopUp::OnPaint(WPARAM, LPARAM)
{
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(m_hWnd, &paint);
    RECT client;
    GetClientRect(&client);
    const int width = static_cast<int>(client.right - client.left);
    const int height = static_cast<int>(client.bottom - client.top);
    cellHeight_ = static_cast<short>((height - 2 * margin_) / rows_);
    cellWidth_ = static_cast<short>((width - 2 * margin_) / columns_);
    const int h = cellHeight_, w = cellWidth_;
    // The pixels lost by rounding the cell size down are shared between both sides, which centres
    // the grid.
    const int x0 = (width - columns_ * w) / 2;
    const int y0 = (height - rows_ * h) / 2;
    const auto cell = [&](int row, int column) {
        return RECT{x0 + column * w, y0 + row * h, x0 + (column + 1) * w, y0 + (row + 1) * h};
    };

    previousRect_ = RECT{x0, y0, x0 + w, y0 + h};
    nextRect_ = RECT{client.right - x0 - w, y0, client.right - x0, y0 + h};
    captionRect_ = RECT{previousRect_.right + 5, y0, nextRect_.left - 5, y0 + h};
    CFont captionFont;
    captionFont.CreatePointFont(120, "Times New Roman");
    HGDIOBJ oldFont = SelectObject(dc, captionFont);
    SetBkColor(dc, GetSysColor(COLOR_INFOBK));
    SetTextColor(dc, GetSysColor(COLOR_INFOTEXT));
    DrawCentred(dc, std::string(YMDMonthName(month_)) + " " + std::to_string(year_), captionRect_);
    // The old font goes back before captionFont is destroyed, as a font must not be deleted while
    // it is selected.
    SelectObject(dc, oldFont);
    previous_.MoveWindow(previousRect_, TRUE);
    next_.MoveWindow(nextRect_, TRUE);

    CFont font;
    font.CreatePointFont(80, "MS Sans Serif");
    oldFont = SelectObject(dc, font);
    const RECT weekdays = cell(1, 0);
    MoveToEx(dc, static_cast<int>(previousRect_.left), static_cast<int>(weekdays.bottom), nullptr);
    LineTo(dc, static_cast<int>(nextRect_.right), static_cast<int>(weekdays.bottom));
    for (int c = 0; c < 7; ++c) {
        const RECT area = Shrunk(cell(1, c));
        FillRect(dc, &area, background_);
        SetTextColor(dc, GetSysColor(COLOR_INFOTEXT));
        DrawCentred(dc, YMDDayLetter(c), cell(1, c));
    }

    const int first = FirstWeekday(month_, year_);
    const int count = DaysInMonth(month_, year_);
    int d = 0;
    // first is the number of blank cells before day 1. With 6, column 5 is the last blank and day
    // 1 lands in column 6; with 0 the very first cell is day 1.
    bool started = first == 0;
    for (int row = 2; row < rows_; ++row) {
        for (int c = 0; c < 7; ++c) {
            const RECT full = cell(row, c);
            const RECT area = Shrunk(full);
            if (!started) {
                if (c + 1 == first) started = true;
                FillRect(dc, &area, background_);
                continue;
            }
            // After the last day d stays at count, so the remaining cells get the plain background
            // as long as day_ is a day of this month.
            if (d == day_) {
                FillRect(dc, &area, GetSysColorBrush(COLOR_HIGHLIGHT));
                SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
                SetBkColor(dc, GetSysColor(COLOR_HIGHLIGHT));
            } else {
                FillRect(dc, &area, background_);
                SetTextColor(dc, GetSysColor(COLOR_INFOTEXT));
                SetBkColor(dc, GetSysColor(COLOR_INFOBK));
            }
            if (d < count) {
                char text[16];
                std::snprintf(text, sizeof text, "%2d", d + 1);
                DrawCentred(dc, text, full);
                dayRects_[d] = full;
                ++d;
            }
        }
    }
    SelectObject(dc, oldFont);
    EndPaint(m_hWnd, &paint);
    return 0;
}

int CYMDPopUp::DayAt(LPARAM lParam) const
{
    const POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    // Only this month's days are tested, because a longer month painted earlier may have left its
    // rectangles at the end of the array.
    const int count = DaysInMonth(month_, year_);
    for (int i = 0; i < count; ++i)
        if (PtInRect(&dayRects_[i], point)) return i;
    return -1;
}

void CYMDPopUp::InvalidateDay(int index)
{
    // OnPaint draws the whole calendar again, but BeginPaint clips it to the invalid cells, so
    // only these change on the screen.
    if (index >= 0 && index < 31) InvalidateRect(&dayRects_[index], TRUE);
}

LRESULT CYMDPopUp::OnLButtonDown(WPARAM, LPARAM lParam)
{
    const LRESULT result = Default();
    const int day = DayAt(lParam);
    if (day >= 0) {
        const int old = day_;
        day_ = day;
        InvalidateDay(old);
        InvalidateDay(day_);
    }
    return result;
}

LRESULT CYMDPopUp::OnLButtonUp(WPARAM, LPARAM lParam)
{
    const LRESULT result = Default();
    // Close deletes this object, so only the local result may be used after it.
    if (DayAt(lParam) >= 0) Close(true); // the day the press selected, wherever among the days
    return result;
}

LRESULT CYMDPopUp::OnCommandMessage(WPARAM wParam, LPARAM lParam)
{
    switch (LOWORD(static_cast<ULONG_PTR>(wParam))) {
    case PreviousId:
        PreviousMonth();
        // Another month puts the days into other cells, so the whole window has to be painted.
        Invalidate();
        return 0;
    case NextId:
        NextMonth();
        Invalidate();
        return 0;
    default:
        return DefWindowProc(WM_COMMAND, wParam, lParam);
    }
}

void CYMDPopUp::KeepDayIn()
{
    // From 31 January to February day_ is 30, beyond the 28 or 29 days, and the selection falls
    // back to the first of the month.
    if (day_ >= DaysInMonth(month_, year_)) day_ = 0;
}

void CYMDPopUp::PreviousMonth()
{
    if (--month_ < 0) {
        month_ = 11;
        --year_;
    }
    KeepDayIn();
}

void CYMDPopUp::NextMonth()
{
    if (++month_ > 11) {
        month_ = 0;
        ++year_;
    }
    KeepDayIn();
}

// The steps are a day or a week, so crossing one month border is enough. A week up from 3 March
// 2023 gives 2 - 7 = -5, plus the 28 days of February 23, which is the 24th. A week down from 29
// January gives 28 + 7 = 35, less 31 is 4, which is 5 February.
void CYMDPopUp::MoveDay(int step)
{
    const int old = day_;
    const int oldMonth = month_;
    const int length = DaysInMonth(month_, year_);
    day_ += step;
    if (day_ < 0) {
        if (--month_ < 0) {
            month_ = 11;
            --year_;
        }
        day_ = step == -1 ? DaysInMonth(month_, year_) - 1 : day_ + DaysInMonth(month_, year_);
    } else if (day_ >= length) {
        if (++month_ > 11) {
            month_ = 0;
            ++year_;
        }
        day_ = step == 1 ? 0 : day_ - length;
    }
    if (month_ != oldMonth) {
        Invalidate();
    } else {
        InvalidateDay(old);
        InvalidateDay(day_);
    }
}

LRESULT CYMDPopUp::OnGetDlgCode(WPARAM, LPARAM)
{
    return DLGC_WANTALLKEYS; // Enter and the arrows are the calendar's, not the dialog's under it
}

LRESULT CYMDPopUp::OnKeyDown(WPARAM wParam, LPARAM)
{
    // The default handling comes first, because Close below may delete the object.
    const LRESULT result = Default();
    switch (static_cast<int>(wParam)) {
    case VK_RETURN:
        Close(true);
        break;
    case VK_ESCAPE:
        Close(false);
        break;
    case VK_PRIOR:
        PreviousMonth();
        Invalidate();
        break;
    case VK_NEXT:
        NextMonth();
        Invalidate();
        break;
    case VK_LEFT:
        MoveDay(-1);
        break;
    case VK_RIGHT:
        MoveDay(1);
        break;
    case VK_UP:
        MoveDay(-7);
        break;
    case VK_DOWN:
        MoveDay(7);
        break;
    default:
        break;
    }
    return result;
}

LRESULT CYMDPopUp::OnKillFocus(WPARAM wParam, LPARAM)
{
    const auto gaining = reinterpret_cast<HWND>(wParam);
    // The arrow buttons belong to the calendar, so focus moving to them does not close it. They
    // post their own loss of focus here, so leaving the calendar from a button cancels it as well.
    if (gaining == m_hWnd || gaining == previous_.GetSafeHwnd() || gaining == next_.GetSafeHwnd()) return 0;
    Close(false);
    return 0;
}

void CYMDPopUp::Close(bool chosen)
{
    // Destroying the window takes its focus away and leads through OnKillFocus back to here.
    // Without the flag a chosen date would be followed by a cancel and a second destruction.
    if (closing_) return;
    closing_ = true;
    const HWND owner = owner_ ? owner_->GetSafeHwnd() : nullptr;
    if (owner) {
        // The choice is posted and waits in the owner's queue, while the cancel is sent and
        // handled before the window goes. Without an owner nothing is reported.
        if (chosen)
            ::PostMessage(owner, WM_YMD_DATESELECTED, static_cast<WPARAM>(year_),
                          static_cast<LPARAM>((month_ + 1) * 100 + day_));
        else
            ::SendMessage(owner, WM_YMD_CANCELLED, 0, 0);
    }
    DestroyWindow(); // the object goes with its window
}
