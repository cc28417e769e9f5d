#pragma once

#include "platform/win/base/Geometry.h"

class CWnd;
class Command;
class DragSession;

// How a plan view takes one kind of drag: made by the view's behaviour when the drag starts. Window,
// session and point are the drag loop's: the window the view's target is registered for, and the
// cursor in client coordinates of the window under it.
class IPlanViewDropTargetImpl
{
public:
    IPlanViewDropTargetImpl() = default;
    IPlanViewDropTargetImpl(const IPlanViewDropTargetImpl&) = delete;
    IPlanViewDropTargetImpl& operator=(const IPlanViewDropTargetImpl&) = delete;
    virtual ~IPlanViewDropTargetImpl() = default;

    // The answer is not used: entering a view with a strategy always accepts until the first Over.
    virtual int Enter(CWnd* window, DragSession* session, POINT point) = 0;
    virtual void Leave(CWnd* window) = 0;
    virtual int Over(CWnd* window, DragSession* session, POINT point) = 0;
    // The command of the drop, owned by the caller; null for none.
    virtual Command* Drop(CWnd* window, DragSession* session, POINT point) = 0;
    // Accept although Over said no.
    virtual int ForceAccept() { return 0; }
    // F5 went down during the drag.
    virtual void KeyF5() {}
    // Around each auto-scroll step of the view.
    virtual void AfterScroll() {}
    virtual void BeforeScroll() {}
    // Which auto-scroll directions the drag allows.
    virtual int MayScrollLeft() { return 0; }
    virtual int MayScrollRight() { return 0; }
    virtual int MayScrollUp() { return 0; }
    virtual int MayScrollDown() { return 0; }
};
