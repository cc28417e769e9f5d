/*
 * Checks a signed number of days against the length of the plan period when a dialog is saved.
 */
#include "dialogs/DDV_DaysInPlanPeriod.h"

#include "platform/mfc/CDataExchange.h"
#include "platform/mfc/DataExchange.h"
#include "platform/win/dialogs/MessageBox.h"

#include <string>

void DDV_DaysInPlanPeriod(CDataExchange* exchange, int id, int days, int periodDays)
{
    exchange->PrepareEditCtrl(id);
    // Both ends are allowed: for a period of 28 days, -28 and 28 pass and 29 fails.
    if (!exchange->m_bSaveAndValidate || (-periodDays <= days && days <= periodDays)) return;
    const std::string text = "Days before the start of the activity should be between " +
                             std::to_string(-periodDays) + " and " + std::to_string(periodDays) +
                             ", the days of the plan period.";
    AfxMessageBox(text.c_str(), MB_ICONEXCLAMATION);
    exchange->Fail();
}
