#pragma once

class CWnd;

// One run of the drag loop: the drag kind, the dragged object (not owned) and the window that
// started it.
class DragSession
{
public:
    explicit DragSession(CWnd* source) : source_(source) {}
    DragSession(int kind, void* payload, CWnd* source) : kind_(kind), payload_(payload), source_(source) {}

    void SetKindAndPayload(int kind, void* payload)
    {
        kind_ = kind;
        payload_ = payload;
    }
    // Runs the modal loop until a drop, a refusal or Escape; nonzero when a drop target took the
    // payload. No window takes part in a drag yet, so every drag is refused at once.
    int RunDragLoop() { return 0; }

    int GetKind() const { return kind_; }
    void* GetPayload() const { return payload_; }
    CWnd* GetSourceWindow() const { return source_; }

private:
    int kind_ = 0;
    void* payload_ = nullptr;
    CWnd* source_;
};
