/*
 * Takes one shared tooltip through arming, showing and stopping. Start keeps the factory and sets
 * the timer; the first ShowAt with a text uses the factory up to make the tooltip, and later calls
 * only change its text and place. A timer tick asks the client and then checks the activation, and
 * either can lead to Stop. Stop clears the file-level client pointer, so a tick that still arrives
 * afterwards does nothing.
 */
#include "controls/CursorToolTip.h"

#include "controls/ToolTipWindowFactory.h"
#include "platform/mfc/CWnd.h"
#include "platform/win/messages/Input.h"
#include "platform/win/windows/ActivationFocus.h"
#include "platform/win/windows/Timer.h"
#include "platform/win/windows/WinStyles.h"
#include "platform/win/windows/Window.h"

namespace
{
// The current time-out client; not owned.
ToolTipTimeOut* currentClient = nullptr;
} // namespace

CursorToolTip& CursorToolTip::Instance()
{
    static CursorToolTip instance;
    return instance;
}

void CursorToolTip::Start(CWnd* window, ToolTipTimeOut* client, ToolTipFactory* factory)
{
    // A tooltip or timer left over from an earlier start goes first, so nothing is left behind.
    if (shown_ || timer_) Stop();
    factory_.reset(factory ? factory : new ToolTipWindowFactory);
    currentClient = client;
    // Without a client or an existing window no timer runs, and the tooltip then stays until Stop
    // is called.
    if (client && window && window->GetSafeHwnd()) {
        timerWindow_ = window->GetSafeHwnd();
        timer_ = SetTimer(timerWindow_, timerId, 100, &CursorToolTip::OnTimer);
    }
    owner_ = window;
    active_ = GetActiveWindow();
    shown_ = 0;
}

void CursorToolTip::ShowAt(POINT point, const char* text, int placement)
{
    if (!shown_) {
        if (!text || !*text) return;
        // A factory is gone once it has made its tooltip, so showing again after Stop without a
        // new Start falls back to the default one.
        if (!factory_) factory_.reset(new ToolTipWindowFactory);
        tooltip_.reset(factory_->Create(text));
        factory_.reset();
        tooltip_->Show(point, placement);
        shown_ = 1;
    }
    tooltip_->SetText(text);
    tooltip_->MoveTo(point, placement);
}

void CursorToolTip::Stop()
{
    currentClient = nullptr;
    if (timer_) KillTimer(timerWindow_, timer_);
    if (shown_ && tooltip_) tooltip_->Hide();
    tooltip_.reset();
    timer_ = 0;
    timerWindow_ = nullptr;
    shown_ = 0;
}

void CursorToolTip::OnTimer(HWND window, UINT, UINT_PTR, DWORD)
{
    POINT cursor{0, 0};
    GetCursorPos(&cursor);
    if (!currentClient) return;
    if (currentClient->TimeOut(window, static_cast<int>(cursor.x), static_cast<int>(cursor.y)) ||
        Instance().ActivationMoved(window))
        Instance().Stop();
}

bool CursorToolTip::ActivationMoved(HWND window) const
{
    // Climbs to the first window without WS_CHILD, because a modal dialog disables its top-level
    // owner, not the child that holds the timer.
    while (window && (GetWindowLong(window, GWL_STYLE) & WS_CHILD))
        window = GetParent(window);
    // A modal dialog runs over the window.
    if (window && !IsWindowEnabled(window)) return true;
    const HWND active = GetActiveWindow();
    if (active == active_ || active == window) return false;
    // Another window a person works in came up: one with a caption, or none of the program's.
    return !active || (GetWindowLong(active, GWL_STYLE) & WS_CAPTION) == WS_CAPTION;
}

void StartCursorToolTip(CWnd* window, ToolTipTimeOut* client, ToolTipFactory* factory)
{
    CursorToolTip::Instance().Start(window, client, factory);
}

void ShowCursorToolTipAt(POINT point, const char* text, int placement)
{
    CursorToolTip::Instance().ShowAt(point, text, placement);
}

void HideCursorToolTip()
{
    CursorToolTip::Instance().Stop();
}
