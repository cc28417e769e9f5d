/*
 * Keeps one process-wide table of down and toggled flags, written by RecordKeyState and read by
 * the two query functions. Codes outside 0 to 255 read as 0 and are not recorded.
 */
#include "platform/win/base/KeyState.h"

#include <array>
#include <atomic>

namespace
{
struct KeyTable {
    std::array<std::atomic<bool>, 256> down{};
    std::array<std::atomic<bool>, 256> toggled{};
};
KeyTable& Keys()
{
    static KeyTable table;
    return table;
}
bool Valid(int vKey)
{
    return vKey >= 0 && vKey < 256;
}
} // namespace

short GetAsyncKeyState(int vKey)
{
    if (!Valid(vKey)) return 0;
    return Keys().down[vKey].load() ? static_cast<short>(0x8000) : 0;
}

short GetKeyState(int vKey)
{
    if (!Valid(vKey)) return 0;
    short state = GetAsyncKeyState(vKey);
    if (Keys().toggled[vKey].load()) state = static_cast<short>(state | 1);
    return state;
}

void RecordKeyState(int vKey, bool down)
{
    if (!Valid(vKey)) return;
    KeyTable& keys = Keys();
    // Only a change from up to down flips the toggle, so repeated down records leave it alone; it
    // must be tested before the down flag is overwritten.
    if (down && !keys.down[vKey].load()) keys.toggled[vKey] = !keys.toggled[vKey].load();
    keys.down[vKey] = down;
}

void ResetKeyStates()
{
    // The toggled flags keep their values here.
    for (auto& key : Keys().down)
        key = false;
}
