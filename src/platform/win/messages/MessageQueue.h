#pragma once

#include "platform/win/messages/Messages.h"
#include "platform/win/messages/RawInput.h"

#include <atomic>
#include <deque>
#include <map>
#include <mutex>

// The thread's message queue: posted messages first, then input, then WM_QUIT and timers, as Windows
// hands them out. Posting is thread-safe; everything else runs on the user-interface thread.
class MessageQueue {
public:
    static MessageQueue& Instance();

    void Post(const MSG& msg);
    void PushInput(const RawInput& input);
    // A double click from Qt turns the press just queued for the same window and button into it.
    void PushDoubleClick(const RawInput& input);
    // The move the program's own placement of the cursor makes. As with the system, at most one waits:
    // a loop that places the cursor on every move would otherwise feed itself moves for ever.
    void PushPlacedMove(const RawInput& input);
    void PushTimer(HWND window, UINT_PTR id, TIMERPROC callback);
    void DropTimer(HWND window, UINT_PTR id);
    void PostQuit(int code);
    bool Take(MSG* msg, HWND filter, UINT filterMin, UINT filterMax, bool remove);
    bool Empty();
    void SetDisposer(UINT message, PostedMessageDisposer disposer);
    // Read by PostMessage on any thread.
    DWORD LastTime() const { return lastTime_.load(std::memory_order_relaxed); }

private:
    MessageQueue() = default;
    struct InputEntry {
        RawInput raw;
        bool cooked = false;
        bool dropped = false;
        bool placed = false;
        MSG msg{};
    };
    struct TimerEntry {
        HWND window;
        UINT_PTR id;
        TIMERPROC callback;
    };
    static bool Matches(const MSG& msg, HWND filter, UINT filterMin, UINT filterMax);
    bool TakePosted(MSG* msg, HWND filter, UINT filterMin, UINT filterMax, bool remove);
    bool TakeInput(MSG* msg, HWND filter, UINT filterMin, UINT filterMax, bool remove);
    bool TakeTimer(MSG* msg, HWND filter, UINT filterMin, UINT filterMax, bool remove);

    std::mutex postedMutex_;
    std::deque<MSG> posted_;
    std::deque<InputEntry> input_;
    std::deque<TimerEntry> timers_;
    std::map<UINT, PostedMessageDisposer> disposers_;
    std::atomic<bool> quit_{false};
    int quitCode_ = 0;
    std::atomic<DWORD> lastTime_{0};
};
