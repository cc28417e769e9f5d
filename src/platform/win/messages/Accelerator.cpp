/*
 * Turns key messages into commands through accelerator tables. A registered table is copied when
 * first loaded, one made from an array at once, and both are then found in Made() by handle.
 * TranslateAccelerator tries the entries in order and sends the command of the first match, so an
 * earlier entry hides a later one for the same key.
 */
#include "platform/win/messages/Accelerator.h"

#include "platform/win/base/KeyState.h"
#include "platform/win/messages/Messages.h"
#include "platform/win/messages/WinMessages.h"
#include "platform/win/windows/Resources.h"
#include "platform/win/windows/Window.h"

#include <cctype>
#include <map>
#include <memory>

namespace
{
struct AcceleratorTable {
    std::vector<ACCEL> entries;
};

// Built on the first call, so registrations made during static initialisation work in whatever
// order they run.
std::map<int, const std::vector<ACCEL>*>& Registered()
{
    static std::map<int, const std::vector<ACCEL>*> tables;
    return tables;
}

// Tables made by load or creation, kept for the process: handles are their addresses.
std::map<HACCEL, std::unique_ptr<AcceleratorTable>>& Made()
{
    static std::map<HACCEL, std::unique_ptr<AcceleratorTable>> tables;
    return tables;
}

HACCEL Keep(std::vector<ACCEL> entries)
{
    auto table = std::make_unique<AcceleratorTable>();
    table->entries = std::move(entries);
    // Moving the unique_ptr does not move the table, so the address taken here stays its key.
    auto handle = reinterpret_cast<HACCEL>(table.get());
    Made()[handle] = std::move(table);
    return handle;
}

bool Held(int key)
{
    // The high bit means the key is down; the low bit is only the toggle state.
    return (GetKeyState(key) & 0x8000) != 0;
}
} // namespace

void RegisterAcceleratorTable(int id, const std::vector<ACCEL>* table)
{
    // Only the pointer is stored, so the vector must live until its first load. Registering the
    // number again later does not change a table already loaded.
    Registered()[id] = table;
}

HACCEL LoadAccelerators(HINSTANCE, LPCSTR name)
{
    if (!IS_INTRESOURCE(name)) return nullptr;
    static std::map<int, HACCEL> loaded;
    const int id = static_cast<int>(reinterpret_cast<ULONG_PTR>(name));
    auto it = Registered().find(id);
    if (it == Registered().end() || !it->second) return nullptr;
    // A new number gets a null handle here, which marks it as not yet copied; later loads answer
    // the stored handle.
    HACCEL& handle = loaded[id];
    if (!handle) handle = Keep(*it->second);
    return handle;
}

HACCEL CreateAcceleratorTable(const ACCEL* entries, int count)
{
    if (!entries || count <= 0) return nullptr;
    return Keep(std::vector<ACCEL>(entries, entries + count));
}

BOOL DestroyAcceleratorTable(HACCEL table)
{
    return Made().erase(table) > 0;
}

BOOL TranslateAccelerator(HWND window, HACCEL table, MSG* msg)
{
    auto it = Made().find(table);
    // A disabled window, such as the owner of an open modal dialog, gets no command from its keys.
    if (!window || !msg || it == Made().end() || !IsWindowEnabled(window)) return FALSE;
    const bool keyDown = msg->message == WM_KEYDOWN || msg->message == WM_SYSKEYDOWN;
    const bool character = msg->message == WM_CHAR;
    if (!keyDown && !character) return FALSE;
    const bool shift = Held(VK_SHIFT);
    const bool control = Held(VK_CONTROL);
    const bool alt = Held(VK_MENU);
    for (const ACCEL& entry : it->second->entries) {
        if (entry.fVirt & FVIRTKEY) {
            if (!keyDown || entry.key != static_cast<WORD>(msg->wParam)) continue;
            // Modifiers must match exactly: an entry with fVirt 0x09 (FVIRTKEY and FCONTROL) does
            // not fire while Shift is also held, as its FSHIFT bit is clear.
            if (shift != ((entry.fVirt & FSHIFT) != 0) || control != ((entry.fVirt & FCONTROL) != 0) ||
                alt != ((entry.fVirt & FALT) != 0))
                continue;
        } else {
            if (!character || entry.key != static_cast<WORD>(msg->wParam)) continue;
            // The character code already reflects Shift and Control, 'a' being 97 and 'A' 65, so
            // only Alt is compared.
            if (((entry.fVirt & FALT) != 0) != alt) continue;
        }
        // The 1 in the high word tells the window that the command came from an accelerator; menu
        // commands carry 0.
        SendMessage(window, WM_COMMAND, MAKEWPARAM(entry.cmd, 1), 0);
        return TRUE;
    }
    return FALSE;
}
