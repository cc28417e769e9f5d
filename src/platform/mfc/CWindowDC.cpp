/*
 * Takes a window's GetWindowDC context at construction and gives it back at destruction.
 */
#include "platform/mfc/CWindowDC.h"

#include "platform/mfc/CWnd.h"

CWindowDC::CWindowDC(CWnd* window) : m_hWnd(window ? window->GetSafeHwnd() : nullptr)
{
    m_bOwnsDC = false;
    Attach(::GetWindowDC(m_hWnd));
}

CWindowDC::~CWindowDC()
{
    if (HDC dc = Detach()) ::ReleaseDC(m_hWnd, dc);
}
