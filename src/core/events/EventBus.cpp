/*
 * Passes an event through the subscriber registry inside one call and frees it on return, even
 * when a handler throws.
 */
#include "core/events/EventBus.h"

#include "core/events/Event.h"
#include "core/events/EventSubscriber.h"

#include <memory>

void PublishEvent(Event* event)
{
    std::unique_ptr<Event> owned(event);
    if (!owned) return;
    GetEventSubscribers().ForEach([event](EventSubscriber* subscriber) { subscriber->Dispatch(event); });
}

EventSubscriberList& GetEventSubscribers()
{
    // Built on first call, so subscribers constructed during static initialisation find it ready.
    static EventSubscriberList subscribers;
    return subscribers;
}
