/*
 * Polls each registered window with a timer and turns a long enough rest of the mouse into a
 * tooltip. TimerProc only sends the window a message; OnTimer measures the time since the entry's
 * last reset and asks the entry's client what to show. OnMouseMove starts that time again, and
 * Take and PutBack move a whole entry out and back without touching its timer. The free functions
 * at the end pass on to the one registry instance.
 */
#include "interaction/tooltips/ToolTipTimerRegistry.h"

#include "app/RegisteredMessages.h"
#include "controls/ClientToolTipTimeOut.h"
#include "controls/CursorToolTip.h"
#include "interaction/tooltips/OnToolTipTimeOut.h"
#include "platform/mfc/CWnd.h"
#include "platform/win/messages/Input.h"
#include "platform/win/messages/Messages.h"
#include "platform/win/windows/Timer.h"
#include "platform/win/windows/WinStyles.h"
#include "platform/win/windows/Window.h"

#include "platform/win/base/TickCount.h"

#include <algorithm>

namespace
{
long long Now()
{
    return static_cast<long long>(GetTickCount());
}

void TimerProc(HWND window, UINT, UINT_PTR id, DWORD)
{
    if (id == ToolTipTimerRegistry::timerId) SendMessage(window, WM_KVD_ORIBAST_TOOLTIPTIMER, 0, 0);
}

// Whether the window's top-level window takes the mouse: not while a modal dialog disables it.
bool TakesInput(HWND window)
{
    // A modal dialog disables its owner, a top-level window, and a child's own state would not
    // show that. So the climb goes on to the first window without WS_CHILD.
    while (window && (GetWindowLong(window, GWL_STYLE) & WS_CHILD))
        window = GetParent(window);
    return window && IsWindowEnabled(window);
}

// Asks nothing of a window: one serves every tooltip.
ClientToolTipTimeOut& TimeOutClient()
{
    static ClientToolTipTimeOut client;
    return client;
}
} // namespace

ToolTipTimerRegistry& ToolTipTimerRegistry::Instance()
{
    static ToolTipTimerRegistry registry;
    return registry;
}

void ToolTipTimerRegistry::Register(HWND window, OnToolTipTimeOut* client)
{
    // Owned from the first line, so that the early return below deletes the client.
    std::unique_ptr<OnToolTipTimeOut> owned(client);
    if (!IsWindow(window)) return;
    auto entry = std::make_unique<Entry>();
    entry->window = window;
    entry->last = Now();
    entry->client = std::move(owned);
    entry->timer = SetTimer(window, timerId, period, &TimerProc);
    // A second registration of a window adds another entry; Find and Take reach the first.
    entries_.push_back(std::move(entry));
}

void ToolTipTimerRegistry::Unregister(HWND window)
{
    std::unique_ptr<Entry> entry = Take(window);
    // Only the timer needs a living window; the entry and its client go in either case when this
    // returns.
    if (entry && IsWindow(window)) KillTimer(window, entry->timer);
}

ToolTipTimerRegistry::Entry* ToolTipTimerRegistry::Find(HWND window)
{
    auto it =
        std::find_if(entries_.begin(), entries_.end(), [window](auto& e) { return e->window == window; });
    return it == entries_.end() ? nullptr : it->get();
}

int ToolTipTimerRegistry::CountEntries(HWND window) const
{
    return static_cast<int>(
        std::count_if(entries_.begin(), entries_.end(), [window](auto& e) { return e->window == window; }));
}

std::unique_ptr<ToolTipTimerRegistry::Entry> ToolTipTimerRegistry::Take(HWND window)
{
    auto it =
        std::find_if(entries_.begin(), entries_.end(), [window](auto& e) { return e->window == window; });
    if (it == entries_.end()) return nullptr;
    std::unique_ptr<Entry> entry = std::move(*it);
    entries_.erase(it);
    return entry;
}

void ToolTipTimerRegistry::PutBack(std::unique_ptr<Entry> entry)
{
    if (entry) entries_.push_back(std::move(entry));
}

void ToolTipTimerRegistry::SetPrevented(int prevented)
{
    prevented_ = prevented;
    if (prevented) HideCursorToolTip();
}

void ToolTipTimerRegistry::OnTimer(HWND window)
{
    // While a window holds the mouse a drag or another gesture runs, wherever it started (a
    // catalogue's list, another pane): a tooltip popping up would be in its way, and would be left in
    // the pixels the drag keeps of the screen under what it draws.
    if (prevented_ || GetCapture()) return;
    POINT cursor{};
    GetCursorPos(&cursor);
    // The window at the cursor must be this very one, so another window lying over it stops the
    // tooltip.
    if (WindowFromPoint(cursor) != window || !TakesInput(window)) return;
    Entry* entry = Find(window);
    if (!entry) return;
    const long long now = Now();
    // The timer's period equals the pause and the comparison is strict, so the tooltip waits for a
    // later tick. After a move 200 ms past a tick, the next tick finds 550 ms and does nothing,
    // the one after finds 1300 ms and shows.
    if (entry->shown || now - entry->last <= period) return;
    // Set before the client is asked, so a point without a tooltip is asked about again only after
    // another pause.
    entry->last = now;
    POINT client = cursor;
    ScreenToClient(window, &client);
    if (!entry->client || !entry->client->FindToolTip(&client)) return;
    StartCursorToolTip(CWnd::FromHandle(window), &TimeOutClient(), entry->client->TakeFactory());
    // Read after FindToolTip, which fills it. It is added to the screen position, not to the
    // client point the client was asked about.
    const POINT offset = entry->client->GetOffset();
    ShowCursorToolTipAt(POINT{cursor.x + offset.x, cursor.y + offset.y}, entry->client->GetText(), 0);
    entry->shown = 1;
}

void ToolTipTimerRegistry::OnMouseMove(HWND window)
{
    // SetPrevented has hidden the tooltip already. The entry keeps its old time, so moves during
    // prevention do not start the pause again.
    if (prevented_) return;
    HideCursorToolTip();
    if (Entry* entry = Find(window)) {
        entry->last = Now();
        entry->shown = 0;
    }
}

void RegisterToolTipClient(HWND window, OnToolTipTimeOut* client)
{
    ToolTipTimerRegistry::Instance().Register(window, client);
}

void UnregisterToolTipClient(HWND window)
{
    ToolTipTimerRegistry::Instance().Unregister(window);
}

void OnToolTipTimer(HWND window)
{
    ToolTipTimerRegistry::Instance().OnTimer(window);
}

void OnToolTipMouseMove(HWND window)
{
    ToolTipTimerRegistry::Instance().OnMouseMove(window);
}

void SetGlobalPrevention()
{
    ToolTipTimerRegistry::Instance().SetPrevented(1);
}

void ClearGlobalPrevention()
{
    ToolTipTimerRegistry::Instance().SetPrevented(0);
}

int IsToolTipPrevented()
{
    return ToolTipTimerRegistry::Instance().IsPrevented();
}
