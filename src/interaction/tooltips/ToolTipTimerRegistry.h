#pragma once

#include "interaction/tooltips/OnToolTipTimeOut.h"
#include "platform/win/base/WinTypes.h"

#include <memory>
#include <vector>

// The hover tooltips of the plan views: one entry per registered view window with a timer (id 55,
// 750 ms) that sends the window WM_KVD_ORIBAST_TOOLTIPTIMER. A tooltip shows when the mouse has
// rested over the window for more than 750 ms; any mouse move hides it and starts the pause again.
// While prevented, the timer and mouse-move steps do nothing.
class ToolTipTimerRegistry
{
public:
    struct Entry {
        HWND window = nullptr;
        UINT_PTR timer = 0;
        long long last = 0; // tick count of the last reset or show
        int shown = 0;
        std::unique_ptr<OnToolTipTimeOut> client;
    };

    static constexpr UINT_PTR timerId = 55;
    static constexpr UINT period = 750;

    static ToolTipTimerRegistry& Instance();

    // Takes the client; a window that does not exist is ignored and the client deleted.
    void Register(HWND window, OnToolTipTimeOut* client);
    // The window's first entry goes: its timer killed, its client deleted.
    void Unregister(HWND window);
    void OnTimer(HWND window);
    void OnMouseMove(HWND window);

    // Takes the window's first entry out of the list (null when it has none) and puts one back.
    std::unique_ptr<Entry> Take(HWND window);
    void PutBack(std::unique_ptr<Entry> entry);

    void SetPrevented(int prevented);
    int IsPrevented() const { return prevented_; }
    int CountEntries(HWND window) const;

private:
    ToolTipTimerRegistry() = default;
    Entry* Find(HWND window);

    std::vector<std::unique_ptr<Entry>> entries_;
    int prevented_ = 0;
};

void RegisterToolTipClient(HWND window, OnToolTipTimeOut* client);
void UnregisterToolTipClient(HWND window);
void OnToolTipTimer(HWND window);
void OnToolTipMouseMove(HWND window);
// Around row-header drags: no hover tooltip in any view meanwhile.
void SetGlobalPrevention();
void ClearGlobalPrevention();
int IsToolTipPrevented();
