/*
 * Implements the Windows message calls on top of the window table, the queue and the pump.
 * SendMessage runs the window procedure inside the call, while PostMessage stores the message and
 * schedules a drain, so that it is handled later by the drain or by a loop that takes messages
 * itself. PeekMessage and GetMessage turn to the pump only when the queue holds nothing that
 * matches. DispatchMessage ends in SendMessage unless a timer callback takes the message.
 */
#include "platform/win/messages/Messages.h"

#include "platform/win/controls/ToolTipControl.h"
#include "platform/win/messages/MessagePump.h"
#include "platform/win/messages/MessageQueue.h"
#include "platform/win/messages/WinMessages.h"
#include "platform/win/windows/WinStyles.h"
#include "platform/win/windows/Window.h"
#include "platform/win/windows/WindowTable.h"

#include <QCoreApplication>
#include <QThread>

#include <algorithm>
#include <cctype>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace {
bool OnUserInterfaceThread()
{
    // Without an application object every thread counts as the user-interface thread.
    QCoreApplication* app = QCoreApplication::instance();
    return !app || QThread::currentThread() == app->thread();
}
} // namespace

namespace {
std::vector<HWND> TopLevelWindows()
{
    // The handles are collected first, so a procedure that creates or destroys windows during a
    // broadcast does not disturb the loop over them.
    std::vector<HWND> windows;
    for (HWND window : WindowTable::Instance().All())
        if (WindowRecord* record = WindowTable::Instance().Find(window); record && !(record->style & WS_CHILD))
            windows.push_back(window);
    return windows;
}
} // namespace

LRESULT SendMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (window == HWND_BROADCAST) {
        // An earlier window's procedure may have destroyed this one since the list was made.
        for (HWND top : TopLevelWindows())
            if (IsWindow(top)) SendMessage(top, message, wParam, lParam);
        return 0;
    }
    WindowRecord* record = WindowTable::Instance().Find(window);
    if (!record) return 0;
    return CallWindowProc(record->proc, window, message, wParam, lParam);
}

BOOL PostMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (window == HWND_BROADCAST) {
        if (!OnUserInterfaceThread()) return FALSE;
        for (HWND top : TopLevelWindows()) PostMessage(top, message, wParam, lParam);
        return TRUE;
    }
    // Other threads cannot look at the window table; their messages are checked when taken.
    if (window && OnUserInterfaceThread() && !IsWindow(window)) return FALSE;
    // The time is that of the last input handed out, not the current one; the cursor position
    // stays empty here and is filled in by Take.
    MessageQueue::Instance().Post(MSG{window, message, wParam, lParam, MessageQueue::Instance().LastTime(), {}});
    MessagePump::ScheduleDrain();
    return TRUE;
}

BOOL PeekMessage(MSG* msg, HWND window, UINT filterMin, UINT filterMax, UINT remove)
{
    if (!msg) return FALSE;
    MessageQueue& queue = MessageQueue::Instance();
    const bool take = (remove & PM_REMOVE) != 0;
    // Up to three tries: at once, after the pending Qt events, and after a short wait. Without a
    // pump only the first is made.
    if (queue.Take(msg, window, filterMin, filterMax, take)) return TRUE;
    MessagePump* pump = MessagePump::Get();
    if (!pump) return FALSE;
    pump->Pump(false);
    if (queue.Take(msg, window, filterMin, filterMax, take)) return TRUE;
    // Nothing came: wait a moment for input so that a polling loop does not spin.
    pump->Pump(true);
    return queue.Take(msg, window, filterMin, filterMax, take);
}

BOOL GetMessage(MSG* msg, HWND window, UINT filterMin, UINT filterMax)
{
    if (!msg) return FALSE;
    MessageQueue& queue = MessageQueue::Instance();
    while (!queue.Take(msg, window, filterMin, filterMax, true)) {
        MessagePump* pump = MessagePump::Get();
        // With no pump there is nothing to wait on; the answer is the same as for WM_QUIT, but msg
        // is left as it was.
        if (!pump) return FALSE;
        pump->Pump(true);
    }
    return msg->message != WM_QUIT;
}

BOOL TranslateMessage(const MSG* msg)
{
    if (!msg || (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN)) return FALSE;
    const int key = static_cast<int>(msg->wParam);
    char c = 0;
    // Only keys whose code is also a character code give WM_CHAR: key 0x41 gives 'A', while an
    // arrow key gives nothing and FALSE.
    if (key == 0x08 || key == 0x09 || key == 0x0D || key == 0x1B || key == 0x20) c = static_cast<char>(key);
    else if ((key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z'))
        c = static_cast<char>(key);
    if (!c) return FALSE;
    // Posted messages are taken before input, so the character comes up ahead of the next key
    // event.
    PostMessage(msg->hwnd, WM_CHAR, static_cast<WPARAM>(static_cast<unsigned char>(c)), msg->lParam);
    return TRUE;
}

LRESULT DispatchMessage(const MSG* msg)
{
    if (!msg) return 0;
    // A timer with a callback bypasses the window procedure; wParam carries the timer's id.
    if (msg->message == WM_TIMER && msg->lParam) {
        auto callback = reinterpret_cast<TIMERPROC>(msg->lParam);
        callback(msg->hwnd, WM_TIMER, msg->wParam, msg->time);
        return 0;
    }
    ToolTipControl::RelaySubclassed(*msg);
    return SendMessage(msg->hwnd, msg->message, msg->wParam, msg->lParam);
}

void PostQuitMessage(int exitCode)
{
    MessageQueue::Instance().PostQuit(exitCode);
    // The drain lets an idle main loop notice the quit flag.
    MessagePump::ScheduleDrain();
}

UINT RegisterWindowMessage(LPCSTR name)
{
    static std::mutex mutex;
    static std::map<std::string, UINT> registered;
    if (!name || !*name) return 0;
    std::string key = name;
    // Names differing only in case share a number.
    std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return std::tolower(c); });
    std::lock_guard<std::mutex> lock(mutex);
    auto it = registered.find(key);
    if (it != registered.end()) return it->second;
    // Entries are not erased, so the size gives the next free number: the first name gets 0xC000,
    // the third 0xC002. The lock spans lookup and insertion, so two threads cannot get the same
    // number for different names.
    const UINT number = 0xC000 + static_cast<UINT>(registered.size());
    registered.emplace(key, number);
    return number;
}

DWORD GetMessageTime()
{
    return MessageQueue::Instance().LastTime();
}

void SetPostedMessageDisposer(UINT message, PostedMessageDisposer disposer)
{
    MessageQueue::Instance().SetDisposer(message, disposer);
}

namespace {
PreTranslateHook preTranslateHook = nullptr;
} // namespace

PreTranslateHook SetPreTranslateHook(PreTranslateHook hook)
{
    // The caller gets the previous hook back and can restore it or pass messages on to it.
    return std::exchange(preTranslateHook, hook);
}

bool PreTranslate(MSG* msg)
{
    return preTranslateHook && msg && preTranslateHook(msg);
}
