#pragma once

#include "interaction/gestures/Scroller.h"
#include "platform/win/base/WinTypes.h"

class CWnd;

// The auto-scroll of one plan view: four window timers of 200 ms (ids 22, 11, 33, 44, started in
// that order) whose ticks send the view the four scroll messages; each scroll is the grid's own
// one-line scroll-bar step.
class PlanViewScroller : public Scroller
{
public:
    static constexpr UINT_PTR rightTimer = 11;
    static constexpr UINT_PTR leftTimer = 22;
    static constexpr UINT_PTR upTimer = 33;
    static constexpr UINT_PTR downTimer = 44;
    static constexpr UINT period = 200;

    explicit PlanViewScroller(CWnd* window);
    ~PlanViewScroller() override;

    void ScrollLeft() override;
    void ScrollRight() override;
    void ScrollUp() override;
    void ScrollDown() override;

private:
    static void OnTimer(HWND window, UINT message, UINT_PTR id, DWORD time);

    CWnd* window_; // not owned
    UINT_PTR timers_[4] = {};
};
