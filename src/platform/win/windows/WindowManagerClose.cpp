#include "platform/win/windows/WindowManagerClose.h"

#include "platform/win/messages/Messages.h"
#include "platform/win/messages/WinMessages.h"
#include "platform/win/windows/NonClientFrame.h"
#include "platform/win/windows/WinStyles.h"
#include "platform/win/windows/Window.h"
#include "platform/win/windows/WindowRecord.h"
#include "platform/win/windows/WindowTable.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

void WindowManagerClose::Install()
{
    static WindowManagerClose filter;
    if (QCoreApplication* app = QCoreApplication::instance()) app->installEventFilter(&filter);
}

bool WindowManagerClose::eventFilter(QObject* watched, QEvent* event)
{
    // Only the window system's close: the layer's own closes of a widget go on as Qt does them.
    if (event->type() != QEvent::Close || !event->spontaneous() || !watched->isWidgetType()) return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (!widget->isWindow()) return false;
    WindowTable& table = WindowTable::Instance();
    WindowRecord* record = table.FromWidget(widget);
    if (!record)
        if (HWND framed = NonClientFrame::Owner(widget)) record = table.Find(framed);
    // Qt's own windows, such as a message box, close as Qt closes them.
    if (!record) return false;
    event->ignore();
    if ((record->style & WS_SYSMENU) && !record->destroying && IsWindowEnabled(record->handle))
        PostMessage(record->handle, WM_SYSCOMMAND, SC_CLOSE, 0);
    return true;
}
