/*
 * Watches one key, registered for as long as the object lives; only the key's code is kept.
 */
#include "core/KeyStateClient.h"

#include "core/KeyStateRegistry.h"
#include "core/VirtualKeyCode.h"
#include "platform/win/KeyState.h"

KeyStateClient::KeyStateClient(const VirtualKeyCode& key) : keyCode_(key.KeyCode())
{
    GetKeyStateRegistry().Register(*this);
}

KeyStateClient::~KeyStateClient()
{
    GetKeyStateRegistry().Unregister(*this);
}

int KeyStateClient::IsDown() const
{
    // The top bit means down, so a held key gives 0x80, not 1; the shift drops the low bit.
    return static_cast<unsigned short>(GetAsyncKeyState(keyCode_)) >> 8;
}
