#include "platform/mfc/CClientDC.h"

#include "platform/mfc/CWnd.h"

CClientDC::CClientDC(CWnd* window) : m_hWnd(window ? window->GetSafeHwnd() : nullptr)
{
    m_bOwnsDC = false;
    Attach(::GetDC(m_hWnd));
}

CClientDC::~CClientDC()
{
    if (HDC dc = Detach()) ::ReleaseDC(m_hWnd, dc);
}
