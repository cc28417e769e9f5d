/*
 * Maps show commands, placements and activation onto Qt's window states. WindowManagerRuns decides
 * who does the rest: where a manager runs, stacking, activation after showing and the normal
 * rectangle are left to it and Qt; where none runs, this code raises and activates windows itself
 * and keeps the normal rectangle as a property of the widget. That property exists only from
 * maximising until the window is restored or given a new placement.
 */
#include "platform/win/windows/WindowPlacement.h"

#include "platform/win/windows/ActivationFocus.h"
#include "platform/win/windows/QtBridge.h"
#include "platform/win/windows/WinStyles.h"
#include "platform/win/windows/Window.h"
#include "platform/win/windows/WindowGeometry.h"
#include "platform/win/windows/WindowTable.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

#if ORIBAST_HAS_XCB
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>
#endif

namespace
{
// The rectangle a maximised window goes back to where no window manager keeps it.
const char* const normalProperty = "oribastNormalGeometry";
// WS_EX_NOACTIVATE: a window that showing never activates.
constexpr DWORD noActivate = 0x08000000;

// Null for an unknown handle, a window without a widget and a child window, which makes the calls
// built on it fail or do nothing for these. With a frame, state and geometry are the frame's.
QWidget* TopLevel(HWND window)
{
    WindowRecord* record = WindowTable::Instance().Find(window);
    QWidget* outer = record && record->widget ? WindowGeometry::Outer(*record) : nullptr;
    return outer && outer->isWindow() ? outer : nullptr;
}
} // namespace

void ApplyShowCommand(QWidget* widget, int command)
{
    if (!widget || !widget->isWindow()) return;
    switch (command) {
    case SW_SHOWMAXIMIZED: {
        // The work area first: a new geometry would end the maximised state.
        if (!widget->isMaximized() && !WindowManagerRuns()) {
            QScreen* screen = widget->screen() ? widget->screen() : QGuiApplication::primaryScreen();
            // Saved before the work area overwrites it. The test for an already maximised widget
            // keeps a second maximise from saving the work area as the normal rectangle.
            widget->setProperty(normalProperty, widget->geometry());
            if (screen) widget->setGeometry(screen->availableGeometry());
        }
        widget->setWindowState((widget->windowState() & ~Qt::WindowMinimized) | Qt::WindowMaximized);
        break;
    }
    case SW_SHOWMINIMIZED:
    case SW_MINIMIZE:
    case SW_SHOWMINNOACTIVE:
        // Adds to the state instead of replacing it: the maximised bit stays, and
        // GetWindowPlacement reports it as WPF_RESTORETOMAXIMIZED.
        widget->setWindowState(widget->windowState() | Qt::WindowMinimized);
        break;
    case SW_SHOWNORMAL:
    case SW_RESTORE: {
        // Has to be read before the state is cleared on the next step.
        const bool wasMaximized = widget->isMaximized();
        widget->setWindowState(Qt::WindowNoState);
        const QVariant normal = widget->property(normalProperty);
        if (wasMaximized && normal.isValid() && !WindowManagerRuns()) widget->setGeometry(normal.toRect());
        // An invalid QVariant removes the property, so that an old rectangle is not taken for the
        // normal one later.
        widget->setProperty(normalProperty, QVariant());
        break;
    }
    default:
        break;
    }
}

void AfterTopLevelShown(QWidget* widget, int command, DWORD exStyle)
{
    // A window manager activates and stacks the windows itself.
    if (!widget || !widget->isWindow() || WindowManagerRuns()) return;
    const bool activates = command == SW_SHOWNORMAL || command == SW_SHOWMAXIMIZED || command == SW_SHOW ||
                           command == SW_RESTORE || command == SW_SHOWDEFAULT;
    if (activates && !(exStyle & noActivate)) widget->activateWindow();
    // Done for commands that do not activate as well, since showing a window can put it above the
    // topmost ones.
    RaiseTopmostWindows();
}

