/*
 * Finds a posted command or event by the pointer value its message carried and moves ownership
 * from the list to the caller.
 */
#include "app/PendingPosts.h"

#include <algorithm>

namespace
{
template <class T> std::unique_ptr<T> Take(std::vector<std::unique_ptr<T>>& pending, LPARAM lParam)
{
    // The value is compared, not dereferenced, so one that is no longer pending simply gives null.
    auto* wanted = reinterpret_cast<T*>(lParam);
    auto it =
        std::find_if(pending.begin(), pending.end(), [wanted](const auto& p) { return p.get() == wanted; });
    if (it == pending.end()) return nullptr;
    // Moved out first, because the erase would destroy an object the entry still owned.
    std::unique_ptr<T> taken = std::move(*it);
    pending.erase(it);
    return taken;
}
} // namespace

std::unique_ptr<Command> PendingPosts::TakeCommand(LPARAM lParam)
{
    return Take(commands_, lParam);
}

std::unique_ptr<Event> PendingPosts::TakeEvent(LPARAM lParam)
{
    return Take(events_, lParam);
}
