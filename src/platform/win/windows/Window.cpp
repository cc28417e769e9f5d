/*
 * Implements the Win32 window calls on top of Qt widgets. A handle leads through WindowTable to a
 * WindowRecord, which holds the style, procedure, text, extra bytes and parent, and which points
 * to the widget that shows the window. Creation registers the record first, then builds the
 * widget, then sends the creation messages; destruction runs roughly the other way and removes the
 * record before the widget is deleted. Messages run program code that may destroy the window, so a
 * record pointer has to be looked up again by handle after a SendMessage before it is used.
 */
#include "platform/win/windows/Window.h"

#include "platform/win/gdi/Paint.h"
#include "platform/win/messages/Input.h"
#include "platform/win/messages/InputState.h"
#include "platform/win/messages/Messages.h"
#include "platform/win/messages/WinMessages.h"
#include "platform/win/windows/ActivationFocus.h"
#include "platform/win/windows/NonClientFrame.h"
#include "platform/win/windows/QtBridge.h"
#include "platform/win/windows/Resources.h"
#include "platform/win/windows/TimerTable.h"
#include "platform/win/windows/WidgetEventGuard.h"
#include "platform/win/windows/WinStyles.h"
#include "platform/win/windows/WindowGeometry.h"
#include "platform/win/windows/WindowLayer.h"
#include "platform/win/windows/WindowPlacement.h"
#include "platform/win/windows/WindowStack.h"
#include "platform/win/windows/WindowTable.h"
#include "platform/win/windows/WindowWidget.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <cstring>

namespace
{
// The one hook slot that CreateWindowEx consults; null means no hook is installed.
WindowCreateHook createHook = nullptr;

// Gives the key under which a class is stored and found. An integer atom passed in place of a
// string becomes "#" and its number, so 32770 turns into "#32770"; null becomes an empty name.
std::string ClassName(LPCSTR name)
{
    if (!name) return std::string();
    if (IS_INTRESOURCE(name)) return "#" + std::to_string(reinterpret_cast<ULONG_PTR>(name));
    return name;
}

QWidget* MakeWidget(WindowRecord& record, const CREATESTRUCT& create, QWidget* parentWidget)
{
    // A class with a factory supplies its own widget. Clearing ownImage here makes CreateWindowEx
    // skip the backing image and the initial update region.
    if (record.windowClass->factory) {
        record.ownImage = false;
        return record.windowClass->factory(record.handle, create, parentWidget);
    }
    Qt::WindowFlags flags = parentWidget ? Qt::Widget : Qt::Window;
    // A popup without a caption has no frame (a tooltip, the splash, a drag's ghost); a window with one
    // gets the window manager's frame, or where none runs the layer's (NonClientFrame).
    if (!parentWidget && (create.style & WS_POPUP) && (create.style & WS_CAPTION) != WS_CAPTION)
        flags |= Qt::FramelessWindowHint;
    if (!parentWidget && (create.dwExStyle & WS_EX_TOPMOST)) flags |= Qt::WindowStaysOnTopHint;
    return new WindowWidget(record.handle, parentWidget, flags);
}

// Accepts null for either window, so callers can pass the result of a failed owner lookup
// directly. The window that is going away is refused even while it is still visible.
bool MayTakeActivation(const QWidget* top, const QWidget* leaving)
{
    if (!top || top == leaving || !top->isVisible() || !top->isEnabled()) return false;
    // A top-level widget may be the frame around a window and then has no record of its own; the
    // window it frames is looked up instead.
    const WindowRecord* record = WindowTable::Instance().FromWidget(top);
    if (!record)
        if (HWND framed = NonClientFrame::Owner(top)) record = WindowTable::Instance().Find(framed);
    // Only the program's own windows, and not those that stay on top without taking the keys (tooltips).
    return record && !(record->exStyle & WS_EX_TOPMOST) && !(top->windowFlags() & Qt::WindowDoesNotAcceptFocus);
}

// Climbs to the top-level widget, so an owner handle that names a child control, or a window
// inside a frame, still yields the window that can be activated.
QWidget* OwnerWindow(HWND ownerHandle)
{
    const WindowRecord* owner = WindowTable::Instance().Find(ownerHandle);
    return owner && owner->widget ? owner->widget->window() : nullptr;
}

// The active top-level window going away hands the activation to its owner, or without one to the
// topmost of the program's other windows, as the system does: the keys go on to the window the user came
// from (the dialog under the month calendar it popped up, the main window under the project list).
// An owner that may take it has it at once, before any input that waits for the program (a click that
// opens the next calendar) is handled; else the choice is made once the program is back in its loop,
// when a modal dialog that ended has enabled its owner again.
void PassActivation(const WindowRecord& record, QWidget* outer)
{
    // Must run before the window is hidden, because it only acts while outer is still Qt's active
    // window. Both callers, DestroyWindow and ShowWindow, keep that order.
    if (!outer || !outer->isWindow() || (record.style & WS_CHILD) || QApplication::activeWindow() != outer) return;
    const HWND ownerHandle = record.parent;
    if (QWidget* owner = OwnerWindow(ownerHandle); MayTakeActivation(owner, outer)) {
        RequestActivation(owner);
        return;
    }
    // Snapshot of the request count. If it differs when the timer fires, somebody asked for an
    // activation in between and this choice is dropped.
    const int asked = ActivationRequests();
    // Captures the owner's handle and a QPointer instead of the record and a raw pointer: both the
    // record and the widget may be gone by the time the loop runs this.
    QTimer::singleShot(0, qApp, [ownerHandle, asked, leaving = QPointer<QWidget>(outer)] {
        // Another window took the activation meanwhile, or was asked to.
        if (QWidget* active = QApplication::activeWindow(); (active && active != leaving) || asked != ActivationRequests())
            return;
        // The owner is looked up and tested anew, since it may have been enabled or destroyed
        // since the first attempt.
        QWidget* next = OwnerWindow(ownerHandle);
        if (!MayTakeActivation(next, leaving)) {
            next = nullptr;
            for (QWidget* top : WindowStack::TopLevels())
                if (MayTakeActivation(top, leaving)) {
                    next = top;
                    break;
                }
        }
        if (next) RequestActivation(next);
    });
}
} // namespace

