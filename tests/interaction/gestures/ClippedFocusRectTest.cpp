#include "interaction/gestures/ClippedFocusRect.h"
#include "platform/win/messages/Input.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
RECT CurrentClip()
{
    RECT clip{};
    GetClipCursor(&clip);
    return clip;
}

bool Same(const RECT& a, const RECT& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}
} // namespace

// The cursor stays in the clip while the rectangle lives; deleting it puts back exactly the clip
// that was in force when it was made, also when rectangles nest or the outer one goes first.
TEST(ClippedFocusRectTest, DeletingItPutsBackTheClipItFound)
{
    const RECT free = CurrentClip();
    const RECT outer{10, 10, 300, 200};
    const RECT inner{50, 40, 120, 41};
    ClipCursor(&outer);
    {
        auto first = std::make_unique<ClippedFocusRect>(nullptr, RECT{0, 0, 20, 20}, inner);
        EXPECT_TRUE(Same(inner, CurrentClip()));
        auto second = std::make_unique<ClippedFocusRect>(nullptr, RECT{0, 0, 20, 20}, RECT{60, 40, 70, 41});
        second.reset();
        EXPECT_TRUE(Same(inner, CurrentClip())) << "the inner one hands back the first one's clip";
        first.reset();
        EXPECT_TRUE(Same(outer, CurrentClip())) << "not the full screen";
    }
    ClipCursor(nullptr);
    EXPECT_TRUE(Same(free, CurrentClip()));
}
