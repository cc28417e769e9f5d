/*
 * Edits a date as three numbers and gives it back only when they form a real day. The constructor
 * splits the date into integers, DoDataExchange shows them and reads them back, and
 * RunDateEntryDialog passes the result to its caller. The integers may hold a rejected entry, but
 * date_ is written only after all checks have passed.
 */
#include "dialogs/DateEntryDialog.h"

#include "platform/mfc/DataExchange.h"
#include "platform/win/ControlStyles.h"
#include "platform/win/Dialog.h"
#include "platform/win/MessageBox.h"
#include "platform/win/WinStyles.h"

namespace
{
constexpr DWORD Tab = WS_VISIBLE | WS_TABSTOP;
constexpr DWORD Label = WS_VISIBLE | SS_LEFT;
constexpr DWORD Number = Tab | WS_BORDER | ES_AUTOHSCROLL;
constexpr DWORD Push = Tab | BS_PUSHBUTTON;

// Positions and sizes are in dialog units, which scale with the font. The order of the entries is
// also the tab order, and the labels share the id -1.
const DialogTemplate dateEntry{WS_POPUP | WS_CAPTION | WS_SYSMENU,
                               "Date",
                               0,
                               0,
                               150,
                               62,
                               "MS Sans Serif",
                               8,
                               {{-1, "STATIC", "Day", Label, 7, 7, 30, 8},
                                {DateEntryDialog::DayId, "EDIT", "", Number | WS_GROUP, 7, 17, 30, 12},
                                {-1, "STATIC", "Month", Label, 43, 7, 30, 8},
                                {DateEntryDialog::MonthId, "EDIT", "", Number, 43, 17, 30, 12},
                                {-1, "STATIC", "Year", Label, 79, 7, 40, 8},
                                {DateEntryDialog::YearId, "EDIT", "", Number, 79, 17, 40, 12},
                                {IDOK, "BUTTON", "OK", Tab | WS_GROUP | BS_DEFPUSHBUTTON, 39, 40, 50, 14},
                                {IDCANCEL, "BUTTON", "Cancel", Push, 93, 40, 50, 14}}};
} // namespace

DateEntryDialog::DateEntryDialog(const Time& date, CWnd* parent)
    : CDialog(&dateEntry, parent), day_(date.Day()), month_(date.Month()), year_(date.Year()), date_(date)
{
}

void DateEntryDialog::DoDataExchange(CDataExchange* exchange)
{
    CDialog::DoDataExchange(exchange);
    // Each range check directly follows the exchange of its own field, because a failure goes to
    // the control prepared last.
    DDX_Text(exchange, DayId, day_);
    DDV_MinMaxInt(exchange, day_, 1, 31);
    DDX_Text(exchange, MonthId, month_);
    DDV_MinMaxInt(exchange, month_, 1, 12);
    DDX_Text(exchange, YearId, year_);
    DDV_MinMaxInt(exchange, year_, 1990, 2100);
    if (!exchange->m_bSaveAndValidate) return;
    Time date;
    // SetDate takes the year first. Reading the day and month back shows whether the date was
    // carried over: 31 April becomes 1 May, and both differ from what was typed.
    date.SetDate(year_, month_, day_);
    // 31 February would roll over into March.
    if (date.Day() != day_ || date.Month() != month_) {
        // The year was exchanged last, so the day field has to be named again to receive the
        // focus.
        exchange->PrepareEditCtrl(DayId);
        AfxMessageBox("This day does not exist in that month.", MB_ICONEXCLAMATION);
        exchange->Fail();
    }
    // Not reached after a failure, since MFC's Fail leaves by throwing an exception.
    date_ = date;
}

int RunDateEntryDialog(CWnd* parent, Time& date)
{
    DateEntryDialog dialog(date, parent);
    // On Cancel the caller's date is left as it was.
    if (dialog.DoModal() != IDOK) return 0;
    date = dialog.GetDate();
    return 1;
}
