/*
 * Keeps every CleanupClient listed from construction to destruction; RunCleanup calls them in
 * reverse order, so the latest registered is cleaned up first.
 */
#include "core/CleanupClient.h"

#include "core/ObserverList.h"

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
