#pragma once

#include "platform/win/WinTypes.h"

#include <map>
#include <vector>

class ZQDropTarget;

// The drop targets by window handle, one per handle, for the whole process; owns none. Targets
// enter and leave through ZQDropTarget::Register and Unregister.
class DropTargetRegistry
{
public:
    static DropTargetRegistry& Instance();

    // Registering a handle again replaces its entry.
    void Add(HWND window, ZQDropTarget* target);
    // Removes the handle's entry, whichever target it holds; a handle without one changes nothing.
    void Remove(HWND window);
    // Removes every entry of the target (it is going away).
    void Forget(ZQDropTarget* target);
    // Null for a window without a target.
    ZQDropTarget* Find(HWND window) const;
    int Contains(const ZQDropTarget* target) const;
    // Every target in handle order.
    std::vector<ZQDropTarget*> Targets() const;

private:
    DropTargetRegistry() = default;

    std::map<HWND, ZQDropTarget*> targets_;
};