void ActivateOwner(HWND owner)
{
    QWidget* widget = TopLevel(owner);
    if (!widget || !widget->isVisible() || WindowManagerRuns()) return;
    if (IsWindowEnabled(owner)) {
        widget->activateWindow();
        return;
    }
    // An owner disabled under a modal dialog leaves the activation to that dialog, the newest
    // enabled window it owns.
    const std::vector<HWND> all = WindowTable::Instance().All();
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        QWidget* owned = TopLevel(*it);
        if (owned && owned != widget && GetParent(*it) == owner && owned->isVisible() &&
            IsWindowEnabled(*it)) {
            owned->activateWindow();
            return;
        }
    }
}

void RaiseTopmostWindows()
{
    // How many owners up to a window that stays on top; -1 for a window that does not.
    const auto depth = [](QWidget* widget) {
        int steps = 0;
        // A topmost window gives 0, a dialog it owns 1 and a message box owned by that dialog 2. A
        // chain that ends without a topmost window gives -1.
        for (QWindow* window = widget->windowHandle(); window; window = window->transientParent(), ++steps)
            if (window->flags() & Qt::WindowStaysOnTopHint) return steps;
        return -1;
    };
    std::vector<std::pair<int, QWidget*>> topmost;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (!widget->isVisible() || !widget->windowHandle()) continue;
        if (const int steps = depth(widget); steps >= 0) topmost.emplace_back(steps, widget);
    }
    // Raising goes from low to high, so an owned window ends above its owner; windows of equal
    // depth keep the order Qt lists them in.
    std::stable_sort(topmost.begin(), topmost.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& entry : topmost)
        entry.second->raise();
}

bool WindowManagerRuns()
{
#if ORIBAST_HAS_XCB
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    // Without an X11 connection, as with another Qt platform plugin, the windowing system is taken
    // to do a manager's part.
    if (!connection) return true;
    // A window manager names its own check window on the root and on that window itself.
    static const xcb_atom_t check = [connection] {
        // The array has 25 bytes with its ending zero, and the 24 before it are sent. The atom is
        // looked up once, but the properties are read on each call, so a manager that starts or
        // ends later is noticed.
        const char name[] = "_NET_SUPPORTING_WM_CHECK";
        xcb_intern_atom_reply_t* atom =
            xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, sizeof name - 1, name), nullptr);
        const xcb_atom_t made = atom ? atom->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
        std::free(atom);
        return made;
    }();
    if (check == XCB_ATOM_NONE) return false;
    const auto checkWindowOf = [&](xcb_window_t window) -> xcb_window_t {
        xcb_get_property_reply_t* reply = xcb_get_property_reply(
            connection, xcb_get_property(connection, 0, window, check, XCB_ATOM_WINDOW, 0, 1), nullptr);
        xcb_window_t found = XCB_WINDOW_NONE;
        // A window id takes 4 bytes. A property that is not set has length 0, and a window that no
        // longer exists gives no reply; both leave XCB_WINDOW_NONE.
        if (reply && xcb_get_property_value_length(reply) >= 4)
            found = *static_cast<xcb_window_t*>(xcb_get_property_value(reply));
        std::free(reply);
        return found;
    };
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const xcb_window_t own = checkWindowOf(root);
    // A manager that ended may leave its id on the root. If the root names window 7, window 7 must
    // exist and name 7 as well.
    return own != XCB_WINDOW_NONE && checkWindowOf(own) == own;
#else
    return true;
#endif
}

