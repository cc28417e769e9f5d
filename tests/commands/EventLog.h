/*
 * Keeps the classes of published events in order, for comparing with a list made by Types.
 */
#pragma once

#include "core/events/Event.h"
#include "core/events/EventSubscriber.h"
#include "core/events/TypedOnEventEntry.h"

#include <typeindex>
#include <utility>
#include <vector>

// Records the dynamic class of every published event while it lives.
class EventLog : public EventSubscriber
{
public:
    EventLog() { AddEntry(new TypedOnEventEntry<EventLog, Event>(this, &EventLog::On)); }
    void On(Event* event) { events_.emplace_back(typeid(*event)); }
    // Leaves the log empty, so the next call returns only later events.
    std::vector<std::type_index> Take() { return std::exchange(events_, {}); }
    template <class E> int Count() const
    {
        // Only the exact class counts; an event of a class derived from E does not.
        int count = 0;
        for (const auto& type : events_)
            count += type == typeid(E) ? 1 : 0;
        return count;
    }

private:
    std::vector<std::type_index> events_;
};

template <class... E> std::vector<std::type_index> Types()
{
    return {std::type_index(typeid(E))...};
}
