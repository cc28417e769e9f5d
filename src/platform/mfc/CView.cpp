/*
 * Ties a view window to its document and its frame. WM_CREATE joins the document of the creation
 * context, WM_INITIALUPDATE runs the first update, and WM_PAINT goes through OnPrepareDC to
 * OnDraw. On the way out WM_DESTROY clears the frame's active view, then PostNcDestroy deletes the
 * object, whose destructor leaves the document.
 */
#include "platform/mfc/CView.h"

#include "platform/mfc/CCreateContext.h"
#include "platform/mfc/CPaintDC.h"
#include "platform/mfc/CDocument.h"
#include "platform/mfc/CFrameWnd.h"
#include "platform/mfc/FrameworkIds.h"
#include "platform/win/messages/WinMessages.h"

IMPLEMENT_DYNAMIC(CView, CWnd)

// clang-format off
BEGIN_MESSAGE_MAP(CView, CWnd)
    ON_WM_PAINT()
END_MESSAGE_MAP()
// clang-format on

CView::~CView()
{
    if (m_pDocument) m_pDocument->RemoveView(this);
}

void CView::OnInitialUpdate()
{
    OnUpdate(nullptr, 0, nullptr);
}

void CView::OnUpdate(CView*, LPARAM, CObject*)
{
    Invalidate(TRUE);
}

void CView::OnPaint()
{
    CPaintDC dc(this);
    OnPrepareDC(&dc);
    OnDraw(&dc);
}

BOOL CView::OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* info)
{
    // The view's own handlers come first, so a view can take a command that its document also
    // handles.
    if (CWnd::OnCmdMsg(id, code, extra, info)) return TRUE;
    return m_pDocument && m_pDocument->OnCmdMsg(id, code, extra, info);
}

BOOL CView::PreTranslateMessage(MSG* msg)
{
    const UINT m = msg->message;
    if (m == WM_LBUTTONDOWN || m == WM_RBUTTONDOWN || m == WM_MBUTTONDOWN) {
        // The press is not consumed: the view becomes active first, then the message goes on as
        // usual.
        if (CFrameWnd* frame = GetParentFrame(); frame && frame->GetActiveView() != this)
            frame->SetActiveView(this);
    }
    return CWnd::PreTranslateMessage(msg);
}

LRESULT CView::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The document link and the initial update do not depend on what a derived class maps.
    if (message == WM_CREATE && lParam) {
        const auto* create = reinterpret_cast<const CREATESTRUCT*>(lParam);
        const auto* context = static_cast<const CCreateContext*>(create->lpCreateParams);
        // A view that already has a document is not added again.
        if (context && context->m_pCurrentDoc && !m_pDocument) context->m_pCurrentDoc->AddView(this);
    } else if (message == WM_DESTROY) {
        // The frame has to let go of the pointer here, while the object still exists;
        // PostNcDestroy deletes it later.
        if (CFrameWnd* frame = GetParentFrame(); frame && frame->GetActiveView() == this)
            frame->SetActiveView(nullptr);
    } else if (message == WM_INITIALUPDATE) {
        OnInitialUpdate();
        return 0;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}

void CView::PostNcDestroy()
{
    delete this;
}
