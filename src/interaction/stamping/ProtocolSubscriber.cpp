/*
 * Leaves the protocols still followed when the subscriber goes; each Unregister shortens the list,
 * which ends the loop.
 */
#include "interaction/stamping/ProtocolSubscriber.h"

#include "interaction/stamping/StampProtocol.h"

ProtocolSubscriber::~ProtocolSubscriber()
{
    while (!protocols_.empty())
        protocols_.back()->Unregister(this);
}
