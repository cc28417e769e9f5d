#pragma once

#include "platform/win/base/WinTypes.h"

#include <map>
#include <utility>
#include <vector>

class DragSession;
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
    // Removes every entry of the target (it is going away), in the running drag too.
    void Forget(ZQDropTarget* target);
    // The drag loop running now, or null; returns the one it replaces.
    DragSession* SetRunningSession(DragSession* session) { return std::exchange(running_, session); }
    DragSession* GetRunningSession() const { return running_; }
    // Null for a window without a target.
    ZQDropTarget* Find(HWND window) const;
    int Contains(const ZQDropTarget* target) const;
    // Every target in handle order.
    std::vector<ZQDropTarget*> Targets() const;

private:
    DropTargetRegistry() = default;

    std::map<HWND, ZQDropTarget*> targets_;
    DragSession* running_ = nullptr;
};
