#pragma once

#include "core/events/Event.h"

// Asks whether an object extension of the kind is loaded: the extension host sets the kind to 0
// when none is.
class RequestObjectExtensionEvent : public Event
{
public:
    explicit RequestObjectExtensionEvent(int* kind) : kind_(kind) {}
    int* GetKind() const { return kind_; }

private:
    int* kind_; // the asker's
};
