/*
 * Ends a subscriber's registrations on destruction; each Unregister call must shrink protocols_
 * for the loop to end.
 */
#include "interaction/ProtocolSubscriber.h"

#include "interaction/StampProtocol.h"

ProtocolSubscriber::~ProtocolSubscriber()
{
    while (!protocols_.empty())
        protocols_.back()->Unregister(this);
}
