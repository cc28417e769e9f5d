/*
 * On activation, moves Qt's focus to the widget of the Win32 focus window, or to the top-level
 * widget if that one is unsuitable; windows that DialogOf ties to a dialog are left alone.
 */
#include "platform/win/ActivationFocus.h"

#include "platform/win/DialogNavigation.h"
#include "platform/win/Input.h"
#include "platform/win/WindowTable.h"

#include <QApplication>
#include <QWidget>

void TakeFocusOnActivation(QWidget* top, HWND window)
{
    if (!top || DialogNavigation::DialogOf(window)) return;
    const HWND focus = GetFocus();
    WindowRecord* record = focus ? WindowTable::Instance().Find(focus) : nullptr;
    QWidget* target = record ? record->widget.data() : nullptr;
    if (!target || !(target == top || top->isAncestorOf(target)) || !target->isVisible() || !target->isEnabled())
        target = top;
    // Skipped when focus is already right.
    if (QApplication::focusWidget() != target) target->setFocus(Qt::ActiveWindowFocusReason);
}
