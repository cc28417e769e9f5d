/*
 * Brackets painting: the destructor detaches the context and ends the paint only if one began.
 */
#include "platform/mfc/CPaintDC.h"

#include "platform/mfc/CWnd.h"

CPaintDC::CPaintDC(CWnd* window) : m_hWnd(window ? window->GetSafeHwnd() : nullptr)
{
    m_bOwnsDC = false;
    Attach(::BeginPaint(m_hWnd, &m_ps));
}

CPaintDC::~CPaintDC()
{
    if (Detach()) ::EndPaint(m_hWnd, &m_ps);
}
