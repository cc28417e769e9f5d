#include "views/planview/VagtStamperSource.h"

#include "views/planview/VagtStamperSourceClient.h"

#include <utility>

VagtStamperSource::~VagtStamperSource()
{
    for (VagtStamperSourceClient* client : clients_) {
        // Cleared before any client is deleted, so that a client's destructor does not call Remove
        // on this list while it is walked.
        client->source_ = nullptr;
        client->SourceGone();
    }
    for (VagtStamperSourceClient* client : std::exchange(clients_, {}))
        delete client;
}

void VagtStamperSource::Remove(VagtStamperSourceClient* client)
{
    std::erase(clients_, client);
}
