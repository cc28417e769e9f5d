#include "dragdrop/DropTargetRegistry.h"

#include <algorithm>

DropTargetRegistry& DropTargetRegistry::Instance()
{
    static DropTargetRegistry registry;
    return registry;
}

void DropTargetRegistry::Register(PlanViewDropTarget* target, HWND window)
{
    if (target && window) targets_[window] = target;
}

void DropTargetRegistry::Unregister(PlanViewDropTarget* target)
{
    std::erase_if(targets_, [target](auto& entry) { return entry.second == target; });
}

PlanViewDropTarget* DropTargetRegistry::Find(HWND window) const
{
    auto it = targets_.find(window);
    return it == targets_.end() ? nullptr : it->second;
}

int DropTargetRegistry::Contains(const PlanViewDropTarget* target) const
{
    return std::any_of(targets_.begin(), targets_.end(),
                       [target](auto& entry) { return entry.second == target; })
               ? 1
               : 0;
}
