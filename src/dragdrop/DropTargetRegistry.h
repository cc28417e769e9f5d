#pragma once

#include "platform/win/WinTypes.h"

#include <map>

class PlanViewDropTarget;

// The drop targets of the plan views by window, while their plans are attached; owns none.
class DropTargetRegistry
{
public:
    static DropTargetRegistry& Instance();

    // Files the target under the window, replacing one filed there.
    void Register(PlanViewDropTarget* target, HWND window);
    void Unregister(PlanViewDropTarget* target);
    // Null for a window without a target.
    PlanViewDropTarget* Find(HWND window) const;
    int Contains(const PlanViewDropTarget* target) const;

private:
    DropTargetRegistry() = default;

    std::map<HWND, PlanViewDropTarget*> targets_;
};
