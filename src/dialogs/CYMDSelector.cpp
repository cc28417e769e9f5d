#include "dialogs/CYMDSelector.h"

#include "core/DateTexts.h"
#include "core/Time.h"
#include "dialogs/DatePickDialog.h"
#include "platform/win/ControlStyles.h"

BEGIN_MESSAGE_MAP(CYMDSelector, CButton)
ON_CONTROL_REFLECT(BN_CLICKED, OnClicked)
END_MESSAGE_MAP()

CYMDSelector::CYMDSelector()
{
    Time today;
    today.SetToDateOf(Time::Now());
    today.GetDate(day_, month_, year_);
}

void CYMDSelector::SetDate(int day, int month, int year)
{
    day_ = day;
    month_ = month;
    year_ = year;
    ShowDate();
}

void CYMDSelector::PreSubclassWindow()
{
    CButton::PreSubclassWindow();
    ShowDate();
}

void CYMDSelector::OnClicked()
{
    DatePickDialog pick(day_, month_, year_, GetParent());
    if (pick.DoModal() != IDOK) return;
    if (pick.Day() == day_ && pick.Month() == month_ && pick.Year() == year_) return;
    SetDate(pick.Day(), pick.Month(), pick.Year());
    OnDateChanged();
}

void CYMDSelector::ShowDate() const
{
    if (!m_hWnd) return;
    Time date;
    date.SetDate(year_, month_, day_);
    char text[64];
    SetWindowText(FormatShortDate(date, text, sizeof text));
}
