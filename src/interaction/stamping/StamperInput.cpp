/*
 * Turns mouse events into stamps on registered targets. The points passed in are ignored: presses
 * and moves read the cursor position afresh and look up the target of the window under it. Moves
 * enter or leave targets and set the cursor by the current one's answer. A press asks, stamps and
 * shows the third cursor until the release.
 */
#include "interaction/stamping/StamperInput.h"

#include "interaction/InteractionCursors.h"
#include "interaction/stamping/StampTarget.h"
#include "interaction/stamping/StampTargetRegistry.h"
#include "platform/win/messages/Input.h"
#include "platform/win/windows/Resources.h"
#include "platform/win/windows/Window.h"

namespace
{
// The window under the cursor and the cursor in its client coordinates; null when there is none.
HWND WindowUnderCursor(POINT& client)
{
    GetCursorPos(&client);
    // Needs the screen coordinates GetCursorPos gave, so the conversion to client coordinates
    // comes last.
    const HWND window = WindowFromPoint(client);
    if (!IsWindow(window)) return nullptr;
    ScreenToClient(window, &client);
    return window;
}
} // namespace

StamperInput::StamperInput()
{
    stampCursor_ = LoadInteractionCursor(stampCursorId);
    thirdCursor_ = LoadInteractionCursor(thirdCursorId);
    refusedCursor_ = LoadInteractionCursor(refusedCursorId);
    previousCursor_ = SetCursor(stampCursor_);
}

int StamperInput::ButtonDown(UINT, int, int)
{
    stamped_ = 0;
    pressed_ = 0;
    current_ = nullptr; // the next move enters the target again
    POINT client{};
    const HWND window = WindowUnderCursor(client);
    if (!window) return 0;
    StampTarget* target = StampTargetRegistry::Instance().Find(window);
    if (!target) return 0;
    const int x = static_cast<int>(client.x);
    const int y = static_cast<int>(client.y);
    // A refusal leaves pressed_ at 0, so the release that follows does nothing.
    if (!target->CanStamp(record_, x, y)) return 0;
    target->Stamp(record_, x, y);
    SetCursor(thirdCursor_);
    pressed_ = 1;
    return 1;
}

void StamperInput::ButtonUp(UINT, int, int)
{
    if (!pressed_) return;
    pressed_ = 0;
    SetCursor(stampCursor_);
    // The window's own cursor update right after the release must not take it back.
    stamped_ = 1;
}

void StamperInput::MouseMove(UINT, int, int)
{
    POINT client{};
    const HWND window = WindowUnderCursor(client);
    if (!window) return;
    StampTarget* target = StampTargetRegistry::Instance().Find(window);
    const int x = static_cast<int>(client.x);
    const int y = static_cast<int>(client.y);
    if (current_) {
        if (target == current_) {
            SetCursor(current_->CanStamp(record_, x, y) ? stampCursor_ : refusedCursor_);
            return;
        }
        // The old target is left before a new one is entered, so at most one is current.
        current_->Leave(current_->GetWindow());
        current_ = nullptr;
    }
    if (target) {
        current_ = target;
        // Entering does not set the cursor here; the next move over the same target asks CanStamp
        // and does.
        current_->Enter(current_->GetWindow(), record_, x, y);
    }
}

void StamperInput::UpdateCursor(UINT, int, int)
{
    if (pressed_) {
        SetCursor(thirdCursor_);
        return;
    }
    // Just the first update after a release sets the stamp cursor; clearing stamped_ then leaves
    // the choice to MouseMove.
    if (stamped_ != 1) return;
    SetCursor(stampCursor_);
    stamped_ = 0;
}

void StamperInput::LeaveTarget()
{
    if (current_) current_->Leave(current_->GetWindow());
    current_ = nullptr;
}

void StamperInput::ResetCursorPosition()
{
    POINT cursor{};
    GetCursorPos(&cursor);
    SetCursorPos(static_cast<int>(cursor.x), static_cast<int>(cursor.y));
}
