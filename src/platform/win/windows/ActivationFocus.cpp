/*
 * Chooses which widget takes the keyboard when a top-level window becomes active, counts
 * activation requests, and translates Qt's active window back into a window handle. WindowTable
 * links handles and widgets in both directions.
 */
#include "platform/win/windows/ActivationFocus.h"

#include "platform/win/dialogs/DialogNavigation.h"
#include "platform/win/messages/Input.h"
#include "platform/win/windows/NonClientFrame.h"
#include "platform/win/windows/WindowTable.h"

#include <QApplication>
#include <QWidget>

void TakeFocusOnActivation(QWidget* top, HWND window)
{
    if (!top || !top->isEnabled() || DialogNavigation::DialogOf(window)) return;
    const HWND focus = GetFocus();
    WindowRecord* record = focus ? WindowTable::Instance().Find(focus) : nullptr;
    QWidget* target = record ? record->widget.data() : nullptr;
    // isAncestorOf is false for the widget itself, so top needs its own test.
    const bool inside = target && (target == top || top->isAncestorOf(target));
    // The focus of another window (a dialog over this one) stays where it is.
    if (target && !inside) return;
    if (!target || !target->isVisible() || !target->isEnabled()) target = top;
    if (QApplication::focusWidget() != target) target->setFocus(Qt::ActiveWindowFocusReason);
}

namespace
{
int requests = 0;
} // namespace

void RequestActivation(QWidget* top)
{
    // Counted before the call, so code that runs during the activation already sees the new
    // number.
    ++requests;
    top->activateWindow();
}

int ActivationRequests()
{
    return requests;
}

HWND GetActiveWindow()
{
    const QWidget* active = QApplication::activeWindow();
    if (!active) return nullptr;
    if (const WindowRecord* record = WindowTable::Instance().FromWidget(active)) return record->handle;
    // The active widget may be a frame, which stands around the client widget; its owner is then
    // the window meant.
    return NonClientFrame::Owner(active);
}
