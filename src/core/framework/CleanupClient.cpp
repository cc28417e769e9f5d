/*
 * Enters clients in a shared list while they live and cleans them up in reverse, so a later client
 * can still use earlier ones during its cleanup.
 */
#include "core/framework/CleanupClient.h"

#include "core/framework/ObserverList.h"

namespace
{
ObserverList<CleanupClient>& CleanupClients()
{
    static ObserverList<CleanupClient> clients;
    return clients;
}
} // namespace

CleanupClient::CleanupClient()
{
    CleanupClients().Add(this);
}

CleanupClient::~CleanupClient()
{
    CleanupClients().RemoveAll(this);
}

int RunCleanup()
{
    CleanupClients().ForEachReverse([](CleanupClient* client) { client->Cleanup(); });
    return 0;
}
