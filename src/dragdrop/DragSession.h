#pragma once

#include "platform/win/base/Geometry.h"
#include "platform/win/base/WinTypes.h"

#include <vector>

class CWnd;
class ZQDropTarget;

// One run of the modal drag loop: the drag kind, the dragged object (not owned) and the window
// that started it. Lives on the starter's stack for the length of RunDragLoop.
class DragSession
{
public:
    explicit DragSession(CWnd* source) : source_(source) {}
    DragSession(int kind, void* payload, CWnd* source) : kind_(kind), payload_(payload), source_(source) {}
    DragSession(const DragSession&) = delete;
    DragSession& operator=(const DragSession&) = delete;

    void SetKindAndPayload(int kind, void* payload)
    {
        kind_ = kind;
        payload_ = payload;
    }
    // Owns the mouse until the primary button goes up or Escape is pressed; answers the drop
    // target's Drop result, or 0 when the drag was cancelled or nothing was dropped.
    int RunDragLoop();

    int GetKind() const { return kind_; }
    void* GetPayload() const { return payload_; }
    // The mouse is captured to it during the loop; targets recognise drags out of themselves by it.
    CWnd* GetSourceWindow() const { return source_; }
    // Screen position of the cursor when the loop took the capture.
    POINT GetStartPoint() const { return startPoint_; }
    // The target the cursor is over, or null.
    ZQDropTarget* GetCurrentTarget() const { return current_; }
    // The target is going away: the loop calls it no more.
    void Forget(ZQDropTarget* target);
    // Ends the drag as Escape would, from a message the loop dispatched: the targets are left and
    // told the drag ended now, while what they show is still there; the loop ends at its next turn.
    void Cancel();

private:
    void Look();
    void LeaveCurrent();
    void EndAll();
    int Released();
    int Cancelled();

    int kind_ = 0;
    void* payload_ = nullptr;
    CWnd* source_;
    POINT startPoint_{};
    ZQDropTarget* current_ = nullptr;
    std::vector<ZQDropTarget*> live_;
    int answer_ = 0;
    int accept_ = 0;
    int cancelled_ = 0;
    POINT lastAsked_{};
    POINT lastLooked_{};
    HCURSOR drop_ = nullptr;
    HCURSOR noDrop_ = nullptr;
};
