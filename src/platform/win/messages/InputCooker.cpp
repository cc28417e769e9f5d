/*
 * Turns one raw input event into the window message for it, updating the shared key and cursor
 * state on the way. Modifiers are recorded first; keys then go to CookKey, while mouse input is
 * clamped, given a target and hit-tested to choose between a client and a non-client message. A
 * false result means there is no message to deliver, yet the key or button state has been
 * recorded. Messages sent along the way run window code that may destroy the target, so it is
 * checked again after them.
 */
#include "platform/win/messages/InputCooker.h"

#include "platform/win/base/KeyState.h"
#include "platform/win/messages/InputState.h"
#include "platform/win/messages/Messages.h"
#include "platform/win/messages/WinMessages.h"
#include "platform/win/windows/WinStyles.h"
#include "platform/win/windows/Window.h"
#include "platform/win/windows/WindowTable.h"

#include <QCursor>

namespace {

// Each button's messages are numbered down, up, double click: WM_RBUTTONDOWN is 0x0204, so its
// release is 0x0205 and its double click 0x0206. A button outside 0 to 2 counts as the left one.
UINT ClientMessage(RawInput::Kind kind, int button)
{
    const UINT downs[3] = {WM_LBUTTONDOWN, WM_RBUTTONDOWN, WM_MBUTTONDOWN};
    const UINT b = static_cast<UINT>(button < 0 || button > 2 ? 0 : button);
    switch (kind) {
    case RawInput::Kind::ButtonDown: return downs[b];
    case RawInput::Kind::ButtonUp: return downs[b] + 1;
    case RawInput::Kind::DoubleClick: return downs[b] + 2;
    default: return WM_MOUSEMOVE;
    }
}

WPARAM MouseKeys()
{
    InputState& in = InputState::Instance();
    WPARAM keys = 0;
    if (GetAsyncKeyState(in.ButtonKey(0)) & 0x8000) keys |= MK_LBUTTON;
    if (GetAsyncKeyState(in.ButtonKey(1)) & 0x8000) keys |= MK_RBUTTON;
    if (GetAsyncKeyState(VK_MBUTTON) & 0x8000) keys |= MK_MBUTTON;
    if (GetAsyncKeyState(VK_SHIFT) & 0x8000) keys |= MK_SHIFT;
    if (GetAsyncKeyState(VK_CONTROL) & 0x8000) keys |= MK_CONTROL;
    return keys;
}

void RecordButton(const RawInput& input)
{
    if (input.kind == RawInput::Kind::MouseMove) return;
    // A double click counts as a press, since it stands in for the second button-down.
    RecordKeyState(InputState::Instance().ButtonKey(input.button), input.kind != RawInput::Kind::ButtonUp);
}

bool CookKey(const RawInput& input, MSG* msg)
{
    const bool down = input.kind == RawInput::Kind::KeyDown;
    // Read before RecordKeyState overwrites it, to tell a repeat from a first press.
    const bool wasDown = (GetAsyncKeyState(input.key) & 0x8000) != 0;
    RecordKeyState(input.key, down);
    if (!IsWindow(input.window)) return false;
    // Alt alone makes a system key; together with Control it stays an ordinary one.
    const bool system = input.alt && !input.control;
    msg->hwnd = input.window;
    msg->message = down ? (system ? WM_SYSKEYDOWN : WM_KEYDOWN) : (system ? WM_SYSKEYUP : WM_KEYUP);
    msg->wParam = static_cast<WPARAM>(input.key);
    // The low word is a repeat count of 1, bit 30 says the key was down before and bit 31 that it
    // is being released: a held key gives 0x40000001, a release 0xC0000001.
    LPARAM flags = 1;
    if (wasDown || input.repeat) flags |= 1L << 30;
    if (!down) flags |= (1L << 30) | (1L << 31);
    msg->lParam = flags;
    return true;
}

} // namespace

bool InputCooker::Cook(const RawInput& input, MSG* msg)
{
    RecordKeyState(VK_SHIFT, input.shift);
    RecordKeyState(VK_CONTROL, input.control);
    RecordKeyState(VK_MENU, input.alt);
    msg->time = input.time;
    InputState& in = InputState::Instance();
    if (input.kind == RawInput::Kind::KeyDown || input.kind == RawInput::Kind::KeyUp) {
        // Key events use the last known cursor position.
        msg->pt = POINT{in.cursor.x(), in.cursor.y()};
        return CookKey(input, msg);
    }

    const QPoint screen = in.Clamp(input.global);
    // While the cursor is clipped the pointer does not leave the rectangle, as with the system: it is
    // moved back to where the program sees it.
    if (screen != input.global && InputState::PointerMayMove()) QCursor::setPos(screen);
    in.cursor = screen;
    in.cursorKnown = true;
    msg->pt = POINT{screen.x(), screen.y()};
    // A live capture window gets the mouse input wherever the pointer is; a destroyed one is
    // passed over.
    HWND target = in.capture && IsWindow(in.capture) ? in.capture : input.window;
    if (!IsWindow(target)) {
        RecordButton(input);
        return false;
    }
    RawInput::Kind kind = input.kind;
    WindowRecord* record = WindowTable::Instance().Find(target);
    // Without CS_DBLCLKS the window gets the second press as a plain button-down.
    if (kind == RawInput::Kind::DoubleClick && !(record->windowClass->info.style & CS_DBLCLKS))
        kind = RawInput::Kind::ButtonDown;
    const UINT client = ClientMessage(kind, input.button);
    const HWND previousMouseWindow = in.mouseWindow;
    in.mouseWindow = target;
    if (previousMouseWindow != target) in.ApplyCursor();

    int hit = HTCLIENT;
    // A capturing window is not hit-tested: hit stays HTCLIENT, so it gets client messages even
    // for points outside it.
    if (target != in.capture) {
        hit = static_cast<int>(SendMessage(target, WM_NCHITTEST, 0, MAKELPARAM(screen.x(), screen.y())));
        if (!IsWindow(target)) {
            RecordButton(input);
            return false;
        }
        if (kind != RawInput::Kind::ButtonUp)
            SendMessage(target, WM_SETCURSOR, reinterpret_cast<WPARAM>(target),
                        MAKELPARAM(static_cast<WORD>(hit), client));
    }
    // Recorded before MouseKeys runs, so a press includes its own button in wParam and a release
    // does not.
    RecordButton(input);
    if (!IsWindow(target)) return false;
    msg->hwnd = target;
    if (hit == HTCLIENT) {
        POINT local{screen.x(), screen.y()};
        ScreenToClient(target, &local);
        msg->message = client;
        msg->wParam = MouseKeys();
        // The WORD casts keep the low 16 bits of a negative coordinate: -5 becomes 0xFFFB, which
        // reads back as -5 through a signed 16-bit type.
        msg->lParam = MAKELPARAM(static_cast<WORD>(local.x), static_cast<WORD>(local.y));
    } else {
        // Both message ranges run in the same order, so the offset carries over: 0x0201 - 0x0200 +
        // 0x00A0 gives 0x00A1, WM_NCLBUTTONDOWN. These messages carry the hit code and screen
        // coordinates.
        msg->message = client - WM_MOUSEMOVE + WM_NCMOUSEMOVE;
        msg->wParam = static_cast<WPARAM>(static_cast<LONG_PTR>(hit));
        msg->lParam = MAKELPARAM(static_cast<WORD>(screen.x()), static_cast<WORD>(screen.y()));
    }
    return true;
}
