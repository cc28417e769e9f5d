/*
 * Forwards construction, destruction and Restore to process-wide function pointers, each tested
 * before its call because it is null until InstallHooks, which replaces all three together,
 * supplies one.
 */
#include "platform/win/base/WaitCursor.h"

namespace
{
struct Hooks {
    CWaitCursor::Hook begin = nullptr;
    CWaitCursor::Hook end = nullptr;
    CWaitCursor::Hook restore = nullptr;
};
Hooks& Installed()
{
    static Hooks hooks;
    return hooks;
}
} // namespace

CWaitCursor::CWaitCursor()
{
    if (Installed().begin) Installed().begin();
}

CWaitCursor::~CWaitCursor()
{
    if (Installed().end) Installed().end();
}

void CWaitCursor::Restore()
{
    if (Installed().restore) Installed().restore();
}

void CWaitCursor::InstallHooks(Hook begin, Hook end, Hook restore)
{
    Installed() = Hooks{begin, end, restore};
}
