#pragma once

class CWnd;

// One run of the drag loop: the drag kind, the dragged object (not owned) and the window that
// started it.
class DragSession
{
public:
    DragSession(int kind, void* payload, CWnd* source) : kind_(kind), payload_(payload), source_(source) {}

    int GetKind() const { return kind_; }
    void* GetPayload() const { return payload_; }
    CWnd* GetSourceWindow() const { return source_; }

private:
    int kind_;
    void* payload_;
    CWnd* source_;
};
