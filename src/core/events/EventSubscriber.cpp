#include "core/events/EventSubscriber.h"

#include "core/events/Event.h"
#include "core/events/EventBus.h"
#include "core/events/OnEventEntry.h"

#include <algorithm>

namespace
{
// Enough for the classes one change publishes; the oldest make room for new ones.
constexpr std::size_t IgnoredClasses = 32;
} // namespace

EventSubscriber::EventSubscriber()
{
    GetEventSubscribers().Add(this);
}

EventSubscriber::~EventSubscriber()
{
    GetEventSubscribers().RemoveAll(this);
    entries_.clear();
}

void EventSubscriber::AddEntry(OnEventEntry* entry)
{
    entries_.emplace_back(entry);
    // The new entry may take a class that none took before.
    ignored_.clear();
}

void EventSubscriber::Dispatch(Event* event)
{
    if (!event) return;
    const std::type_info* type = &typeid(*event);
    if (Ignores(type)) return;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        OnEventEntry* entry = entries_[i].get();
        // A handled event ends the walk at once: the handler may have destroyed this subscriber.
        if (entry && entry->Handle(event)) return;
    }
    Ignore(type);
}

bool EventSubscriber::Ignores(const std::type_info* type) const
{
    return std::find(ignored_.begin(), ignored_.end(), type) != ignored_.end();
}

void EventSubscriber::Ignore(const std::type_info* type)
{
    if (ignored_.size() == IgnoredClasses) ignored_.erase(ignored_.begin());
    ignored_.push_back(type);
}
