#pragma once

#include "core/framework/ObserverList.h"

#include <map>
#include <memory>

class KeyStateClient;

// The key-state clients by virtual-key code, each code's clients in order of registration.
class KeyStateRegistry
{
public:
    KeyStateRegistry() = default;
    KeyStateRegistry(const KeyStateRegistry&) = delete;
    KeyStateRegistry& operator=(const KeyStateRegistry&) = delete;

    void Register(KeyStateClient& client);
    void Unregister(KeyStateClient& client);
    // Auto-repeat (a repeat count above 1) tells nobody.
    void NotifyDown(unsigned keyCode, unsigned repeatCount, unsigned flags);
    void NotifyUp(unsigned keyCode, unsigned repeatCount, unsigned flags);

private:
    using ClientList = ObserverList<KeyStateClient>;
    // A code's list stays, possibly empty, once created.
    std::map<int, std::unique_ptr<ClientList>> clients_;
};

KeyStateRegistry& GetKeyStateRegistry();

// The plan views' key-down and key-up handlers forward their messages here.
void KeyDownMessage(unsigned keyCode, unsigned repeatCount, unsigned flags);
void KeyUpMessage(unsigned keyCode, unsigned repeatCount, unsigned flags);
