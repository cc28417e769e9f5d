/*
 * Maps window handles to stamp targets for the whole process, so a stamper can get from the window
 * under the cursor to the target that answers for it.
 */
#include "interaction/stamping/StampTargetRegistry.h"

#include "interaction/stamping/StampTarget.h"
#include "platform/mfc/CWnd.h"

#include <algorithm>

StampTargetRegistry& StampTargetRegistry::Instance()
{
    static StampTargetRegistry registry;
    return registry;
}

void StampTargetRegistry::Register(StampTarget* target, CWnd* window)
{
    if (!target || !window) return;
    // The window must exist by now: GetSafeHwnd gives null before that, and the target would be
    // filed under null.
    targets_[window->GetSafeHwnd()] = target;
    target->SetWindow(window);
}

void StampTargetRegistry::Unregister(StampTarget* target)
{
    // By the target, not its window's handle, which is gone once the window is destroyed.
    std::erase_if(targets_, [target](auto& entry) { return entry.second == target; });
}

StampTarget* StampTargetRegistry::Find(HWND window) const
{
    auto it = targets_.find(window);
    return it == targets_.end() ? nullptr : it->second;
}

int StampTargetRegistry::Contains(const StampTarget* target) const
{
    // Searches by value, as the map is keyed by window.
    return std::any_of(targets_.begin(), targets_.end(),
                       [target](auto& entry) { return entry.second == target; })
               ? 1
               : 0;
}
