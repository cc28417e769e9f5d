#pragma once

#include "controls/ToolTip.h"
#include "controls/ToolTipFactory.h"
#include "controls/ToolTipTimeOut.h"
#include "core/framework/CleanupClient.h"

#include <memory>

class CWnd;

// The one tooltip that follows the mouse cursor. Start arms it for a window (with a time-out client
// asked every 100 ms, and the factory of the tooltip); the first ShowAt with a text makes the tooltip;
// Stop removes it. An armed tooltip with a client also goes at the next tick once a dialog, modal or
// not, has come up over its window (ActivationMoved).
class CursorToolTip : public CleanupClient
{
public:
    static CursorToolTip& Instance();

    // Takes the factory (a ToolTipWindowFactory when null). The client stays the caller's until Stop.
    void Start(CWnd* window, ToolTipTimeOut* client, ToolTipFactory* factory);
    void ShowAt(POINT point, const char* text, int placement);
    void Stop();
    // At shutdown: the tooltip window goes before the window layer.
    void Cleanup() override { Stop(); }

    ToolTip* GetToolTip() const { return tooltip_.get(); }
    bool IsShown() const { return shown_ != 0; }
    UINT_PTR GetTimer() const { return timer_; }

    static constexpr UINT_PTR timerId = 0x5454;

private:
    CursorToolTip() = default;
    ~CursorToolTip() = default;
    static void OnTimer(HWND window, UINT message, UINT_PTR id, DWORD time);
    // Whether the timer window's top-level window is disabled under a modal dialog, or another
    // window with a caption than the one active when the tooltip was armed and than that top-level
    // window is the active one now (or another program's).
    bool ActivationMoved(HWND window) const;

    std::unique_ptr<ToolTip> tooltip_;
    std::unique_ptr<ToolTipFactory> factory_;
    CWnd* owner_ = nullptr;
    int shown_ = 0;
    UINT_PTR timer_ = 0;
    HWND timerWindow_ = nullptr;
    HWND active_ = nullptr;
};

void StartCursorToolTip(CWnd* window, ToolTipTimeOut* client, ToolTipFactory* factory);
void ShowCursorToolTipAt(POINT point, const char* text, int placement);
void HideCursorToolTip();
