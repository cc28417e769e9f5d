/*
 * Connects the message queue to Qt's event loop. ScheduleDrain posts a custom event to the pump,
 * whose handler takes messages until the queue is empty or WM_QUIT comes up. Pump serves a loop
 * that takes its messages itself: it only lets Qt deliver events, and pumpDepth_ keeps a drain
 * event that arrives meanwhile from taking those messages.
 */
#include "platform/win/messages/MessagePump.h"

#include "platform/win/dialogs/Dialog.h"
#include "platform/win/dialogs/DialogNavigation.h"
#include "platform/win/messages/MessageQueue.h"
#include "platform/win/messages/Messages.h"
#include "platform/win/messages/WinMessages.h"

#include <QCoreApplication>
#include <QEvent>
#include <QThread>

namespace
{
const QEvent::Type drainEvent = static_cast<QEvent::Type>(QEvent::User + 0x0B1);
std::atomic<MessagePump*> instance{nullptr};
} // namespace

std::atomic<bool> MessagePump::drainPosted_{false};

MessagePump::MessagePump(QObject* parent) : QObject(parent)
{
    wake_.setSingleShot(true);
    // The pump dies with its parent, the application; clearing the pointer keeps ScheduleDrain
    // from posting to a dead object.
    connect(this, &QObject::destroyed, [] { instance = nullptr; });
}

MessagePump* MessagePump::Get()
{
    if (MessagePump* pump = instance.load()) return pump;
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() != app->thread()) return nullptr;
    auto* pump = new MessagePump(app); // owned by the application object
    instance = pump;
    return pump;
}

void MessagePump::ScheduleDrain()
{
    MessagePump* pump = instance.load();
    if (!pump) {
        QCoreApplication* app = QCoreApplication::instance();
        if (app && QThread::currentThread() == app->thread()) pump = Get();
    }
    // The flag merges requests: ten messages posted before the event arrives cause one drain.
    if (!pump || drainPosted_.exchange(true)) return;
    QCoreApplication::postEvent(pump, new QEvent(drainEvent));
}

void MessagePump::Pump(bool wait)
{
    ++pumpDepth_;
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    if (wait && MessageQueue::Instance().Empty()) {
        // Wakes the wait so that a loop polling a condition without messages still runs.
        wake_.start(10);
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        wake_.stop();
    }
    --pumpDepth_;
    // A drain event that arrived during the pumping was used up without draining, so what is left
    // needs a new one.
    if (pumpDepth_ == 0 && !MessageQueue::Instance().Empty()) ScheduleDrain();
}

bool MessagePump::event(QEvent* event)
{
    if (event->type() != drainEvent) return QObject::event(event);
    // Cleared before draining, so that a message posted by a handler can schedule the next drain.
    drainPosted_ = false;
    if (pumpDepth_ == 0) Drain();
    return true;
}

void MessagePump::Drain()
{
    MSG msg;
    while (MessageQueue::Instance().Take(&msg, nullptr, 0, 0, true)) {
        if (msg.message == WM_QUIT) {
            QCoreApplication::exit(static_cast<int>(msg.wParam));
            return;
        }
        if (PreTranslate(&msg)) continue;
        // Keys of plain windows inside a modeless dialog still move the focus and press its buttons.
        if (msg.message >= WM_KEYFIRST && msg.message <= WM_KEYLAST) {
            const HWND dialog = DialogNavigation::DialogOf(msg.hwnd);
            if (dialog && IsDialogMessage(dialog, &msg)) continue;
        }
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
}
