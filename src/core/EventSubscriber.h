#pragma once

#include <memory>
#include <vector>

class Event;
class OnEventEntry;

// The base of every receiver of events. It is registered from its construction to its
// destruction and is offered every published event in the order of registration.
class EventSubscriber
{
public:
    EventSubscriber();
    EventSubscriber(const EventSubscriber&) = delete;
    EventSubscriber& operator=(const EventSubscriber&) = delete;
    virtual ~EventSubscriber();

    // Appends an entry, owned from now on. An entry for a derived event class must come before
    // the entry for its base class, which would otherwise take the derived events too.
    void AddEntry(OnEventEntry* entry);
    // Offers the event to the entries in order; the first that takes it ends the walk.
    void Dispatch(Event* event);

private:
    std::vector<std::unique_ptr<OnEventEntry>> entries_;
};
