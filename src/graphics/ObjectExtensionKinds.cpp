/*
 * Asks by event, with the answer written over the kind passed in.
 */
#include "graphics/ObjectExtensionKinds.h"

#include "core/EventBus.h"
#include "graphics/RequestObjectExtensionEvent.h"

int IsObjectExtensionLoaded(int kind)
{
    // The event holds the address of the local parameter, so it must be answered before this
    // function returns; unanswered, the kind comes back unchanged.
    PublishEvent(new RequestObjectExtensionEvent(&kind));
    return kind;
}