ATOM RegisterClass(const WNDCLASS* windowClass)
{
    WindowLayer::Ensure();
    // A class needs both a name and a window procedure; without either, 0 is returned and nothing
    // is registered.
    if (!windowClass || !windowClass->lpszClassName || !windowClass->lpfnWndProc) return 0;
    return WindowTable::Instance().AddClass(ClassName(windowClass->lpszClassName), *windowClass, nullptr);
}

BOOL UnregisterClass(LPCSTR className, HINSTANCE)
{
    return WindowTable::Instance().RemoveClass(ClassName(className));
}

BOOL GetClassInfo(HINSTANCE, LPCSTR className, WNDCLASS* windowClass)
{
    WindowLayer::Ensure();
    auto record = WindowTable::Instance().FindClass(ClassName(className));
    if (!record || !windowClass) return FALSE;
    *windowClass = record->info;
    // The copied structure gets the caller's own name pointer, so that name must live as long as
    // the caller uses the structure.
    windowClass->lpszClassName = className;
    return TRUE;
}

int GetClassName(HWND window, LPSTR buffer, int size)
{
    WindowRecord* record = WindowTable::Instance().Find(window);
    if (!record || !buffer || size <= 0) return 0;
    const std::string& name = record->windowClass->name;
    // One byte is kept for the terminator. A ten-character name read into a buffer of 5 gives 4
    // characters and the return value 4.
    const int n = std::min(static_cast<int>(name.size()), size - 1);
    std::memcpy(buffer, name.data(), static_cast<size_t>(n));
    buffer[n] = '\0';
    return n;
}

