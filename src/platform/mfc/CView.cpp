#include "platform/mfc/CView.h"

IMPLEMENT_DYNAMIC(CView, CWnd)

void CView::OnInitialUpdate()
{
    OnUpdate(nullptr, 0, nullptr);
}

void CView::OnUpdate(CView*, LPARAM, CObject*)
{
    Invalidate(TRUE);
}

void CView::PostNcDestroy()
{
    delete this;
}
