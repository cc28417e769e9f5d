#pragma once

#include "interaction/StampRecord.h"
#include "platform/win/WinTypes.h"

class StampTarget;

// The input side of a stamper: finds the stamp target of the window under the cursor, asks it
// whether the stamp may go there, stamps on a press it accepts and shows the stamp cursors
// (206 the stamp may go here and right after a stamp, 207 not here). Points reach the targets in
// their window's client coordinates; the input reads the cursor position itself.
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
    // Right after a stamp the stamp cursor shows, whatever the window would set.
    void UpdateCursor(UINT flags, int x, int y);
    // The current target, if any, is told the cursor has left it.
    void LeaveTarget();
    // Puts the cursor where it is, so the window under it sets its own cursor again.
    static void ResetCursorPosition();

    StampTarget* GetCurrentTarget() const { return current_; }
    HCURSOR GetPreviousCursor() const { return previousCursor_; }
    HCURSOR GetStampCursor() const { return stampCursor_; }
    HCURSOR GetRefusedCursor() const { return refusedCursor_; }

private:
    HCURSOR previousCursor_ = nullptr;
    HCURSOR stampCursor_ = nullptr;
    HCURSOR refusedCursor_ = nullptr;
    HCURSOR thirdCursor_ = nullptr;
    int stamped_ = 0;
    StampTarget* current_ = nullptr; // not owned
    StampRecord record_;
};
