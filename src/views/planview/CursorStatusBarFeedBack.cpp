#include "views/planview/CursorStatusBarFeedBack.h"

#include "views/planview/IPlanView.h"

CursorStatusBarFeedBack& CursorStatusBarFeedBack::Instance()
{
    static CursorStatusBarFeedBack feedBack;
    return feedBack;
}

void CursorStatusBarFeedBack::Update(int cursorId, IPlanView* view)
{
    const char* text = "Ready";
    switch (cursorId) {
    case moveCursor:
        text = view->GetMoveHint();
        break;
    case dragCursor:
        text = view->GetDragHint();
        break;
    case resizeCursor:
        text = view->GetResizeHint();
        break;
    default:
        break;
    }
    // The same cursor means another gesture in another view: the drag zone of a template's bar
    // drags the template, that of a plan bar the activity. A drop from a template window leaves the
    // pointer on the new bar's drag zone, which must not go on showing the template's hint.
    if (text == lastText_) return;
    lastText_ = text;
    Show(text);
}
