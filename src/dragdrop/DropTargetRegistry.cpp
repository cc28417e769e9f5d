/*
 * Keeps a process-wide map from window handle to drop target, together with the drag session now
 * running. The pointers are not owned, so a target that is about to die has to be taken out with
 * Forget, which cleans both places.
 */
#include "dragdrop/DropTargetRegistry.h"

#include "dragdrop/DragSession.h"

#include <algorithm>

DropTargetRegistry& DropTargetRegistry::Instance()
{
    static DropTargetRegistry registry;
    return registry;
}

void DropTargetRegistry::Add(HWND window, ZQDropTarget* target)
{
    if (target && window) targets_[window] = target;
}

void DropTargetRegistry::Remove(HWND window)
{
    targets_.erase(window);
}

void DropTargetRegistry::Forget(ZQDropTarget* target)
{
    // The map is keyed by window, so all entries are walked; one target may stand under several
    // handles.
    std::erase_if(targets_, [target](auto& entry) { return entry.second == target; });
    if (running_) running_->Forget(target);
}

ZQDropTarget* DropTargetRegistry::Find(HWND window) const
{
    auto it = targets_.find(window);
    return it == targets_.end() ? nullptr : it->second;
}

int DropTargetRegistry::Contains(const ZQDropTarget* target) const
{
    return std::any_of(targets_.begin(), targets_.end(),
                       [target](auto& entry) { return entry.second == target; })
               ? 1
               : 0;
}

std::vector<ZQDropTarget*> DropTargetRegistry::Targets() const
{
    std::vector<ZQDropTarget*> all;
    all.reserve(targets_.size());
    for (const auto& entry : targets_)
        all.push_back(entry.second);
    return all;
}