HWND CreateWindowEx(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int width,
                    int height, HWND parent, HMENU menuOrId, HINSTANCE instance, void* param)
{
    WindowLayer::Ensure();
    WindowTable& table = WindowTable::Instance();
    auto windowClass = table.FindClass(ClassName(className));
    WindowRecord* parentRecord = table.Find(parent);
    const bool child = (style & WS_CHILD) != 0;
    // A child cannot exist without a living parent. For a top-level window the parent argument is
    // only an owner and may be null.
    if (!windowClass || (child && !parentRecord)) return nullptr;

    auto owned = std::make_unique<WindowRecord>();
    owned->windowClass = windowClass;
    owned->proc = windowClass->info.lpfnWndProc;
    // The extra bytes start as zero, and a negative count is taken as none.
    owned->extra.assign(static_cast<size_t>(std::max(0, windowClass->info.cbWndExtra)), 0);
    owned->style = style;
    owned->exStyle = exStyle;
    // One field serves two roles: the parent of a child window, the owner of a top-level one.
    // WS_CHILD in the style tells which.
    owned->parent = parent;
    // The menu argument doubles as the control id, but only for children.
    owned->id = child ? static_cast<LONG_PTR>(reinterpret_cast<ULONG_PTR>(menuOrId)) : 0;
    owned->instance = instance;
    owned->text = windowName ? windowName : "";
    // Registered before the widget exists and before any message is sent, so the hook and the
    // window procedure can already use the handle. Ownership moves to the table here, hence the
    // lookup that follows.
    HWND handle = table.Add(std::move(owned));
    WindowRecord* record = table.Find(handle);

    // Defaults are filled in before the sizes are clamped, because CW_USEDEFAULT is negative and
    // would otherwise end up as a size of 0. With all four defaulted, a top-level window gets 100,
    // 100, 640, 480 and a child gets zeros.
    if (x == CW_USEDEFAULT) x = child ? 0 : 100;
    if (y == CW_USEDEFAULT) y = child ? 0 : 100;
    if (width == CW_USEDEFAULT) width = child ? 0 : 640;
    if (height == CW_USEDEFAULT) height = child ? 0 : 480;
    width = std::max(0, width);
    height = std::max(0, height);

    CREATESTRUCT create{
        param,      instance,  menuOrId, parent, height, width, y, x, static_cast<LONG>(style),
        windowName, className, exStyle};
    QWidget* parentWidget = child ? parentRecord->widget.data() : nullptr;
    QWidget* widget = MakeWidget(*record, create, parentWidget);
    // A see-through child gives up its own image, so the block below allocates no backing for it.
    if (child && (exStyle & WS_EX_TRANSPARENT) && record->ownImage) {
        record->ownImage = false;
        record->seeThrough = true;
        // Not opaque: Qt paints the parent under it.
        widget->setAttribute(Qt::WA_OpaquePaintEvent, false);
    }
    WindowTable::Tag(widget, handle);
    record->widget = widget;
    widget->setGeometry(x, y, width, height);
    // The whole client area starts out invalid and marked for erasing, so the first paint covers
    // all of it.
    if (record->ownImage) {
        record->backing = WindowGeometry::NewBacking(QSize(width, height));
        record->update = QRegion(0, 0, width, height);
        record->erase = true;
    }
    // Hidden explicitly, because Qt would otherwise show the child along with its parent even when
    // WS_VISIBLE was not given.
    if (child) widget->setVisible(false);

    if (createHook) createHook(handle, create);
    // The two creation messages refuse in different ways: WM_NCCREATE by returning 0, WM_CREATE
    // further down by returning -1. Either way the half-made window is destroyed and the caller
    // gets null.
    if (!SendMessage(handle, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&create))) {
        DestroyWindow(handle);
        return nullptr;
    }
    // From here on the record is fetched again before each step, as a message handler may have
    // destroyed the window in the step before.
    if ((record = table.Find(handle))) NonClientFrame::Update(*record);
    if (!IsWindow(handle)) return nullptr;
    if ((record = table.Find(handle))) WindowGeometry::Place(*record, WindowGeometry::Placed(*record));
    if (!child && parent) KeepAboveOwner(WindowGeometry::Outer(*table.Find(handle)), parent);
    if (SendMessage(handle, WM_CREATE, 0, reinterpret_cast<LPARAM>(&create)) == -1) {
        DestroyWindow(handle);
        return nullptr;
    }
    record = table.Find(handle);
    if (!record) return nullptr;
    WindowGeometry::ClientResized(*record);
    if ((record = table.Find(handle))) WindowGeometry::ClientMoved(*record);
    record = table.Find(handle);
    if (record && (record->style & WS_VISIBLE)) {
        // The bit is cleared first because ShowWindow compares it with the request: were it still
        // set, the window would count as visible already and the widget would never be shown.
        record->style &= ~WS_VISIBLE;
        ShowWindow(handle, SW_SHOW);
    }
    // Showing sends messages too, so the window may be gone by now; the caller then gets null
    // instead of a dead handle.
    return IsWindow(handle) ? handle : nullptr;
}

