#pragma once

#include "platform/win/base/WinTypes.h"

#include <QPointer>
#include <QTimer>

#include <map>
#include <utility>

// The running timers by window and id; each is a Qt timer that queues WM_TIMER.
class TimerTable {
public:
    static TimerTable& Instance();
    UINT_PTR Set(HWND window, UINT_PTR id, UINT elapse, TIMERPROC callback);
    bool Kill(HWND window, UINT_PTR id);
    void KillAll(HWND window);

private:
    TimerTable() = default;
    using Key = std::pair<HWND, UINT_PTR>;
    std::map<Key, QPointer<QTimer>> timers_;
    UINT_PTR nextThreadTimer_ = 0x7F00;
};
