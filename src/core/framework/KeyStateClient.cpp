/*
 * Files each client under its key code, which is set before Register reads it.
 */
#include "core/framework/KeyStateClient.h"

#include "core/framework/KeyStateRegistry.h"
#include "core/framework/VirtualKeyCode.h"
#include "platform/win/base/KeyState.h"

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
    // The top bit means held: 0x8001 gives 0x80, and the shift discards the low bit.
    return static_cast<unsigned short>(GetAsyncKeyState(keyCode_)) >> 8;
}
