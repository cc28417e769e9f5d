#include "controls/AddItemTargetRegistry.h"

#include "controls/PlanGridAddItemHost.h"
#include "controls/PlanGridAddItemTarget.h"
#include "platform/win/base/KeyState.h"
#include "platform/win/gdi/GdiConstants.h"
#include "platform/win/gdi/SystemMetrics.h"
#include "platform/win/messages/Input.h"
#include "platform/win/messages/Messages.h"
#include "platform/win/windows/Resources.h"
#include "platform/win/windows/Timer.h"
#include "platform/win/windows/Window.h"

#include "platform/win/messages/WinMessages.h"

#include <algorithm>
#include <utility>

AddItemTargetRegistry& AddItemTargetRegistry::Instance()
{
    static AddItemTargetRegistry manager;
    return manager;
}

void AddItemTargetRegistry::Register(PlanGridAddItemTarget* target)
{
    targets_.push_back(target);
}

void AddItemTargetRegistry::Unregister(PlanGridAddItemTarget* target)
{
    targets_.erase(std::remove(targets_.begin(), targets_.end(), target), targets_.end());
    if (current_ == target) current_ = nullptr;
}

PlanGridAddItemTarget* AddItemTargetRegistry::TargetUnderCursor(int kind)
{
    POINT cursor;
    GetCursorPos(&cursor);
    const HWND window = WindowFromPoint(cursor);
    if (!IsWindow(window)) return nullptr;
    for (PlanGridAddItemTarget* target : std::vector<PlanGridAddItemTarget*>(targets_))
        if (target->GetWindow() == window && target->CanAccept(kind)) return target;
    return nullptr;
}

void AddItemTargetRegistry::NotifyOver(AddItemRecord* record)
{
    if (current_ && record) current_->Move(*record);
}

void AddItemTargetRegistry::Abandon(PlanGridAddItemHost* host)
{
    if (!host || host != host_) return;
    if (PlanGridAddItemTarget* target = std::exchange(current_, nullptr)) target->Leave(*record_);
    host_ = nullptr;
    record_ = nullptr;
}

int AddItemTargetRegistry::RunDrag(PlanGridAddItemHost& host, HWND window)
{
    AddItemRecord& record = host.addItem;
    const int primary = GetSystemMetrics(SM_SWAPBUTTON) ? VK_RBUTTON : VK_LBUTTON;
    PlanGridAddItemHost* const outerHost = std::exchange(host_, &host);
    AddItemRecord* const outerRecord = std::exchange(record_, &record);
    SetCapture(window);
    host.BeginDrag(record.payload);
    SetTimer(window, 1, 100, nullptr);
    current_ = nullptr;
    PlanGridAddItemTarget* ticked = nullptr;
    bool escaped = false;
    HCURSOR shown = nullptr;
    // The host lives as long as its window; Abandon has run when the window went away.
    auto alive = [&] { return IsWindow(window) && host_ == &host; };
    MSG msg;
    while (alive() && host.IsDragging() && (GetAsyncKeyState(primary) & 0x8000)) {
        if (!PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE) || !alive()) continue;
        if ((msg.message == WM_KEYDOWN || msg.message == WM_SYSKEYDOWN) && msg.wParam == VK_ESCAPE) {
            // Escape cancels the drag wherever the keyboard focus is; it is not passed on, so it closes
            // no dialog (the catalogue the item came from).
            SendMessage(window, WM_CANCELMODE, 0, 0);
            escaped = true;
            continue;
        }
        if (msg.message == WM_TIMER && current_) {
            ticked = current_;
            if (const int delay = current_->AutoScrollStep())
                SetTimer(window, 1, static_cast<UINT>(delay), nullptr);
        }
        PlanGridAddItemTarget* found = TargetUnderCursor(record.kind);
        if (found != current_) {
            if (current_) current_->Leave(record);
            current_ = found;
            if (current_) current_->Enter(record);
        }
        host.Track(msg);
        // Over no grid that takes the item, or where its grid refuses it, the cursor says no.
        const bool takes = current_ && record.lastResult >= 1 && record.lastResult <= 3;
        if (HCURSOR cursor = LoadCursor(nullptr, takes ? IDC_ARROW : IDC_NO); cursor != shown) {
            SetCursor(cursor);
            shown = cursor;
        }
        TranslateMessage(&msg);
        DispatchMessage(&msg);
        if (msg.message == WM_VSCROLL && alive()) {
            if (current_ && current_ == ticked) current_->Test(record);
            host.DrawGhost(record);
        }
    }
    if (!alive()) {
        host_ = outerHost;
        record_ = outerRecord;
        current_ = nullptr;
        return 0;
    }
    // The drag mode ends early only by a cancel (Escape, or the capture taken by another window): the
    // target gives its provisional row back instead of taking the drop.
    const bool cancelled = !host.IsDragging();
    KillTimer(window, 1);
    host.EndDrag();
    // The release of the button held through an Escape is no click.
    if (escaped)
        while (GetAsyncKeyState(primary) & 0x8000)
            if (PeekMessage(&msg, nullptr, WM_LBUTTONUP, WM_LBUTTONUP, PM_REMOVE)) break;
    ReleaseCapture();
    SetCursor(LoadCursor(nullptr, IDC_ARROW));
    host_ = outerHost;
    record_ = outerRecord;
    PlanGridAddItemTarget* last = std::exchange(current_, nullptr);
    if (!last) return 0;
    if (cancelled) {
        last->Leave(record);
        return 0;
    }
    return last->Drop(record);
}
