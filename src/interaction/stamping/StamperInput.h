#pragma once

#include "interaction/stamping/StampRecord.h"
#include "platform/win/base/WinTypes.h"

class StampTarget;

// The input side of a stamper: finds the stamp target of the window under the cursor, asks it
// whether the stamp may go there, stamps on a press it accepts and shows the stamp cursors
// (206 the stamp may go here and after the release of a stamp, 207 not here, 208 while the button
// of a stamp is held). Points reach the targets in their window's client coordinates; the input
// reads the cursor position itself.
class StamperInput
{
public:
    static constexpr int stampCursorId = 206;
    static constexpr int refusedCursorId = 207;
    static constexpr int thirdCursorId = 208;

    // Shows the stamp cursor in place of the present one.
    StamperInput();
    StamperInput(const StamperInput&) = delete;
    StamperInput& operator=(const StamperInput&) = delete;

    void SetStampRecord(int kind, void* object) { record_ = StampRecord{kind, object}; }
    const StampRecord& GetStampRecord() const { return record_; }

    // Nonzero when a stamp was placed.
    int ButtonDown(UINT flags, int x, int y);
    void MouseMove(UINT flags, int x, int y);
    // The release of a stamp's press brings back the stamp cursor.
    void ButtonUp(UINT flags, int x, int y);
    // While a stamp's button is held, and at the first update after its release, the stamp's
    // cursor shows, whatever the window would set.
    void UpdateCursor(UINT flags, int x, int y);
    // The current target, if any, is told the cursor has left it.
    void LeaveTarget();
    // Puts the cursor where it is, so the window under it sets its own cursor again.
    static void ResetCursorPosition();

    StampTarget* GetCurrentTarget() const { return current_; }
    HCURSOR GetPreviousCursor() const { return previousCursor_; }
    HCURSOR GetStampCursor() const { return stampCursor_; }
    HCURSOR GetRefusedCursor() const { return refusedCursor_; }
    HCURSOR GetHeldCursor() const { return thirdCursor_; }
    int IsPressed() const { return pressed_; }

private:
    HCURSOR previousCursor_ = nullptr;
    HCURSOR stampCursor_ = nullptr;
    HCURSOR refusedCursor_ = nullptr;
    HCURSOR thirdCursor_ = nullptr;
    int stamped_ = 0;
    int pressed_ = 0;
    StampTarget* current_ = nullptr; // not owned
    StampRecord record_;
};
