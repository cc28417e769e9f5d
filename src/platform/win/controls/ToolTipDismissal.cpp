/*
 * Watches the application for a change of focus window and for popups being shown, and passes both
 * to ToolTipControl::DismissAll. Install does nothing unless the application object already
 * exists.
 */
#include "platform/win/controls/ToolTipDismissal.h"

#include "platform/win/controls/ToolTipControl.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

void ToolTipDismissal::Install()
{
    static ToolTipDismissal filter;
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (!app) return;
    app->installEventFilter(&filter);
    QObject::connect(app, &QGuiApplication::focusWindowChanged, &filter,
                     [] { ToolTipControl::DismissAll(true); });
}

bool ToolTipDismissal::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->windowType() == Qt::Popup)
        ToolTipControl::DismissAll(false);
    // The filter only observes; returning true would keep the popup from receiving its Show event.
    return false;
}
