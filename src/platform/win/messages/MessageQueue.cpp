/*
 * Keeps posted messages, input, the quit flag and timer entries apart, and Take tries them in that
 * order. Input stays raw until TakeInput reaches it; InputCooker then makes the message, and the
 * entry stores it so that a peek and the later removal give the same one. postedMutex_ guards only
 * posted_, which other threads may fill. The time of the last input handed out goes into
 * lastTime_, which also stamps WM_TIMER and WM_QUIT.
 */
#include "platform/win/messages/MessageQueue.h"

#include "platform/win/messages/Input.h"
#include "platform/win/messages/InputCooker.h"
#include "platform/win/messages/WinMessages.h"
#include "platform/win/windows/Window.h"

MessageQueue& MessageQueue::Instance()
{
    static MessageQueue queue;
    return queue;
}

void MessageQueue::Post(const MSG& msg)
{
    std::lock_guard<std::mutex> lock(postedMutex_);
    posted_.push_back(msg);
}

void MessageQueue::PushInput(const RawInput& input)
{
    InputEntry entry;
    entry.raw = input;
    input_.push_back(entry);
}

void MessageQueue::PushPlacedMove(const RawInput& input)
{
    // A placed move that is already cooked stays, since a peek may have shown its message to a
    // caller.
    std::erase_if(input_, [](const InputEntry& e) { return e.placed && !e.cooked; });
    InputEntry entry;
    entry.raw = input;
    entry.placed = true;
    input_.push_back(entry);
}

void MessageQueue::PushDoubleClick(const RawInput& input)
{
    // Qt reports the second press and then the double click; Windows has the double click instead.
    for (auto it = input_.rbegin(); it != input_.rend(); ++it) {
        // Moves between the press and the double click are passed over; any other event ends the
        // search.
        if (it->raw.kind == RawInput::Kind::MouseMove) continue;
        if (it->raw.kind == RawInput::Kind::ButtonDown && it->raw.window == input.window &&
            it->raw.button == input.button) {
            if (!it->cooked) it->raw.kind = RawInput::Kind::DoubleClick;
            return;
        }
        break;
    }
    // Reached when no matching press waits, for instance because it was already taken: the double
    // click then becomes an entry of its own.
    PushInput(input);
}

void MessageQueue::PushTimer(HWND window, UINT_PTR id, TIMERPROC callback)
{
    // One entry waits per window and id, so further ticks merge into it and a slow handler does
    // not build up a backlog.
    for (const TimerEntry& entry : timers_)
        if (entry.window == window && entry.id == id) return;
    timers_.push_back(TimerEntry{window, id, callback});
}

void MessageQueue::DropTimer(HWND window, UINT_PTR id)
{
    std::erase_if(timers_, [&](const TimerEntry& e) { return e.window == window && e.id == id; });
}

void MessageQueue::PostQuit(int code)
{
    quitCode_ = code;
    quit_ = true;
}

bool MessageQueue::Matches(const MSG& msg, HWND filter, UINT filterMin, UINT filterMax)
{
    if (filter && msg.hwnd != filter) return false;
    // Two zeros mean no limit on the message number; otherwise both bounds are inclusive.
    if (filterMin == 0 && filterMax == 0) return true;
    return msg.message >= filterMin && msg.message <= filterMax;
}

bool MessageQueue::Empty()
{
    {
        std::lock_guard<std::mutex> lock(postedMutex_);
        if (!posted_.empty()) return false;
    }
    return input_.empty() && timers_.empty() && !quit_;
}

void MessageQueue::SetDisposer(UINT message, PostedMessageDisposer disposer)
{
    if (disposer)
        disposers_[message] = disposer;
    else
        disposers_.erase(message);
}