HWND CreateWindow(LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int width, int height,
                  HWND parent, HMENU menuOrId, HINSTANCE instance, void* param)
{
    return CreateWindowEx(0, className, windowName, style, x, y, width, height, parent, menuOrId, instance,
                          param);
}

BOOL DestroyWindow(HWND window)
{
    WindowTable& table = WindowTable::Instance();
    WindowRecord* record = table.Find(window);
    // The flag stops recursion: a handler that calls DestroyWindow for the same window while it is
    // being destroyed gets FALSE.
    if (!record || record->destroying) return FALSE;
    record->destroying = true;
    InputState& in = InputState::Instance();
    if (in.capture == window) ReleaseCapture();
    // The activation is passed on while the window is still the active one, and the window
    // disappears from the screen before the program starts its cleanup in WM_DESTROY.
    if (QWidget* outer = WindowGeometry::Outer(*record)) {
        PassActivation(*record, outer);
        outer->hide();
    }
    SendMessage(window, WM_DESTROY, 0, 0);
    // Children go between the two messages: in WM_DESTROY the parent still finds its children, in
    // WM_NCDESTROY they are gone. The list includes owned pop-ups, which is why GetDlgItem has to
    // filter it, so these are destroyed with their owner.
    for (HWND child : table.Children(window))
        DestroyWindow(child);
    SendMessage(window, WM_NCDESTROY, 0, 0);
    // Done after the last message, so timers that a handler started during the destruction are
    // stopped as well.
    TimerTable::Instance().KillAll(window);
    // Shared input state must not keep a dead handle. The capture is checked a second time because
    // a handler may have taken it again since the release above.
    if (in.focus == window) in.focus = nullptr;
    if (in.mouseWindow == window) in.mouseWindow = nullptr;
    if (in.capture == window) in.capture = nullptr;
    // The record leaves the table first, so a lookup by this handle fails while the widget is
    // being deleted. The local pointer keeps the record alive long enough to find its outermost
    // widget.
    std::unique_ptr<WindowRecord> removed = table.Remove(window);
    if (removed) WidgetEventGuard::Delete(WindowGeometry::Outer(*removed));
    return TRUE;
}

BOOL IsWindow(HWND window)
{
    return window && WindowTable::Instance().Find(window) != nullptr;
}

LRESULT CallWindowProc(WNDPROC proc, HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return proc ? proc(window, message, wParam, lParam) : 0;
}

// Returns 0 for an unknown window, an unknown index or an offset out of range, which a caller
// cannot tell from a stored 0.
LONG_PTR GetWindowLongPtr(HWND window, int index)
{
    WindowRecord* record = WindowTable::Instance().Find(window);
    if (!record) return 0;
    if (index >= 0) {
        // The full LONG_PTR must fit. With 16 extra bytes and 8-byte values, index 8 is the last
        // one that can be read; index 9 gives 0.
        if (static_cast<size_t>(index) + sizeof(LONG_PTR) > record->extra.size()) return 0;
        LONG_PTR value = 0;
        // Copied bytewise, since an offset into the extra bytes need not be aligned for a
        // LONG_PTR.
        std::memcpy(&value, record->extra.data() + index, sizeof value);
        return value;
    }
    switch (index) {
    case GWLP_WNDPROC:
        return reinterpret_cast<LONG_PTR>(record->proc);
    case GWLP_HINSTANCE:
        return reinterpret_cast<LONG_PTR>(record->instance);
    case GWLP_ID:
        return record->id;
    case GWL_STYLE:
        return static_cast<LONG_PTR>(record->style);
    case GWL_EXSTYLE:
        return static_cast<LONG_PTR>(record->exStyle);
    case GWLP_USERDATA:
        return record->userData;
    default:
        return 0;
    }
}

