#pragma once

#include "dialogs/CYMDButton.h"
#include "platform/mfc/CWnd.h"

class CYMDSelector;

// The month calendar under a date field: the shown month with "<" and ">" to turn it, the weekday
// letters and the days, one of them selected. A choice (mouse release on a day, Enter) is posted to
// the field as WM_YMD_DATESELECTED; Escape or the focus going elsewhere sends WM_YMD_CANCELLED. The
// object lives on the heap and goes with its window.
class CYMDPopUp : public CWnd
{
public:
    static constexpr int PreviousId = 101;
    static constexpr int NextId = 103;

    // At the screen point; year, month (1 to 12) and day (1 to 31) given as -1 are today's. None when
    // its window cannot be made.
    static CYMDPopUp* Open(int x, int y, CYMDSelector* owner, int year, int month, int day);

    int GetYear() const { return year_; }
    int GetMonthIndex() const { return month_; }
    int GetDayIndex() const { return day_; }
    // The cell day index was last painted in.
    const RECT& DayRect(int index) const { return dayRects_[index]; }

    static int DaysInMonth(int monthIndex, int year);
    // 0 Sunday .. 6 Saturday, of the first day of the month.
    static int FirstWeekday(int monthIndex, int year);
    static long JulianDayNumber(int month, int day, int year);

protected:
    LRESULT OnPaint(WPARAM, LPARAM);
    LRESULT OnLButtonDown(WPARAM, LPARAM);
    LRESULT OnLButtonUp(WPARAM, LPARAM);
    LRESULT OnKeyDown(WPARAM, LPARAM);
    LRESULT OnKillFocus(WPARAM, LPARAM);
    LRESULT OnCommandMessage(WPARAM, LPARAM);
    LRESULT OnGetDlgCode(WPARAM, LPARAM);
    void PostNcDestroy() override { delete this; }
    DECLARE_MESSAGE_MAP()

private:
    CYMDPopUp(CYMDSelector* owner, int year, int month, int day);
    ~CYMDPopUp() override;
    BOOL Create(int x, int y);
    void PreviousMonth();
    void NextMonth();
    void KeepDayIn();
    void MoveDay(int step);
    void InvalidateDay(int index);
    int DayAt(LPARAM point) const;
    void Close(bool chosen);

    int year_;
    int month_;
    int day_;
    HBRUSH background_;
    CYMDSelector* owner_; // not owned
    RECT dayRects_[31]{};
    RECT previousRect_{0, 0, 0, 0};
    RECT nextRect_{0, 0, 0, 0};
    CYMDButton previous_;
    CYMDButton next_;
    RECT captionRect_{0, 0, 0, 0};
    short cellHeight_ = 0;
    short cellWidth_ = 0;
    int rows_ = 8;
    int columns_ = 7;
    int margin_ = 4;
    bool closing_ = false;
};
