/*
 * Asks for a date as three numbers and accepts them only if they survive a round trip through
 * Time. The constructor's values fill the fields, and OK reads them back through DoDataExchange,
 * which checks each range first and then the date as a whole. The members take the typed numbers
 * before the checks are done, so after a rejected entry they may hold no real date; callers should
 * read them only when the dialog has ended with OK.
 */
#include "dialogs/DatePickDialog.h"

#include "core/Time.h"
#include "platform/mfc/DataExchange.h"
#include "platform/win/ControlStyles.h"
#include "platform/win/Input.h"
#include "platform/win/MessageBox.h"
#include "platform/win/Messages.h"
#include "platform/win/WinStyles.h"
#include "platform/win/Window.h"

namespace
{
constexpr DWORD tab = WS_VISIBLE | WS_TABSTOP;
constexpr DWORD label = WS_VISIBLE | SS_LEFT;
constexpr DWORD number = tab | WS_BORDER | ES_AUTOHSCROLL;
// The three labels come before the edits, but only the edits and buttons are tab stops, so Tab
// still runs day, month, year, OK, Cancel.
const DialogTemplate pickDate{WS_POPUP | WS_CAPTION | WS_SYSMENU,
                              "Select date",
                              0,
                              0,
                              150,
                              62,
                              "MS Sans Serif",
                              8,
                              {{-1, "STATIC", "Day", label, 7, 7, 30, 8},
                               {-1, "STATIC", "Month", label, 45, 7, 30, 8},
                               {-1, "STATIC", "Year", label, 83, 7, 30, 8},
                               {DatePickDialog::DayId, "EDIT", "", number | WS_GROUP, 7, 18, 30, 14},
                               {DatePickDialog::MonthId, "EDIT", "", number, 45, 18, 30, 14},
                               {DatePickDialog::YearId, "EDIT", "", number, 83, 18, 60, 14},
                               {IDOK, "BUTTON", "OK", tab | WS_GROUP | BS_DEFPUSHBUTTON, 39, 41, 50, 14},
                               {IDCANCEL, "BUTTON", "Cancel", tab, 93, 41, 50, 14}}};

// Time carries surplus days into the next month, so an impossible date comes back changed: 30
// February 2023 returns as 2 March and fails on the day and the month.
bool IsCalendarDate(int day, int month, int year)
{
    Time date;
    date.SetDate(year, month, day);
    return date.Day() == day && date.Month() == month && date.Year() == year;
}
} // namespace

DatePickDialog::DatePickDialog(int day, int month, int year, CWnd* parent)
    : CDialog(&pickDate, parent), day_(day), month_(month), year_(year)
{
}

BOOL DatePickDialog::OnInitDialog()
{
    // The base call fills the fields from the members. It has to come first, so that there is text
    // to select in the day field.
    CDialog::OnInitDialog();
    ::SetFocus(GetDlgItem(DayId));
    ::SendMessage(GetDlgItem(DayId), EM_SETSEL, 0, -1);
    // FALSE tells the dialog manager that the focus is already set; with TRUE it would choose the
    // control itself.
    return FALSE;
}

void DatePickDialog::DoDataExchange(CDataExchange* exchange)
{
    CDialog::DoDataExchange(exchange);
    DDX_Text(exchange, DayId, day_);
    // The check stands right behind its field's exchange, so that a failure returns the user to
    // that field.
    DDV_MinMaxInt(exchange, day_, 1, 31);
    DDX_Text(exchange, MonthId, month_);
    DDV_MinMaxInt(exchange, month_, 1, 12);
    DDX_Text(exchange, YearId, year_);
    DDV_MinMaxInt(exchange, year_, 1980, 2099);
    // The calendar test runs only on saving, as the first condition already ends a load.
    if (!exchange->m_bSaveAndValidate || IsCalendarDate(day_, month_, year_)) return;
    // Each of the three numbers is in range by now, and only their combination is wrong. The year
    // was prepared last, so the focus is directed to the day.
    exchange->PrepareEditCtrl(DayId);
    AfxMessageBox("The month has no such day.", MB_ICONEXCLAMATION);
    exchange->Fail();
}