// Answers the previous value, read through GetWindowLongPtr before it is overwritten. A failed
// call answers 0 and changes nothing.
LONG_PTR SetWindowLongPtr(HWND window, int index, LONG_PTR value)
{
    WindowRecord* record = WindowTable::Instance().Find(window);
    if (!record) return 0;
    const LONG_PTR old = GetWindowLongPtr(window, index);
    if (index >= 0) {
        if (static_cast<size_t>(index) + sizeof(LONG_PTR) > record->extra.size()) return 0;
        std::memcpy(record->extra.data() + index, &value, sizeof value);
        return old;
    }
    switch (index) {
    case GWLP_WNDPROC:
        // Replaces the procedure of this one window, not of its class. The old one is returned so
        // that the new procedure can pass messages on to it with CallWindowProc.
        record->proc = reinterpret_cast<WNDPROC>(value);
        break;
    case GWLP_HINSTANCE:
        record->instance = reinterpret_cast<HINSTANCE>(value);
        break;
    case GWLP_ID:
        record->id = value;
        break;
    case GWL_STYLE:
        // Only the record changes: no message is sent, and the widget is neither shown, enabled
        // nor framed anew. ShowWindow and EnableWindow keep bit and widget in step.
        record->style = static_cast<DWORD>(value);
        break;
    case GWL_EXSTYLE:
        record->exStyle = static_cast<DWORD>(value);
        break;
    case GWLP_USERDATA:
        record->userData = value;
        break;
    default:
        return 0;
    }
    return old;
}

LONG GetWindowLong(HWND window, int index)
{
    // The value is narrowed to LONG. Where pointers are wider, procedures and pointers kept as
    // user data need the Ptr variants.
    return static_cast<LONG>(GetWindowLongPtr(window, index));
}

LONG SetWindowLong(HWND window, int index, LONG value)
{
    return static_cast<LONG>(SetWindowLongPtr(window, index, value));
}

HWND GetParent(HWND window)
{
    WindowRecord* record = WindowTable::Instance().Find(window);
    // For a top-level window this is its owner, as both are kept in the same field.
    return record ? record->parent : nullptr;
}

int GetDlgCtrlID(HWND window)
{
    WindowRecord* record = WindowTable::Instance().Find(window);
    return record && (record->style & WS_CHILD) ? static_cast<int>(record->id) : 0;
}

HWND GetDlgItem(HWND parent, int id)
{
    // Only child windows carry control ids: an owned pop-up (id 0) is no control of its owner.
    for (HWND child : WindowTable::Instance().Children(parent)) {
        WindowRecord* record = WindowTable::Instance().Find(child);
        if (record && (record->style & WS_CHILD) && static_cast<int>(record->id) == id) return child;
    }
    return nullptr;
}

BOOL SetWindowText(HWND window, LPCSTR text)
{
    // Text is set and read through messages, not from the record directly, so a window procedure
    // can keep or change the text in its own way.
    return static_cast<BOOL>(SendMessage(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text)));
}

int GetWindowText(HWND window, LPSTR buffer, int size)
{
    return static_cast<int>(
        SendMessage(window, WM_GETTEXT, static_cast<WPARAM>(size), reinterpret_cast<LPARAM>(buffer)));
}

int GetWindowTextLength(HWND window)
{
    return static_cast<int>(SendMessage(window, WM_GETTEXTLENGTH, 0, 0));
}

