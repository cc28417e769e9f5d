#pragma once

#include <memory>
#include <typeinfo>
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
    // Every event goes to every subscriber, and most take none: the classes no entry took are
    // kept, so that the next event of such a class passes without asking the entries again.
    bool Ignores(const std::type_info* type) const;
    void Ignore(const std::type_info* type);

    std::vector<std::unique_ptr<OnEventEntry>> entries_;
    std::vector<const std::type_info*> ignored_;
};
