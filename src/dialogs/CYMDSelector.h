#pragma once

#include "platform/mfc/CButton.h"
#include "platform/win/messages/WinMessages.h"

// Sent to a date field when a date was chosen for it: wParam the year, lParam (month) * 100 + day - 1.
inline constexpr UINT WM_YMD_DATESELECTED = WM_USER + 50;
// Sent when the choice closes without a date.
inline constexpr UINT WM_YMD_CANCELLED = WM_USER + 51;

class CYMDPopUp;

// The date field of the dialogs: an owner-drawn button that shows one date as text with a drop-down
// arrow at its right end. It starts at today's date; a click (or Space or Enter while it has the
// focus) opens the month calendar below it on the shown date, and the field stays disabled until the
// calendar answers with one of the two messages above.
class CYMDSelector : public CButton
{
public:
    CYMDSelector();

    // Day 1 to 31, month 1 to 12; shows the date without telling anyone.
    void SetDate(int day, int month, int year);
    int GetYear() const { return year_; }
    int GetMonth() const { return month_ + 1; }
    int GetDay() const { return day_ + 1; }
    int IsSet() const { return set_; }
    // Shows no date until one is set or chosen.
    void ClearDate();
    const char* GetMonthName() const;

    void PreSubclassWindow() override;
    void DrawItem(DRAWITEMSTRUCT* item) override;

protected:
    // A date chosen for the field; nothing here.
    virtual void OnDateSelected() {}
    void OnClicked();
    // The calendar at the screen point; none when its window cannot be made.
    virtual CYMDPopUp* OpenPopUp(int x, int y);
    LRESULT OnDateSelectedMessage(WPARAM wParam, LPARAM lParam);
    LRESULT OnCancelled(WPARAM, LPARAM);
    DECLARE_MESSAGE_MAP()

private:
    void UpdateText();
    // Whether the window is the field or lies in it or in its calendar.
    bool HoldsFocus(HWND focus) const;

    int month_ = 0;
    int year_ = 0;
    int day_ = 0;
    int set_ = 1;
};

// The day, the month name and the year in the user's order: "March 5, 2006", "5 March, 2006" or
// "2006, 5 March".
std::string FormatDate(int day, const char* monthName, int year);
// The user's name of the month (index 0 to 11), at most 14 characters, as last read by a field.
const char* YMDMonthName(int monthIndex);
// The first letter of the user's short weekday name, Sunday first (0 to 6).
const char* YMDDayLetter(int weekday);
