#pragma once

#include "platform/win/base/WinTypes.h"

#include <map>

class CWnd;
class StampTarget;

// The stamp targets by window; owns none.
class StampTargetRegistry
{
public:
    static StampTargetRegistry& Instance();

    // Files the target under the window's handle, replacing one filed there, and tells it its window.
    void Register(StampTarget* target, CWnd* window);
    // Takes out the target's entry.
    void Unregister(StampTarget* target);
    // Null for a window without a target.
    StampTarget* Find(HWND window) const;
    int Contains(const StampTarget* target) const;

private:
    StampTargetRegistry() = default;

    std::map<HWND, StampTarget*> targets_;
};
