#pragma once

#include "platform/win/Geometry.h"

class CWnd;
class Command;
class DragSession;

// How a plan view takes one kind of drag: made by the view's behaviour when the drag starts.
class IPlanViewDropTargetImpl
{
public:
    IPlanViewDropTargetImpl() = default;
    IPlanViewDropTargetImpl(const IPlanViewDropTargetImpl&) = delete;
    IPlanViewDropTargetImpl& operator=(const IPlanViewDropTargetImpl&) = delete;
    virtual ~IPlanViewDropTargetImpl() = default;

    virtual int Enter(CWnd* window, DragSession* session, POINT point) = 0;
    virtual void Leave(CWnd* window) = 0;
    virtual int Over(CWnd* window, DragSession* session, POINT point) = 0;
    // The command of the drop, owned by the caller; null for none.
    virtual Command* Drop(CWnd* window, DragSession* session, POINT point) = 0;
};
