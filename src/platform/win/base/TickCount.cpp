/*
 * Answers the tick count from the installed hook, else from the steady clock; setting a hook
 * returns the previous one, so a caller can put it back.
 */
#include "platform/win/base/TickCount.h"

#include <chrono>
#include <utility>

namespace
{
TickCountHook& Hook()
{
    static TickCountHook hook = nullptr;
    return hook;
}
} // namespace

DWORD GetTickCount()
{
    if (TickCountHook hook = Hook()) return hook();
    using namespace std::chrono;
    return static_cast<DWORD>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

TickCountHook SetTickCountHook(TickCountHook hook)
{
    return std::exchange(Hook(), hook);
}
