/*
 * Routes key messages to the clients registered for the key. The free functions pass a message to
 * the single registry, which looks up the list for its code and calls each client there. A code
 * without a list is ignored.
 */
#include "core/framework/KeyStateRegistry.h"

#include "core/framework/KeyStateClient.h"

void KeyStateRegistry::Register(KeyStateClient& client)
{
    // The subscript inserts a null pointer for a new code, so the list must be created before the
    // client is added.
    std::unique_ptr<ClientList>& list = clients_[client.GetKeyCode()];
    if (!list) list = std::make_unique<ClientList>();
    list->Add(&client);
}

void KeyStateRegistry::Unregister(KeyStateClient& client)
{
    auto it = clients_.find(client.GetKeyCode());
    // The emptied list is not erased, so it still exists if a client unregisters during a
    // notification.
    if (it != clients_.end()) it->second->RemoveAll(&client);
}

void KeyStateRegistry::NotifyDown(unsigned keyCode, unsigned repeatCount, unsigned)
{
    if (repeatCount > 1) return;
    auto it = clients_.find(static_cast<int>(keyCode));
    if (it != clients_.end()) it->second->ForEach([](KeyStateClient* client) { client->KeyDown(); });
}

void KeyStateRegistry::NotifyUp(unsigned keyCode, unsigned, unsigned)
{
    auto it = clients_.find(static_cast<int>(keyCode));
    if (it != clients_.end()) it->second->ForEach([](KeyStateClient* client) { client->KeyUp(); });
}

KeyStateRegistry& GetKeyStateRegistry()
{
    static KeyStateRegistry registry;
    return registry;
}

void KeyDownMessage(unsigned keyCode, unsigned repeatCount, unsigned flags)
{
    GetKeyStateRegistry().NotifyDown(keyCode, repeatCount, flags);
}

void KeyUpMessage(unsigned keyCode, unsigned repeatCount, unsigned flags)
{
    GetKeyStateRegistry().NotifyUp(keyCode, repeatCount, flags);
}
