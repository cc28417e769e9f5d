/*
 * Pairs each stored action with one RunNext message to its own window, so whichever loop
 * dispatches the messages runs the actions, first in, first out.
 */
#include "ActionQueue.h"

#include <utility>

bool ActionQueue::Create()
{
    return CreateEx(0, nullptr, "actions", 0, 0, 0, 1, 1, nullptr, nullptr) != FALSE;
}

void ActionQueue::Post(std::function<void()> action)
{
    actions_.push_back(std::move(action));
    PostMessage(RunNext);
}

LRESULT ActionQueue::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != RunNext) return CWnd::WindowProc(message, wParam, lParam);
    if (actions_.empty()) return 0;
    // Taken off the queue before it runs, so an action that posts another or dispatches messages
    // itself does not meet itself again.
    std::function<void()> action = std::move(actions_.front());
    actions_.pop_front();
    action();
    return 0;
}
