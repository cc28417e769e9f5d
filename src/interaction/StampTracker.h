#pragma once

#include "interaction/StampRecord.h"
#include "platform/win/WinTypes.h"

class StampTarget;

// Follows the mouse for a stamper: finds the stamp target of the window under the cursor, shows
// whether a stamp may go there (cursor 206 yes, 207 no, 208 while a stamp is held) and stamps on
// a press the target accepts. Points reach the targets in their window's client coordinates.
class StampTracker
{
public:
    static constexpr int stampCursor = 206;
    static constexpr int refusedCursor = 207;
    static constexpr int stampedCursor = 208;

    StampTracker();
    StampTracker(const StampTracker&) = delete;
    StampTracker& operator=(const StampTracker&) = delete;
    // Leaves the current target.
    ~StampTracker();

    void SetRecord(const StampRecord& record) { record_ = record; }
    const StampRecord& GetRecord() const { return record_; }

    void ButtonDown();
    void MouseMove();
    void ButtonUp();
    // Leaves the current target; nothing more is tracked.
    void End();

    int GetCursorId() const { return cursorId_; }
    int IsPressed() const { return pressed_; }
    StampTarget* GetTarget() const { return target_; }

private:
    // The target of the window under the cursor with the cursor in its client coordinates.
    StampTarget* TargetUnderCursor(POINT& client) const;
    void ShowCursor(int id);

    StampRecord record_;
    StampTarget* target_ = nullptr; // not owned
    int pressed_ = 0;
    int cursorId_ = 0;
};
