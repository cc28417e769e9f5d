#pragma once

#include "platform/mfc/CWnd.h"
#include "platform/win/messages/WinMessages.h"

#include <deque>
#include <functional>

// Runs actions in the order of the input queue: each posted message runs the next action, so an
// action queued between two mouse messages runs between them, inside a drag loop too.
class ActionQueue : public CWnd
{
public:
    static constexpr UINT RunNext = WM_USER + 77;

    bool Create();
    void Post(std::function<void()> action);

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    std::deque<std::function<void()>> actions_;
};
