/*
 * Compares two bounds when a dialog is saved and fails the exchange if the first is the smaller;
 * equal bounds pass.
 */
#include "dialogs/DDV_EarliestNotBelowLatest.h"

#include "platform/mfc/CDataExchange.h"
#include "platform/mfc/CWnd.h"
#include "platform/win/dialogs/MessageBox.h"

void DDV_EarliestNotBelowLatest(CDataExchange* exchange, int earliest, int latest, int earliestId)
{
    if (!exchange->m_bSaveAndValidate || earliest >= latest) return;
    exchange->PrepareEditCtrl(earliestId);
    // Without a dialog window the message box simply has no owner.
    MessageBox(exchange->m_pDlgWnd ? exchange->m_pDlgWnd->GetSafeHwnd() : nullptr,
               "Earliest must not be smaller than Latest.", "Oribast", MB_ICONEXCLAMATION);
    exchange->Fail();
}
