/*
 * Carries a stamp record from window to window. The registry gives the target for the window under
 * the cursor; moves send it Enter and Leave, and a press stamps it only if CanStamp agrees. After
 * a stamp, pressed_ keeps the stamped cursor up until the button is released.
 */
#include "interaction/StampTracker.h"

#include "interaction/InteractionCursors.h"
#include "interaction/StampTarget.h"
#include "interaction/StampTargetRegistry.h"
#include "platform/mfc/CWnd.h"
#include "platform/win/Input.h"
#include "platform/win/Resources.h"
#include "platform/win/Window.h"

StampTracker::StampTracker()
{
    InitInteractionCursors();
    ShowCursor(stampCursor);
}

StampTracker::~StampTracker()
{
    End();
}

StampTarget* StampTracker::TargetUnderCursor(POINT& client) const
{
    POINT cursor{};
    GetCursorPos(&cursor);
    const HWND window = WindowFromPoint(cursor);
    StampTarget* target = window ? StampTargetRegistry::Instance().Find(window) : nullptr;
    // Without a target the point stays in screen coordinates, so callers must check the target
    // before they use it.
    client = cursor;
    if (target) ScreenToClient(window, &client);
    return target;
}

void StampTracker::ButtonDown()
{
    POINT client{};
    StampTarget* target = TargetUnderCursor(client);
    if (!target) return;
    const int x = static_cast<int>(client.x);
    const int y = static_cast<int>(client.y);
    // A refused press leaves pressed_ at 0, and moves go on updating the cursor.
    if (!target->CanStamp(record_, x, y)) return;
    target->Stamp(record_, x, y);
    ShowCursor(stampedCursor);
    pressed_ = 1;
}

void StampTracker::MouseMove()
{
    POINT client{};
    StampTarget* target = TargetUnderCursor(client);
    // The old target is left before the new one is entered. The move ends there, so CanStamp is
    // first asked on the next move.
    if (target != target_) {
        if (target_) target_->Leave(target_->GetWindow());
        target_ = target;
        if (target_)
            target_->Enter(target_->GetWindow(), record_, static_cast<int>(client.x),
                           static_cast<int>(client.y));
        return;
    }
    if (!target_) return;
    if (pressed_) return;
    ShowCursor(target_->CanStamp(record_, static_cast<int>(client.x), static_cast<int>(client.y))
                   ? stampCursor
                   : refusedCursor);
}

void StampTracker::ButtonUp()
{
    if (pressed_) ShowCursor(stampCursor);
    pressed_ = 0;
}

void StampTracker::End()
{
    if (target_) target_->Leave(target_->GetWindow());
    // Cleared so that a second call, such as the destructor's, sends no second Leave.
    target_ = nullptr;
}

void StampTracker::ShowCursor(int id)
{
    cursorId_ = id;
    SetCursor(LoadCursor(GetModuleHandle(nullptr), MAKEINTRESOURCE(id)));
}
