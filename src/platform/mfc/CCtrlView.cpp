/*
 * Makes a view out of an existing control class by changing the creation parameters before the
 * window is created.
 */
#include "platform/mfc/CCtrlView.h"

IMPLEMENT_DYNAMIC(CCtrlView, CView)

// clang-format off
BEGIN_MESSAGE_MAP(CCtrlView, CView)
    ON_WM_PAINT()
END_MESSAGE_MAP()
// clang-format on

CCtrlView::CCtrlView(LPCSTR className, DWORD defaultStyle)
    : m_strClass(className ? className : ""), m_dwDefaultStyle(defaultStyle)
{
}

BOOL CCtrlView::PreCreateWindow(CREATESTRUCT& create)
{
    create.lpszClass = m_strClass.c_str();
    create.style |= static_cast<LONG>(m_dwDefaultStyle);
    return CView::PreCreateWindow(create);
}

void CCtrlView::OnPaint()
{
    // Hands WM_PAINT to the window's original procedure in place of CView's own painting.
    Default();
}
