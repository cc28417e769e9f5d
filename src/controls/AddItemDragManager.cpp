/*
 * Runs a modal drag for as long as the primary mouse button is held, passing messages on while it
 * follows the cursor from one registered target to the next. A target sees Enter, then moves and
 * tests, then Leave or the final Drop. The current target is shared state: MoveCurrent and
 * Unregister can reach it from code that runs inside the loop.
 */
#include "controls/AddItemDragManager.h"

#include "controls/PlanGridAddItemHost.h"
#include "controls/PlanGridAddItemTarget.h"
#include "platform/win/Input.h"
#include "platform/win/GdiConstants.h"
#include "platform/win/SystemMetrics.h"
#include "platform/win/KeyState.h"
#include "platform/win/Messages.h"
#include "platform/win/Timer.h"
#include "platform/win/Window.h"

#include "platform/win/WinMessages.h"

#include <algorithm>
#include <utility>

AddItemDragManager& AddItemDragManager::Instance()
{
    static AddItemDragManager manager;
    return manager;
}

void AddItemDragManager::Register(PlanGridAddItemTarget* target)
{
    targets_.push_back(target);
}

void AddItemDragManager::Unregister(PlanGridAddItemTarget* target)
{
    targets_.erase(std::remove(targets_.begin(), targets_.end(), target), targets_.end());
    // The running loop rereads current_, so a target that unregisters during the drag gets no
    // further calls through it.
    if (current_ == target) current_ = nullptr;
}

PlanGridAddItemTarget* AddItemDragManager::TargetUnderCursor(int kind)
{
    POINT cursor;
    GetCursorPos(&cursor);
    const HWND window = WindowFromPoint(cursor);
    if (!IsWindow(window)) return nullptr;
    for (PlanGridAddItemTarget* target : std::vector<PlanGridAddItemTarget*>(targets_))
        if (target->GetWindow() == window && target->CanAccept(kind)) return target;
    return nullptr;
}

void AddItemDragManager::MoveCurrent(AddItemRecord& record)
{
    if (current_) current_->Move(record);
}

int AddItemDragManager::Run(PlanGridAddItemHost& host, HWND window, AddItemRecord& record)
{
    // GetAsyncKeyState reports physical buttons, so swapped buttons must be allowed for here.
    const int primary = GetSystemMetrics(SM_SWAPBUTTON) ? VK_RBUTTON : VK_LBUTTON;
    SetCapture(window);
    host.BeginDrag(record.payload);
    SetTimer(window, 1, 100, nullptr);
    current_ = nullptr;
    // Only compared, never dereferenced, so it may outlast its target.
    PlanGridAddItemTarget* ticked = nullptr;
    MSG msg;
    while (host.IsDragging() && (GetAsyncKeyState(primary) & 0x8000)) {
        if (!PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) continue;
        if (msg.message == WM_TIMER && current_) {
            ticked = current_;
            // Setting the same timer id again replaces the 100 ms interval; a step of 0 leaves the
            // timer as it is.
            if (const int delay = current_->AutoScrollStep()) SetTimer(window, 1, static_cast<UINT>(delay), nullptr);
        }
        PlanGridAddItemTarget* found = TargetUnderCursor(record.kind);
        if (found != current_) {
            if (current_) current_->Leave(record);
            current_ = found;
            if (current_) current_->Enter(record);
        }
        host.Track(msg);
        TranslateMessage(&msg);
        DispatchMessage(&msg);
        // Scrolling moves the rows under a resting cursor, so the target that had the last timer
        // step tests its position again.
        if (msg.message == WM_VSCROLL) {
            if (current_ && current_ == ticked) current_->Test(record);
            host.DrawGhost(record);
        }
    }
    if (IsWindow(window)) KillTimer(window, 1);
    host.EndDrag();
    ReleaseCapture();
    // Cleared before the drop, so that MoveCurrent does nothing while Drop runs.
    PlanGridAddItemTarget* last = std::exchange(current_, nullptr);
    return last ? last->Drop(record) : 0;
}
