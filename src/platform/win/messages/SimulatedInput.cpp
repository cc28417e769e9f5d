/*
 * Posts artificial mouse and key events to Qt and runs the event loop until their effects have
 * been worked off. SimulateMouse and SimulateKey only queue, so a caller has to let the loop run
 * before it looks at results. The held buttons and the scroll bar that took a press are remembered
 * between calls and across windows, so each press needs its release, or later events carry a stale
 * button.
 */
#include "platform/win/messages/SimulatedInput.h"

#include "platform/win/controls/ScrollBarWidget.h"
#include "platform/win/messages/MessageQueue.h"
#include "platform/win/messages/QtKeys.h"
#include "platform/win/messages/WinMessages.h"
#include "platform/win/windows/NonClientFrame.h"
#include "platform/win/windows/WindowTable.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>

#include <algorithm>
#include <iterator>

namespace
{
// The buttons currently down, shared by all windows, because each QMouseEvent reports the whole
// set and not just the button that changed.
Qt::MouseButtons& Held()
{
    static Qt::MouseButtons held;
    return held;
}

// Where the window system delivers a pointer event: to a window's own scroll bar under the point, and
// to that bar until the button that pressed it goes up; else to the window's client widget.
QWidget* Receiver(const WindowRecord& record, const QPointF& global, bool pressed)
{
    // Becomes null by itself when the bar is deleted; the next event is then hit-tested afresh.
    static QPointer<QWidget> grabbed;
    if (grabbed && Held() && !pressed) return grabbed;
    QWidget* receiver = record.widget;
    for (int bar : {SB_HORZ, SB_VERT})
        if (QWidget* shown = NonClientFrame::Bar(record, bar))
            if (shown->rect().contains(shown->mapFromGlobal(global.toPoint()))) receiver = shown;
    // Only a press on a scroll bar starts a grab; a press on the client widget ends an old one.
    grabbed = pressed && receiver != record.widget ? receiver : nullptr;
    return receiver;
}

// The pointer messages a test may send, as the Qt events the window system would deliver.
struct MouseMessage {
    UINT message;
    QEvent::Type type;
    Qt::MouseButton button;
};

constexpr MouseMessage mouseMessages[] = {
    {WM_LBUTTONDOWN, QEvent::MouseButtonPress, Qt::LeftButton},
    {WM_LBUTTONUP, QEvent::MouseButtonRelease, Qt::LeftButton},
    {WM_LBUTTONDBLCLK, QEvent::MouseButtonDblClick, Qt::LeftButton},
    {WM_RBUTTONDOWN, QEvent::MouseButtonPress, Qt::RightButton},
    {WM_RBUTTONUP, QEvent::MouseButtonRelease, Qt::RightButton},
    {WM_RBUTTONDBLCLK, QEvent::MouseButtonDblClick, Qt::RightButton},
    {WM_MOUSEMOVE, QEvent::MouseMove, Qt::NoButton},
};
} // namespace

BOOL SimulateMouse(HWND window, UINT message, POINT client, bool shift, bool control)
{
    WindowRecord* record = WindowTable::Instance().Find(window);
    if (!record || !record->widget) return FALSE;
    const auto* found = std::find_if(std::begin(mouseMessages), std::end(mouseMessages),
                                     [message](const MouseMessage& each) { return each.message == message; });
    if (found == std::end(mouseMessages)) return FALSE;
    const QEvent::Type type = found->type;
    const Qt::MouseButton button = found->button;
    // Global coordinates link the two widgets: client x 205 in a widget at global 100 is 305,
    // which is 5 inside a bar that starts at 300.
    const QPointF global =
        record->widget->mapToGlobal(QPointF(static_cast<double>(client.x), static_cast<double>(client.y)));
    // A double click stands in for the second press, so it holds the button down until the
    // release.
    const bool pressed = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick;
    // Must come before the held buttons change: on a release the button still counts as held here,
    // so the bar that took the press also gets the release, even with the pointer elsewhere.
    QWidget* receiver = Receiver(*record, global, pressed);
    if (pressed) Held() |= button;
    if (type == QEvent::MouseButtonRelease) Held() &= ~Qt::MouseButtons(button);
    QCoreApplication::postEvent(receiver,
                                new QMouseEvent(type, receiver->mapFromGlobal(global), global, button, Held(),
                                                (shift ? Qt::ShiftModifier : Qt::NoModifier) |
                                                    (control ? Qt::ControlModifier : Qt::NoModifier)));
    return TRUE;
}

BOOL SimulateKey(HWND window, int virtualKey, bool down, bool shift)
{
    WindowRecord* record = WindowTable::Instance().Find(window);
    const int key = QtKeyFromVirtualKey(virtualKey);
    if (!record || !record->widget || !key) return FALSE;
    // Qt takes ownership of a posted event and deletes it after delivery.
    QCoreApplication::postEvent(record->widget,
                                new QKeyEvent(down ? QEvent::KeyPress : QEvent::KeyRelease, key,
                                              shift ? Qt::ShiftModifier : Qt::NoModifier));
    return TRUE;
}

void RunPendingMessages(int rounds)
{
    // The limit ends the run when handlers keep posting new messages.
    for (int i = 0; i < rounds; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        // Deferred deletions are requested by type, since the general calls may leave them for an
        // outer event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (MessageQueue::Instance().Empty()) return;
    }
}

bool RunMessagesUntil(const std::function<bool()>& done, int milliseconds)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < milliseconds) {
        RunPendingMessages();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    // Asked once more, so that a condition met in the last round counts even though the time is
    // up.
    return done();
}
