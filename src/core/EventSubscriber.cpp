#include "core/EventSubscriber.h"

#include "core/EventBus.h"
#include "core/OnEventEntry.h"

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
}

void EventSubscriber::Dispatch(Event* event)
{
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        OnEventEntry* entry = entries_[i].get();
        // A handled event ends the walk at once: the handler may have destroyed this subscriber.
        if (entry && entry->Handle(event)) return;
    }
}
