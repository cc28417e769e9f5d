#include "views/planview/CursorStatusBarFeedBack.h"

#include "views/planview/IPlanView.h"

CursorStatusBarFeedBack& CursorStatusBarFeedBack::Instance()
{
    static CursorStatusBarFeedBack feedBack;
    return feedBack;
}

void CursorStatusBarFeedBack::Update(int cursorId, IPlanView* view)
{
    if (cursorId == lastCursorId_) return;
    lastCursorId_ = cursorId;
    switch (cursorId) {
    case moveCursor:
        Show(view->GetMoveHint());
        break;
    case dragCursor:
        Show(view->GetDragHint());
        break;
    case resizeCursor:
        Show(view->GetResizeHint());
        break;
    default:
        Show("Ready");
        break;
    }
}
