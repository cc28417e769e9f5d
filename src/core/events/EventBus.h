#pragma once

#include "core/framework/ObserverList.h"

class Event;
class EventSubscriber;

using EventSubscriberList = ObserverList<EventSubscriber>;

// Delivers the event synchronously to every subscriber in order of registration, subscribers
// registered during the delivery included, and then deletes it. A null event reaches nobody.
void PublishEvent(Event* event);

// The registry of subscribers.
EventSubscriberList& GetEventSubscribers();
