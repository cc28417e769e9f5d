#pragma once

#include "core/events/Event.h"
#include "core/events/OnEventEntry.h"

#include <functional>

// Hands events of class E, or of any class derived from E, to a member function of S.
template <class S, class E> class TypedOnEventEntry : public OnEventEntry
{
public:
    template <class R>
    TypedOnEventEntry(S* subscriber, R (S::*handler)(E*))
        : subscriber_(subscriber), handler_([handler](S* s, E* e) { (s->*handler)(e); })
    {
    }

    int Handle(Event* event) override
    {
        E* typed = dynamic_cast<E*>(event);
        if (!typed) return 0;
        // The handler may destroy this entry with its subscriber: work on copies.
        S* subscriber = subscriber_;
        std::function<void(S*, E*)> handler = handler_;
        handler(subscriber, typed);
        return 1;
    }

private:
    S* subscriber_;
    std::function<void(S*, E*)> handler_;
};
