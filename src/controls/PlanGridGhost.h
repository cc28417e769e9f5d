#pragma once

#include "platform/win/base/WinTypes.h"

// The picture that follows the cursor during a row move or an add-item drag: drawn on the screen over
// what lay there, which it saves and puts back.
class PlanGridGhost {
public:
    PlanGridGhost() = default;
    PlanGridGhost(const PlanGridGhost&) = delete;
    PlanGridGhost& operator=(const PlanGridGhost&) = delete;
    ~PlanGridGhost() { End(); }

    // Takes the screen context and an empty picture of the rectangle's size (screen coordinates); the
    // answer is a context to paint the picture in.
    HDC Begin(const RECT& screenRect);
    // Saves the screen under the rectangle, copies the picture there and draws the icon of the result.
    void Show(int result);
    void Hide();
    void MoveBy(LONG dx, LONG dy);
    void End();
    bool Active() const { return screen_ != nullptr; }
    const RECT& Rect() const { return rect_; }

private:
    RECT rect_{};
    HDC screen_ = nullptr;
    HDC pictureDC_ = nullptr;
    HDC underDC_ = nullptr;
    HBITMAP picture_ = nullptr;
    HBITMAP under_ = nullptr;
    HGDIOBJ oldPicture_ = nullptr;
    HGDIOBJ oldUnder_ = nullptr;
    bool shown_ = false;
};
