/*
 * Refreshes a control's colours at each paint event and then lets the event go on, so the widget
 * paints with the fresh palette.
 */
#include "platform/win/controls/CtlColorFilter.h"

#include "platform/win/controls/CtlColor.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QWidget>

CtlColorFilter::CtlColorFilter(QWidget* widget, HWND window, int kind)
    : QObject(widget), widget_(widget), window_(window), kind_(kind)
{
}

void CtlColorFilter::Install(QWidget* widget, HWND window, int kind)
{
    auto* filter = new CtlColorFilter(widget, window, kind); // owned by the widget
    widget->installEventFilter(filter);
    // A scroll area paints its content in the viewport, which gets its own paint events; the
    // colours still go to the outer widget.
    if (auto* area = qobject_cast<QAbstractScrollArea*>(widget)) area->viewport()->installEventFilter(filter);
}

bool CtlColorFilter::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::Paint) CtlColor::Apply(window_, kind_, widget_);
    return false;
}
