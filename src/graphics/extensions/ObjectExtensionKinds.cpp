/*
 * Returns its own copy of the kind after the event's handlers may have zeroed it.
 */
#include "graphics/extensions/ObjectExtensionKinds.h"

#include "core/events/EventBus.h"
#include "graphics/extensions/RequestObjectExtensionEvent.h"

int IsObjectExtensionLoaded(int kind)
{
    PublishEvent(new RequestObjectExtensionEvent(&kind));
    return kind;
}
