/*
 * Runs each timer as a QTimer that, on timeout, queues a timer message and schedules a drain of
 * the queue, so the callback is not called from the timeout itself. SetTimer and KillTimer pass
 * straight to the one table.
 */
#include "platform/win/windows/TimerTable.h"

#include "platform/win/messages/MessagePump.h"
#include "platform/win/messages/MessageQueue.h"
#include "platform/win/windows/Timer.h"
#include "platform/win/windows/Window.h"

#include <algorithm>

TimerTable& TimerTable::Instance()
{
    static TimerTable table;
    return table;
}

UINT_PTR TimerTable::Set(HWND window, UINT_PTR id, UINT elapse, TIMERPROC callback)
{
    if (window && !IsWindow(window)) return 0;
    MessagePump* pump = MessagePump::Get();
    if (!pump) return 0;
    // Without a window the caller's id is ignored and a new one is made, the first being 0x7F01;
    // KillTimer needs the answered id.
    if (!window) id = ++nextThreadTimer_;
    QPointer<QTimer>& timer = timers_[Key(window, id)];
    if (!timer) timer = new QTimer(pump); // owned by the pump, deleted by Kill
    // Setting an existing timer reuses its QTimer; without this the old callback would be queued
    // as well.
    timer->disconnect();
    QObject::connect(timer, &QTimer::timeout, [window, id, callback] {
        MessageQueue::Instance().PushTimer(window, id, callback);
        MessagePump::ScheduleDrain();
    });
    timer->start(static_cast<int>(std::max<UINT>(elapse, 1)));
    return window ? (id ? id : 1) : id;
}

bool TimerTable::Kill(HWND window, UINT_PTR id)
{
    auto it = timers_.find(Key(window, id));
    if (it == timers_.end()) return false;
    delete it->second.data();
    timers_.erase(it);
    // A timeout may already be queued, and would otherwise still arrive after the timer is gone.
    MessageQueue::Instance().DropTimer(window, id);
    return true;
}

void TimerTable::KillAll(HWND window)
{
    // Collects the ids first, since Kill erases from the map being walked.
    std::vector<UINT_PTR> ids;
    for (const auto& [key, timer] : timers_)
        if (key.first == window) ids.push_back(key.second);
    for (UINT_PTR id : ids) Kill(window, id);
}

UINT_PTR SetTimer(HWND window, UINT_PTR id, UINT elapse, TIMERPROC callback)
{
    return TimerTable::Instance().Set(window, id, elapse, callback);
}

BOOL KillTimer(HWND window, UINT_PTR id)
{
    return TimerTable::Instance().Kill(window, id);
}