BOOL MoveWindow(HWND window, int x, int y, int width, int height, BOOL repaint)
{
    WindowRecord* record = WindowTable::Instance().Find(window);
    if (!record || !record->widget) return FALSE;
    // Negative sizes are taken as 0.
    WindowGeometry::Place(*record, QRect(x, y, std::max(0, width), std::max(0, height)));
    NonClientFrame::Update(*record);
    WindowGeometry::ClientResized(*record);
    // The resize before this may have run handlers, so the window is looked up again, and once
    // more before it is invalidated. The call still answers TRUE if the window was destroyed on
    // the way.
    if ((record = WindowTable::Instance().Find(window))) WindowGeometry::ClientMoved(*record);
    if (repaint && IsWindow(window)) InvalidateRect(window, nullptr, TRUE);
    return TRUE;
}

// Returns whether the window was visible before the call, not whether the call succeeded.
BOOL ShowWindow(HWND window, int command)
{
    WindowRecord* record = WindowTable::Instance().Find(window);
    if (!record) return FALSE;
    const bool wasVisible = (record->style & WS_VISIBLE) != 0;
    const bool show = command != SW_HIDE;
    // Applied before the early return below, so a window that is already visible can still be
    // maximized, minimized or restored.
    if (show && record->widget) ApplyShowCommand(WindowGeometry::Outer(*record), command);
    if (show == wasVisible) return wasVisible;
    // Sent only on a real change and before the style bit is switched, so a handler that checks
    // visibility still sees the old state.
    SendMessage(window, WM_SHOWWINDOW, show, 0);
    record = WindowTable::Instance().Find(window);
    if (!record) return wasVisible;
    if (show)
        record->style |= WS_VISIBLE;
    else
        record->style &= ~WS_VISIBLE;
    // A window shown goes on top of the others, as the window system stacks it.
    if (show && !(record->style & WS_CHILD)) record->zOrder = WindowTable::Instance().NextZOrder();
    QWidget* outer = WindowGeometry::Outer(*record);
    // Has to precede setVisible(false), after which the window would no longer be the active one.
    if (!show) PassActivation(*record, outer);
    // Shown with a command that activates, a top-level window (a dialog, a catalogue) becomes the active
    // window, as the system makes it: the keys go to it, with or without a window manager. Shown without
    // (a tooltip), it is one a window manager does not give the keys to either.
    const bool activates = command != SW_SHOWNOACTIVATE && command != SW_SHOWMINNOACTIVE && command != SW_SHOWNA &&
                           command != SW_MINIMIZE;
    if (show && outer && outer->isWindow() && !(record->style & WS_CHILD)) {
        outer->setAttribute(Qt::WA_ShowWithoutActivating, !activates);
        // Qt hides a widget whose window flags change, so both settings come before setVisible.
        outer->setWindowFlag(Qt::WindowDoesNotAcceptFocus, !activates);
    }
    if (outer) outer->setVisible(show);
    // Qt forgets the owner it told the window manager of when it maps the window: told again.
    if (show && outer && outer->isWindow() && !(record->style & WS_CHILD) && record->parent)
        KeepAboveOwner(outer, record->parent);
    // A disabled window, such as one behind a modal dialog, is shown but does not get the keys.
    if (show && activates && outer && outer->isWindow() && !(record->style & WS_CHILD) && outer->isEnabled())
        RequestActivation(outer);
    // Without a window manager the windows that stay on top are raised above the one shown.
    if (show && outer && outer->isWindow() && !(record->style & WS_CHILD) && !WindowManagerRuns())
        RaiseTopmostWindows();
    return wasVisible;
}

BOOL IsWindowVisible(HWND window)
{
    // Climbs from child to parent until it reaches a window without WS_CHILD. A child with its own
    // bit set still counts as hidden under a hidden parent, while the visibility of a top-level
    // window's owner plays no part.
    for (WindowRecord* record = WindowTable::Instance().Find(window); record;
         record = WindowTable::Instance().Find(record->parent)) {
        if (!(record->style & WS_VISIBLE)) return FALSE;
        if (!(record->style & WS_CHILD)) return TRUE;
    }
    return FALSE;
}

