#include "platform/win/controls/ControlEventFilter.h"

#include "platform/win/base/KeyState.h"
#include "platform/win/dialogs/DialogNavigation.h"
#include "platform/win/messages/InputState.h"
#include "platform/win/messages/MessagePump.h"
#include "platform/win/messages/MessageQueue.h"
#include "platform/win/messages/Messages.h"
#include "platform/win/messages/QtKeys.h"
#include "platform/win/messages/WinMessages.h"
#include "platform/win/windows/WidgetEventGuard.h"
#include "platform/win/windows/WindowTable.h"

#include <QKeyEvent>
#include <QWidget>

namespace
{
bool IsModifier(int virtualKey)
{
    return virtualKey == VK_SHIFT || virtualKey == VK_CONTROL || virtualKey == VK_MENU;
}

// A key with Ctrl or Alt of a control outside dialogs (the tool bar's combo box) goes to the
// message filter first, where the frame's accelerators take it before the control would, as they
// take the keys of its plain windows: a combo box would take Ctrl+O as a letter to search for.
// Keys a control leaves, function keys among them, go on to its frame anyway. A dialog's controls
// keep their keys.
bool OfferToMessageFilter(HWND window, const QKeyEvent& key)
{
    const int virtualKey = VirtualKeyFromQt(key.key());
    const Qt::KeyboardModifiers modifiers = key.modifiers();
    const bool control = (modifiers & Qt::ControlModifier) != 0;
    const bool alt = (modifiers & Qt::AltModifier) != 0;
    if (virtualKey == 0 || IsModifier(virtualKey) || !(control || alt)) return false;
    if (DialogNavigation::DialogOf(window)) return false;
    RecordKeyState(VK_SHIFT, (modifiers & Qt::ShiftModifier) != 0);
    RecordKeyState(VK_CONTROL, control);
    RecordKeyState(VK_MENU, alt);
    MSG msg{};
    msg.hwnd = window;
    msg.message = alt && !control ? WM_SYSKEYDOWN : WM_KEYDOWN;
    msg.wParam = static_cast<WPARAM>(virtualKey);
    msg.lParam = 1;
    msg.time = static_cast<DWORD>(key.timestamp());
    const QPoint cursor = InputState::Instance().cursor;
    msg.pt = POINT{cursor.x(), cursor.y()};
    return PreTranslate(&msg);
}
void QueueEscape(HWND window, const QKeyEvent& key)
{
    RawInput input;
    input.window = window;
    input.kind = RawInput::Kind::KeyDown;
    input.key = VK_ESCAPE;
    const Qt::KeyboardModifiers modifiers = key.modifiers();
    input.shift = modifiers & Qt::ShiftModifier;
    input.control = modifiers & Qt::ControlModifier;
    input.alt = modifiers & Qt::AltModifier;
    input.repeat = key.isAutoRepeat();
    input.time = static_cast<DWORD>(key.timestamp());
    MessageQueue::Instance().PushInput(input);
    MessagePump::ScheduleDrain();
}
} // namespace

ControlEventFilter& ControlEventFilter::Instance()
{
    static ControlEventFilter* filter = new ControlEventFilter; // lives as long as the widgets it watches
    return *filter;
}

bool ControlEventFilter::eventFilter(QObject* watched, QEvent* event)
{
    auto* widget = qobject_cast<QWidget*>(watched);
    WindowRecord* record = widget ? WindowTable::Instance().FromWidget(widget) : nullptr;
    // A control made of several widgets adopts the one that takes the focus (the tabs of a tab control).
    if (!record && widget) record = WindowTable::Instance().FromWidget(widget->parentWidget());
    if (!record) return false;
    const HWND window = record->handle;
    WidgetEventGuard guard(widget);
    if (event->type() == QEvent::FocusIn) {
        const WidgetEventGuard::FocusMove moving;
        InputState& in = InputState::Instance();
        if (in.focus != window) {
            const HWND previous = in.focus;
            in.focus = window;
            if (previous) SendMessage(previous, WM_KILLFOCUS, reinterpret_cast<WPARAM>(window), 0);
            SendMessage(window, WM_SETFOCUS, reinterpret_cast<WPARAM>(previous), 0);
        }
        return false;
    }
    if (event->type() == QEvent::KeyRelease) {
        // A modifier let go in a control is let go for the whole layer, so that it never sticks.
        const int virtualKey = VirtualKeyFromQt(static_cast<QKeyEvent*>(event)->key());
        if (IsModifier(virtualKey) || virtualKey == VK_ESCAPE) RecordKeyState(virtualKey, false);
        return false;
    }
    if (event->type() != QEvent::KeyPress) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (OfferToMessageFilter(window, *key)) return true;
    int virtualKey = 0;
    bool shift = (key->modifiers() & Qt::ShiftModifier) != 0;
    switch (key->key()) {
    case Qt::Key_Tab:
        virtualKey = VK_TAB;
        break;
    case Qt::Key_Backtab:
        virtualKey = VK_TAB;
        shift = true;
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        virtualKey = VK_RETURN;
        break;
    case Qt::Key_Escape:
        // While a window holds the mouse (a drag out of this control runs) Escape is a message for the
        // loop that tracks the mouse: it ends the drag and closes no dialog.
        if (InputState::Instance().capture) {
            QueueEscape(window, *key);
            return true;
        }
        virtualKey = VK_ESCAPE;
        break;
    case Qt::Key_Left:
        virtualKey = VK_LEFT;
        break;
    case Qt::Key_Up:
        virtualKey = VK_UP;
        break;
    case Qt::Key_Right:
        virtualKey = VK_RIGHT;
        break;
    case Qt::Key_Down:
        virtualKey = VK_DOWN;
        break;
    default:
        return false;
    }
    const HWND dialog = DialogNavigation::DialogOf(window);
    return dialog && DialogNavigation::HandleKey(dialog, virtualKey, shift);
}
