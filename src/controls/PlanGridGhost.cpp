/*
 * Draws a drag picture directly on the screen and restores what was below it. Begin returns a
 * memory context for the caller to paint the picture in; Show and Hide then alternate, with MoveBy
 * between them, and End frees everything. One bitmap holds the picture, the other the covered
 * screen pixels.
 */
#include "controls/PlanGridGhost.h"

#include "controls/PlanGridIcons.h"
#include "platform/win/gdi/Gdi.h"
#include "platform/win/gdi/GdiConstants.h"
#include "platform/win/gdi/SystemMetrics.h"

HDC PlanGridGhost::Begin(const RECT& screenRect)
{
    // Releases a ghost that is still active before its handles are overwritten.
    End();
    rect_ = screenRect;
    const int width = static_cast<int>(rect_.right - rect_.left);
    const int height = static_cast<int>(rect_.bottom - rect_.top);
    screen_ = GetDC(nullptr);
    if (!screen_ || width <= 0 || height <= 0) {
        End();
        return nullptr;
    }
    pictureDC_ = CreateCompatibleDC(screen_);
    underDC_ = CreateCompatibleDC(screen_);
    picture_ = CreateCompatibleBitmap(screen_, width, height);
    under_ = CreateCompatibleBitmap(screen_, width, height);
    oldPicture_ = SelectObject(pictureDC_, picture_);
    oldUnder_ = SelectObject(underDC_, under_);
    return pictureDC_;
}

void PlanGridGhost::Show(int result)
{
    if (!screen_ || shown_) return;
    const int width = static_cast<int>(rect_.right - rect_.left);
    const int height = static_cast<int>(rect_.bottom - rect_.top);
    const int x = static_cast<int>(rect_.left);
    const int y = static_cast<int>(rect_.top);
    // The screen is saved before it is drawn over; Hide copies these pixels back.
    BitBlt(underDC_, 0, 0, width, height, screen_, x, y, SRCCOPY);
    BitBlt(screen_, x, y, width, height, pictureDC_, 0, 0, SRCCOPY);
    if (HICON icon = PlanGridIcons::Icon(result)) {
        // An icon taller than the ghost is clipped: 32 pixels on a height of 20 start at y - 6.
        // Restoring the context removes the clip for later copies.
        SaveDC(screen_);
        IntersectClipRect(screen_, x, y, x + width, y + height);
        DrawIcon(screen_, x, y + (height - GetSystemMetrics(SM_CYICON)) / 2, icon);
        RestoreDC(screen_, -1);
    }
    shown_ = true;
}

void PlanGridGhost::Hide()
{
    if (!screen_ || !shown_) return;
    BitBlt(screen_, static_cast<int>(rect_.left), static_cast<int>(rect_.top),
           static_cast<int>(rect_.right - rect_.left), static_cast<int>(rect_.bottom - rect_.top), underDC_, 0, 0,
           SRCCOPY);
    shown_ = false;
}

void PlanGridGhost::MoveBy(LONG dx, LONG dy)
{
    // Call only while hidden, since Hide restores at the current rectangle.
    rect_.left += dx;
    rect_.right += dx;
    rect_.top += dy;
    rect_.bottom += dy;
}

void PlanGridGhost::End()
{
    Hide();
    if (pictureDC_) {
        // A bitmap must leave its context before it can be deleted.
        SelectObject(pictureDC_, oldPicture_);
        DeleteDC(pictureDC_);
    }
    if (underDC_) {
        SelectObject(underDC_, oldUnder_);
        DeleteDC(underDC_);
    }
    if (picture_) DeleteObject(picture_);
    if (under_) DeleteObject(under_);
    if (screen_) ReleaseDC(nullptr, screen_);
    pictureDC_ = underDC_ = screen_ = nullptr;
    picture_ = under_ = nullptr;
    oldPicture_ = oldUnder_ = nullptr;
}
