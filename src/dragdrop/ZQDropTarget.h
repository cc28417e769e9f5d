#pragma once

#include "platform/win/base/Geometry.h"

class CWnd;
class DragSession;

// A window that takes drops of the drag loop. The loop finds it by the window it is registered for;
// every answer defaults to "no" and every notice to nothing.
class ZQDropTarget
{
public:
    ZQDropTarget() = default;
    ZQDropTarget(const ZQDropTarget&) = delete;
    ZQDropTarget& operator=(const ZQDropTarget&) = delete;
    // A target never outlives its registry entry.
    virtual ~ZQDropTarget();

    // A drag began somewhere: the target picks up what it needs for the session's kind.
    virtual void DragStarted(DragSession* session);
    // The cursor entered; nonzero = a drop here is accepted. The point is in client coordinates of
    // the window under the cursor; the window is the one the target is registered for.
    virtual int DragEnter(CWnd* window, DragSession* session, POINT point);
    // The cursor left, or the drag ended without a drop here.
    virtual void DragLeave(CWnd* window);
    virtual int DragOver(CWnd* window, DragSession* session, POINT point);
    // Performs the drop; the answer is the drag loop's result.
    virtual int Drop(CWnd* window, DragSession* session, POINT point);
    // The drag is over (every target that was registered when it began hears it).
    virtual void DragEnded();
    // Asked while the last answer was no: nonzero shows the drop cursor anyway and lets a release drop.
    virtual int ForceAccept();

    // Files this target under the window's current handle, replacing any target filed there.
    int Register(CWnd* window);
    // Removes the entry of the remembered window's current handle, if there is one.
    void Unregister();
    // Null while unregistered.
    CWnd* GetWindow() const { return window_; }

private:
    CWnd* window_ = nullptr; // not owned
};