BOOL EnableWindow(HWND window, BOOL enable)
{
    WindowRecord* record = WindowTable::Instance().Find(window);
    if (!record) return FALSE;
    const bool wasDisabled = (record->style & WS_DISABLED) != 0;
    if (enable)
        record->style &= ~WS_DISABLED;
    else
        record->style |= WS_DISABLED;
    // Set on the outermost widget, so a frame around the window follows too, and done even if the
    // bit did not change.
    if (QWidget* outer = WindowGeometry::Outer(*record)) outer->setEnabled(enable);
    // Both sides say "disabled", before and after. Disabling a window that is already disabled
    // compares true with true and sends no WM_ENABLE.
    if (wasDisabled == !enable) return wasDisabled;
    SendMessage(window, WM_ENABLE, enable, 0);
    return wasDisabled;
}

BOOL IsWindowEnabled(HWND window)
{
    WindowRecord* record = WindowTable::Instance().Find(window);
    // Looks at the window's own bit only; a disabled parent does not show here.
    return record && !(record->style & WS_DISABLED);
}

BOOL GetClientRect(HWND window, RECT* rect)
{
    WindowRecord* record = WindowTable::Instance().Find(window);
    if (!record || !record->widget || !rect) return FALSE;
    *rect = RECT{0, 0, record->widget->width(), record->widget->height()};
    return TRUE;
}

BOOL GetWindowRect(HWND window, RECT* rect)
{
    WindowRecord* record = WindowTable::Instance().Find(window);
    if (!record || !record->widget || !rect) return FALSE;
    const QWidget* outer = WindowGeometry::Outer(*record);
    const QRect placed = WindowGeometry::Placed(*record);
    *rect = ToRECT(placed.translated(outer->mapToGlobal(QPoint(0, 0)) - outer->geometry().topLeft()));
    return TRUE;
}

BOOL ClientToScreen(HWND window, POINT* point)
{
    WindowRecord* record = WindowTable::Instance().Find(window);
    if (!record || !record->widget || !point) return FALSE;
    // The origin is that of the client widget, not of a frame around it. ScreenToClient subtracts
    // the same point, so the two calls undo each other.
    const QPoint origin = record->widget->mapToGlobal(QPoint(0, 0));
    point->x += origin.x();
    point->y += origin.y();
    return TRUE;
}

BOOL ScreenToClient(HWND window, POINT* point)
{
    WindowRecord* record = WindowTable::Instance().Find(window);
    if (!record || !record->widget || !point) return FALSE;
    const QPoint origin = record->widget->mapToGlobal(QPoint(0, 0));
    point->x -= origin.x();
    point->y -= origin.y();
    return TRUE;
}

HWND WindowFromPoint(POINT screenPoint)
{
    WindowTable& table = WindowTable::Instance();
    const QPoint p = ToQPoint(screenPoint);
    // The topmost of all the program's shown windows there: a window of another kind (a menu of Qt's
    // own) over it hides what lies below.
    QWidget* outer = WindowStack::TopLevelAt(p);
    if (!outer) return nullptr;
    // Starts at the deepest widget under the point and climbs to the first one that is a window or
    // a frame, so helper widgets inside a control resolve to that control. With no child there,
    // the top-level widget itself is asked below.
    for (QWidget* w = outer->childAt(outer->mapFromGlobal(p)); w && w != outer; w = w->parentWidget()) {
        if (WindowRecord* record = table.FromWidget(w)) return record->handle;
        if (HWND framed = NonClientFrame::Owner(w)) return framed;
    }
    if (WindowRecord* record = table.FromWidget(outer)) return record->handle;
    // Null for a Qt window that neither has a record nor frames one.
    return NonClientFrame::Owner(outer);
}

HINSTANCE GetModuleHandle(LPCSTR)
{
    // The name is ignored; the same non-null value is returned for each call.
    return reinterpret_cast<HINSTANCE>(static_cast<ULONG_PTR>(0x400000));
}

WindowCreateHook SetWindowCreateHook(WindowCreateHook hook)
{
    // The previous hook is handed back so a caller can chain to it or restore it. Passing null
    // switches the hook off.
    WindowCreateHook previous = createHook;
    createHook = hook;
    return previous;
}
