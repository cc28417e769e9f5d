#include "platform/win/messages/Input.h"

#include "platform/win/base/KeyState.h"
#include "platform/win/messages/InputState.h"
#include "platform/win/messages/MessagePump.h"
#include "platform/win/messages/MessageQueue.h"
#include "platform/win/messages/Messages.h"
#include "platform/win/messages/WinMessages.h"
#include "platform/win/windows/ActivationFocus.h"
#include "platform/win/windows/QtBridge.h"
#include "platform/win/windows/Window.h"
#include "platform/win/windows/WindowTable.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>

namespace
{
// What GetClipCursor answers while the cursor is free: handed back, it frees the cursor again.
constexpr LONG Unclipped = 1L << 30;

} // namespace

HWND SetCapture(HWND window)
{
    InputState& in = InputState::Instance();
    const HWND previous = in.capture;
    if (!IsWindow(window) || previous == window) return previous;
    in.capture = window;
    if (previous && IsWindow(previous)) {
        SendMessage(previous, WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(window));
        // Losing the capture to another window ends a mouse mode as a cancel.
        SendMessage(previous, WM_CANCELMODE, 0, 0);
    }
    in.ApplyCursor();
    return previous;
}

BOOL ReleaseCapture()
{
    InputState& in = InputState::Instance();
    const HWND previous = in.capture;
    in.capture = nullptr;
    if (previous) in.ApplyCursor();
    if (previous && IsWindow(previous)) SendMessage(previous, WM_CAPTURECHANGED, 0, 0);
    return TRUE;
}

HWND GetCapture()
{
    InputState& in = InputState::Instance();
    if (in.capture && !IsWindow(in.capture)) {
        in.capture = nullptr;
        in.ApplyCursor();
    }
    return in.capture;
}

BOOL ClipCursor(const RECT* rect)
{
    InputState& in = InputState::Instance();
    if (!rect || (rect->left <= -Unclipped && rect->top <= -Unclipped && rect->right >= Unclipped &&
                  rect->bottom >= Unclipped))
        in.clip.reset();
    else
        in.clip = ToQRect(*rect);
    if (in.clip && in.cursorKnown) {
        const QPoint clamped = in.Clamp(in.cursor);
        // The pointer itself is held in the rectangle, as the system holds it.
        if (clamped != in.cursor && InputState::PointerMayMove()) QCursor::setPos(clamped);
        in.cursor = clamped;
    }
    return TRUE;
}

BOOL GetClipCursor(RECT* rect)
{
    if (!rect) return FALSE;
    InputState& in = InputState::Instance();
    if (in.clip) {
        *rect = ToRECT(*in.clip);
    } else {
        *rect = RECT{-Unclipped, -Unclipped, Unclipped, Unclipped};
    }
    return TRUE;
}

BOOL GetCursorPos(POINT* point)
{
    if (!point) return FALSE;
    InputState& in = InputState::Instance();
    if (!in.cursorKnown) {
        in.cursor = qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QCursor::pos() : QPoint();
        in.cursorKnown = true;
    }
    *point = ToPOINT(in.Clamp(in.cursor));
    return TRUE;
}

BOOL SetCursorPos(int x, int y)
{
    InputState& in = InputState::Instance();
    in.cursor = in.Clamp(QPoint(x, y));
    in.cursorKnown = true;
    if (InputState::PointerMayMove()) QCursor::setPos(in.cursor);
    // As with the system, the window under the cursor (or the capture) hears a mouse move there, even
    // when the cursor stays where it was: that lets it set its cursor again.
    RawInput move;
    move.kind = RawInput::Kind::MouseMove;
    move.window = WindowFromPoint(ToPOINT(in.cursor));
    move.global = in.cursor;
    move.shift = (GetAsyncKeyState(VK_SHIFT) & 0x8000) != 0;
    move.control = (GetAsyncKeyState(VK_CONTROL) & 0x8000) != 0;
    move.alt = (GetAsyncKeyState(VK_MENU) & 0x8000) != 0;
    move.time = MessageQueue::Instance().LastTime();
    if (move.window || GetCapture()) {
        MessageQueue::Instance().PushPlacedMove(move);
        MessagePump::ScheduleDrain();
    }
    return TRUE;
}

HCURSOR SetCursor(HCURSOR cursor)
{
    InputState& in = InputState::Instance();
    const HCURSOR previous = in.shape;
    in.shape = cursor;
    if (previous != cursor) in.ApplyCursor();
    return previous;
}

HCURSOR GetCursor()
{
    return InputState::Instance().shape;
}

HWND SetFocus(HWND window)
{
    InputState& in = InputState::Instance();
    const HWND previous = in.focus;
    if (window && !IsWindow(window)) return nullptr;
    if (window == previous) return previous;
    in.focus = window;
    if (previous && IsWindow(previous))
        SendMessage(previous, WM_KILLFOCUS, reinterpret_cast<WPARAM>(window), 0);
    if (window) {
        if (WindowRecord* record = WindowTable::Instance().Find(window); record && record->widget) {
            // The focus given to a window in another of the program's top-level windows (a month calendar
            // popped up from a dialog) activates that top-level window, as the system does: the window
            // system sends the keys to the active window only.
            QWidget* top = record->widget->window();
            if (top->isVisible() && top->isEnabled() && QApplication::activeWindow() != top) RequestActivation(top);
            record->widget->setFocus(Qt::OtherFocusReason);
        }
        SendMessage(window, WM_SETFOCUS, reinterpret_cast<WPARAM>(previous), 0);
    }
    return previous;
}

HWND GetFocus()
{
    InputState& in = InputState::Instance();
    if (in.focus && !IsWindow(in.focus)) in.focus = nullptr;
    return in.focus;
}

BOOL SwapMouseButton(BOOL swap)
{
    InputState& in = InputState::Instance();
    const BOOL previous = in.swapped;
    in.swapped = swap != FALSE;
    return previous;
}

BOOL MessageBeep(UINT type)
{
    InputState& in = InputState::Instance();
    if (in.beepHook)
        in.beepHook(type);
    else if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        QApplication::beep();
    return TRUE;
}

MessageBeepHook SetMessageBeepHook(MessageBeepHook hook)
{
    InputState& in = InputState::Instance();
    MessageBeepHook previous = in.beepHook;
    in.beepHook = hook;
    return previous;
}
