#include "platform/win/windows/WindowPlacement.h"

#include "platform/win/windows/ActivationFocus.h"
#include "platform/win/windows/QtBridge.h"
#include "platform/win/windows/WinStyles.h"
#include "platform/win/windows/Window.h"
#include "platform/win/windows/WindowGeometry.h"
#include "platform/win/windows/WindowTable.h"

#include <QWidget>
#include <QWindow>

namespace
{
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
    case SW_SHOWMAXIMIZED:
        widget->setWindowState((widget->windowState() & ~Qt::WindowMinimized) | Qt::WindowMaximized);
        break;
    case SW_SHOWMINIMIZED:
    case SW_MINIMIZE:
    case SW_SHOWMINNOACTIVE:
        widget->setWindowState(widget->windowState() | Qt::WindowMinimized);
        break;
    case SW_SHOWNORMAL:
    case SW_RESTORE:
        widget->setWindowState(Qt::WindowNoState);
        break;
    default:
        break;
    }
}

BOOL GetWindowPlacement(HWND window, WINDOWPLACEMENT* placement)
{
    QWidget* widget = TopLevel(window);
    if (!widget || !placement) return FALSE;
    placement->length = sizeof(WINDOWPLACEMENT);
    placement->flags = 0;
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
    const QRect normal =
        widget->isMaximized() || widget->isMinimized() ? widget->normalGeometry() : widget->geometry();
    placement->rcNormalPosition = ToRECT(normal.isValid() ? normal : widget->geometry());
    return TRUE;
}

BOOL SetWindowPlacement(HWND window, const WINDOWPLACEMENT* placement)
{
    QWidget* widget = TopLevel(window);
    if (!widget || !placement) return FALSE;
    const RECT& r = placement->rcNormalPosition;
    widget->setWindowState(Qt::WindowNoState);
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
    return TRUE;
}

void KeepAboveOwner(QWidget* widget, HWND owner)
{
    WindowRecord* record = WindowTable::Instance().Find(owner);
    if (!widget || !widget->isWindow() || !record || !record->widget) return;
    QWidget* top = record->widget->window();
    top->winId();
    widget->winId();
    if (widget->windowHandle() && top->windowHandle())
        widget->windowHandle()->setTransientParent(top->windowHandle());
}
