/*
 * Wraps the selected graphic, paints a hatched frame around it and keeps the delete action
 * registered while it exists. The constructor paints the pattern bitmap once; Draw makes a brush
 * from it on each pass and fills four strips. The action belongs to SelectionHandler, so the
 * destructor only takes it off the registry.
 */
#include "graphics/selection/Selector.h"

#include "graphics/RectGeometry.h"
#include "graphics/selection/SelectionHandler.h"
#include "graphics/selection/SelectorOnDeleteAction.h"
#include "platform/mfc/CBrush.h"
#include "platform/mfc/CDC.h"
#include "platform/win/base/Rect.h"
#include "platform/win/gdi/Gdi.h"
#include "platform/win/gdi/GdiConstants.h"

namespace
{
// A multiple of the hatch period of 3, so the diagonals join up where the brush repeats.
constexpr int FrameSize = 9;
constexpr int FrameWidth = 3;
constexpr int FrameOutset = 2;

// Thin black diagonals from top left to bottom right, one pixel in three, on white.
void PaintFramePattern(CBitmap& bitmap)
{
    const HDC screen = GetDC(nullptr);
    // Made from the screen DC, because a bitmap compatible with a new memory DC would be
    // monochrome.
    bitmap.CreateCompatibleBitmap(screen, FrameSize, FrameSize);
    const HDC memory = CreateCompatibleDC(screen);
    const HGDIOBJ old = SelectObject(memory, bitmap);
    for (int y = 0; y < FrameSize; ++y)
        for (int x = 0; x < FrameSize; ++x)
            SetPixel(memory, x, y, (x - y) % 3 == 0 ? RGB(0, 0, 0) : RGB(255, 255, 255));
    // Takes the bitmap out of the memory DC before that is deleted, leaving it free for use in a
    // brush.
    SelectObject(memory, old);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
}
} // namespace

Selector::Selector(CWnd* view, Graphic* target) : Decorator(target), view_(view)
{
    PaintFramePattern(frame_);
    if (OnDeleteAction* action = SelectionHandler::Instance().GetDeleteAction())
        OnDeleteActionRegistry::Instance().Push(action);
}

Selector::~Selector()
{
    SelectionHandler& handler = SelectionHandler::Instance();
    if (OnDeleteAction* action = handler.GetDeleteAction()) OnDeleteActionRegistry::Instance().Remove(action);
    handler.SelectorGone(this);
}

// The frame is 3 device pixels wide, from 2 pixels outside the graphic's rectangle to 1 inside, laid
// in device units so that the hatch stays sharp at every scale.
void Selector::Draw(CDC& dc)
{
    Decorator::Draw(dc);
    RECT outer = GetRect();
    dc.LPtoDP(&outer);
    // The conversion can swap edges when an axis is mirrored, and the inflating and the strips
    // need them in order.
    Normalize(outer);
    InflateRect(&outer, FrameOutset, FrameOutset);
    CBrush brush;
    brush.CreatePatternBrush(&frame_);
    const int saved = dc.SaveDC();
    // Must follow LPtoDP, which needs the caller's mapping; RestoreDC brings that mapping back.
    SetMapMode(dc, MM_TEXT);
    SetWindowOrgEx(dc, 0, 0, nullptr);
    SetViewportOrgEx(dc, 0, 0, nullptr);
    const LONG w = FrameWidth;
    // The side strips run between the top and bottom ones, so corners are filled once: for an
    // outer height of 20 they go from 3 to 17.
    const RECT strips[] = {
        {outer.left, outer.top, outer.right, outer.top + w},
        {outer.left, outer.bottom - w, outer.right, outer.bottom},
        {outer.left, outer.top + w, outer.left + w, outer.bottom - w},
        {outer.right - w, outer.top + w, outer.right, outer.bottom - w},
    };
    // Strips without area are skipped: an outer height of 4 would give side strips from 3 to 1.
    for (const RECT& strip : strips)
        if (strip.left < strip.right && strip.top < strip.bottom) dc.FillRect(&strip, &brush);
    dc.RestoreDC(saved);
}
