/*
 * Keeps the list of time resolutions and the current entry, and remembers the choice as a position
 * in that list. The constructor turns the stored position back into an entry, and SetResolution
 * writes it again after each change.
 */
#include "app/ResolutionManager.h"

#include "app/ResolutionChangedEvent.h"
#include "app/settings/Options.h"
#include "core/events/EventBus.h"

#include <algorithm>

ResolutionManager& ResolutionManager::Instance()
{
    static ResolutionManager manager;
    return manager;
}

ResolutionManager::ResolutionManager()
{
    resolutions_ = {new Resolution(1, "Day"), new Resolution(7, "Week"), new Resolution(28, "4 weeks"),
                    new Resolution(91, "13 weeks")};
    // The walk stops at the stored position; a position outside the list leaves the last entry current.
    int stored = GetOptions().GetResolutionOption();
    int position = 0;
    // A stored 2 stops at the 28-day entry; -1 or 4 matches no position and ends on 91 days.
    for (Resolution* resolution : resolutions_) {
        current_ = resolution;
        if (position++ == stored) break;
    }
}

ResolutionManager::~ResolutionManager()
{
    Cleanup();
}

void ResolutionManager::SetResolution(Resolution* resolution)
{
    // Set before the event goes out, so a handler that asks for the current resolution gets the
    // new one.
    current_ = resolution;
    PublishEvent(new ResolutionChangedEvent(resolution));
    auto it = std::find(resolutions_.begin(), resolutions_.end(), resolution);
    // An entry from outside the list becomes current, but the stored position stays as it was.
    if (it != resolutions_.end())
        GetOptions().SetResolutionOption(static_cast<int>(it - resolutions_.begin()));
}

Resolution* ResolutionManager::NextResolution() const
{
    auto it = std::find(resolutions_.begin(), resolutions_.end(), current_);
    // There is no wrap-around, and a current entry that is not in the list is returned unchanged.
    if (it == resolutions_.end() || it + 1 == resolutions_.end()) return current_;
    return *(it + 1);
}

void ResolutionManager::Cleanup()
{
    for (Resolution* resolution : resolutions_)
        delete resolution;
    // Emptying the list lets the destructor run this again without deleting an entry twice.
    resolutions_.clear();
    current_ = nullptr;
}

int CurrentResolutionDays()
{
    Resolution* current = ResolutionManager::Instance().GetCurrent();
    // After Cleanup there is no current entry, and a column counts as one day.
    return current ? current->GetDays() : 1;
}