BOOL GetWindowPlacement(HWND window, WINDOWPLACEMENT* placement)
{
    QWidget* widget = TopLevel(window);
    if (!widget || !placement) return FALSE;
    placement->length = sizeof(WINDOWPLACEMENT);
    placement->flags = 0;
    // Tested before maximised, because a window minimised from the maximised state has both bits.
    if (widget->isMinimized())
        placement->showCmd = SW_SHOWMINIMIZED;
    else if (widget->isMaximized())
        placement->showCmd = SW_SHOWMAXIMIZED;
    else
        placement->showCmd = widget->isVisible() ? SW_SHOWNORMAL : SW_HIDE;
    if (widget->isMinimized() && (widget->windowState() & Qt::WindowMaximized))
        placement->flags |= WPF_RESTORETOMAXIMIZED;
    placement->ptMinPosition = POINT{-1, -1};
    placement->ptMaxPosition = POINT{-1, -1};
    // The kept rectangle goes first: where it is set, the widget was given the work area before it
    // was maximised, so Qt's normal geometry need not be the old rectangle.
    const QVariant kept = widget->property(normalProperty);
    const QRect normal = kept.isValid()                                   ? kept.toRect()
                         : widget->isMaximized() || widget->isMinimized() ? widget->normalGeometry()
                                                                          : widget->geometry();
    placement->rcNormalPosition = ToRECT(normal.isValid() ? normal : widget->geometry());
    return TRUE;
}

BOOL SetWindowPlacement(HWND window, const WINDOWPLACEMENT* placement)
{
    QWidget* widget = TopLevel(window);
    if (!widget || !placement) return FALSE;
    const RECT& r = placement->rcNormalPosition;
    // The order matters: the state is cleared so that the move sets a normal rectangle, the kept
    // one is dropped so that it cannot override the new one, and the show command comes last, so
    // that maximising starts from the new rectangle.
    widget->setWindowState(Qt::WindowNoState);
    widget->setProperty(normalProperty, QVariant());
    MoveWindow(window, static_cast<int>(r.left), static_cast<int>(r.top), static_cast<int>(r.right - r.left),
               static_cast<int>(r.bottom - r.top), TRUE);
    ShowWindow(window, static_cast<int>(placement->showCmd));
    return TRUE;
}

BOOL IsZoomed(HWND window)
{
    QWidget* widget = TopLevel(window);
    return widget && widget->isMaximized();
}

BOOL IsIconic(HWND window)
{
    QWidget* widget = TopLevel(window);
    return widget && widget->isMinimized();
}

BOOL SetForegroundWindow(HWND window)
{
    QWidget* widget = TopLevel(window);
    if (!widget || !widget->isVisible()) return FALSE;
    widget->raise();
    RequestActivation(widget);
    if (WindowRecord* record = WindowTable::Instance().Find(window)) record->zOrder = WindowTable::Instance().NextZOrder();
    // The raise above may have covered topmost windows, so they go back on top.
    if (!WindowManagerRuns()) RaiseTopmostWindows();
    return TRUE;
}

void KeepAboveOwner(QWidget* widget, HWND owner)
{
    WindowRecord* record = WindowTable::Instance().Find(owner);
    if (!widget || !widget->isWindow() || !record || !record->widget) return;
    QWidget* top = record->widget->window();
    // Asking for winId makes Qt create the native window; until then windowHandle may be null. The
    // transient parent set below is also the chain that RaiseTopmostWindows follows.
    top->winId();
    widget->winId();
    if (!widget->windowHandle() || !top->windowHandle()) return;
    widget->windowHandle()->setTransientParent(top->windowHandle());
#if ORIBAST_HAS_XCB
    // Qt tells the window manager of an owner only for dialogs and tools; every owned window of the
    // program is one, and a window manager keeps it above its owner (a catalogue above the main window
    // that a click raised) only when it hears so.
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (xcb_connection_t* connection = x11 ? x11->connection() : nullptr) {
        const auto ownerWindow = static_cast<xcb_window_t>(top->windowHandle()->winId());
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE,
                            static_cast<xcb_window_t>(widget->windowHandle()->winId()), XCB_ATOM_WM_TRANSIENT_FOR,
                            XCB_ATOM_WINDOW, 32, 1, &ownerWindow);
        // xcb buffers requests, so without the flush the property could reach the server much
        // later.
        xcb_flush(connection);
    }
#endif
}
