#pragma once

#include "platform/win/base/WinTypes.h"

class CWnd;

// One round of dialog data exchange: to the controls (save false) or from them with validation (save
// true). Fail ends the round with the focus on the control last prepared.
class CDataExchange
{
public:
    CDataExchange(CWnd* dialog, BOOL saveAndValidate);

    BOOL m_bSaveAndValidate;
    CWnd* m_pDlgWnd;
    HWND m_hWndLastControl = nullptr;
    BOOL m_bEditLastControl = FALSE;

    HWND PrepareCtrl(int id);
    HWND PrepareEditCtrl(int id);
    // Does not return: the exchange unwinds to UpdateData, which answers FALSE.
    [[noreturn]] void Fail();
};

// What Fail throws; UpdateData catches it, so no other code sees it.
class CUserException
{
};
