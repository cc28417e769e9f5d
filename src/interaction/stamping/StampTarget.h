#pragma once

#include "platform/win/base/WinTypes.h"

class CWnd;
struct StampRecord;

// A window that takes stamps; points are client coordinates of its window. The registry sets the
// window when it registers the target.
class StampTarget
{
public:
    StampTarget() = default;
    StampTarget(const StampTarget&) = delete;
    StampTarget& operator=(const StampTarget&) = delete;
    virtual ~StampTarget() = default;

    virtual int Enter(CWnd*, const StampRecord&, int, int) { return 0; }
    virtual void Leave(CWnd*) {}
    virtual int CanStamp(const StampRecord&, int, int) { return 0; }
    virtual int Stamp(const StampRecord&, int, int) { return 0; }

    CWnd* GetWindow() const { return window_; }
    void SetWindow(CWnd* window) { window_ = window; }

private:
    CWnd* window_ = nullptr; // not owned
};