bool MessageQueue::TakePosted(MSG* msg, HWND filter, UINT filterMin, UINT filterMax, bool remove)
{
    // Each round either returns, or removes one message of a vanished window and searches again
    // from the front.
    for (;;) {
        MSG found{};
        bool dead = false;
        {
            std::lock_guard<std::mutex> lock(postedMutex_);
            auto it = posted_.begin();
            for (; it != posted_.end(); ++it) {
                // Checked before the filter and regardless of remove, so even a peek clears out
                // dead messages it passes. A message with a null window is not tied to one and
                // cannot be dead.
                if (it->hwnd && !IsWindow(it->hwnd)) {
                    dead = true;
                    break;
                }
                if (Matches(*it, filter, filterMin, filterMax)) break;
            }
            if (it == posted_.end()) return false;
            found = *it;
            if (dead || remove) posted_.erase(it);
        }
        if (!dead) {
            *msg = found;
            return true;
        }
        // The window went away: the message's owner frees what it carries.
        auto disposer = disposers_.find(found.message);
        // Runs after the lock is released: a disposer that posts a message would otherwise block
        // on postedMutex_, which is not recursive.
        if (disposer != disposers_.end()) disposer->second(found.message, found.wParam, found.lParam);
    }
}

bool MessageQueue::TakeInput(MSG* msg, HWND filter, UINT filterMin, UINT filterMax, bool remove)
{
    for (size_t i = 0; i < input_.size(); ++i) {
        if (!input_[i].cooked) {
            // Cooking sends messages that may queue more input: work on a copy.
            RawInput raw = input_[i].raw;
            // A move the program made by placing the cursor goes to the window under it when it is
            // taken, as the system's does: the window there when it was placed may be gone by now (a
            // drag's drawing window, closed as the drop ends), and the one below must still set its
            // cursor.
            if (input_[i].placed) raw.window = WindowFromPoint(POINT{raw.global.x(), raw.global.y()});
            MSG cooked{};
            const bool kept = InputCooker::Cook(raw, &cooked);
            // Set even if the filter then skips the entry, so that the side effects of cooking
            // happen once for each event.
            input_[i].cooked = true;
            input_[i].dropped = !kept;
            input_[i].msg = cooked;
        }
        if (input_[i].dropped) {
            input_.erase(input_.begin() + static_cast<long>(i));
            // For i = 0 this wraps to the largest size_t and the loop's ++i brings it back to 0,
            // so the entry that moved up is looked at next.
            --i;
            continue;
        }
        if (!Matches(input_[i].msg, filter, filterMin, filterMax)) continue;
        *msg = input_[i].msg;
        lastTime_ = msg->time;
        if (remove) input_.erase(input_.begin() + static_cast<long>(i));
        return true;
    }
    return false;
}

bool MessageQueue::TakeTimer(MSG* msg, HWND filter, UINT filterMin, UINT filterMax, bool remove)
{
    for (auto it = timers_.begin(); it != timers_.end(); ++it) {
        // The callback travels in lParam, where DispatchMessage looks for it; a null one leaves
        // the message to the window procedure.
        MSG timer{it->window, WM_TIMER, it->id, reinterpret_cast<LPARAM>(it->callback), lastTime_, {}};
        if (!Matches(timer, filter, filterMin, filterMax)) continue;
        *msg = timer;
        GetCursorPos(&msg->pt);
        if (remove) timers_.erase(it);
        return true;
    }
    return false;
}

bool MessageQueue::Take(MSG* msg, HWND filter, UINT filterMin, UINT filterMax, bool remove)
{
    if (TakePosted(msg, filter, filterMin, filterMax, remove)) {
        // A posted message carries the cursor position of the input processed so far.
        GetCursorPos(&msg->pt);
        return true;
    }
    if (TakeInput(msg, filter, filterMin, filterMax, remove)) return true;
    // WM_QUIT ignores the message range but is held back while a window filter is set. Matching
    // posted messages and input are handed out before it.
    if (quit_ && !filter) {
        *msg = MSG{nullptr, WM_QUIT, static_cast<WPARAM>(quitCode_), 0, lastTime_, {}};
        if (remove) quit_ = false;
        return true;
    }
    return TakeTimer(msg, filter, filterMin, filterMax, remove);
}
