/*
 * Watches mouse presses throughout the application and activates the top-level window under them
 * where no window manager does so. The filter answers false on every path, so the press still
 * reaches its widget.
 */
#include "platform/win/windows/ClickActivation.h"

#include "platform/win/windows/WindowPlacement.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

void ClickActivation::Install()
{
    static ClickActivation filter;
    if (QCoreApplication* app = QCoreApplication::instance()) app->installEventFilter(&filter);
}

bool ClickActivation::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::MouseButtonPress || !watched->isWidgetType()) return false;
    QWidget* top = static_cast<QWidget*>(watched)->window();
    if (!top || !top->isVisible() || !top->isEnabled() || top->isActiveWindow()) return false;
    const Qt::WindowType type = top->windowType();
    // Popups, tool tips and windows that ask to show without activating must not take the keyboard
    // from the window in use.
    if (type == Qt::Popup || type == Qt::ToolTip || top->testAttribute(Qt::WA_ShowWithoutActivating))
        return false;
    // A window manager activates on a click itself.
    if (WindowManagerRuns()) return false;
    top->activateWindow();
    return false;
}
