#include "platform/win/messages/Input.h"

#include <gtest/gtest.h>

// A gesture saves the clip before it clips the cursor and hands the saved one back afterwards; a
// clip saved while the cursor was free frees it again, whatever is clipped in between.
TEST(CursorClip, TheClipSavedWhileFreeFreesTheCursorWhenHandedBack)
{
    RECT saved{};
    ASSERT_TRUE(ClipCursor(nullptr));
    ASSERT_TRUE(GetClipCursor(&saved));
    const RECT gesture{10, 10, 50, 50};
    ClipCursor(&gesture);
    SetCursorPos(400, 400);
    POINT p{};
    GetCursorPos(&p);
    EXPECT_EQ(50 - 1, p.x) << "clipped while the gesture runs";

    ClipCursor(&saved);
    SetCursorPos(400, 300);
    GetCursorPos(&p);
    EXPECT_EQ(400, p.x);
    EXPECT_EQ(300, p.y);
    RECT now{};
    GetClipCursor(&now);
    EXPECT_EQ(saved.right, now.right) << "no clip is in force again";
    ClipCursor(nullptr);
}
