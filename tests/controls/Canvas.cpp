/*
 * Draws into a memory bitmap and lets tests read the pixels back to see what was painted. The
 * constructor floods the bitmap with the fill colour, drawing goes through dc_, and the ink
 * queries look for pixels that differ from that fill.
 */
#include "Canvas.h"

#include "platform/win/gdi/Gdi.h"
#include "platform/win/gdi/GdiConstants.h"
#include "platform/win/windows/QtBridge.h"

// The initialisers run in declaration order and lean on it: bitmap_ needs dc_, and old_ needs
// both.
Canvas::Canvas(int width, int height, COLORREF fill)
    : width_(width), height_(height), fill_(fill), dc_(CreateCompatibleDC(nullptr)),
      bitmap_(CreateCompatibleBitmap(dc_, width, height)), old_(SelectObject(dc_, bitmap_))
{
    HBRUSH brush = CreateSolidBrush(fill);
    RECT all = Rect();
    FillRect(dc_, &all, brush);
    DeleteObject(brush);
    SetBkMode(dc_, TRANSPARENT);
    SetTextColor(dc_, RGB(0, 0, 0));
}

Canvas::~Canvas()
{
    // A bitmap must not be deleted while it is selected into a context, so the earlier one goes
    // back first.
    SelectObject(dc_, old_);
    DeleteObject(bitmap_);
    DeleteDC(dc_);
}

DRAWITEMSTRUCT Canvas::Item() const
{
    DRAWITEMSTRUCT item{};
    item.hDC = dc_;
    item.rcItem = Rect();
    return item;
}

const QImage& Canvas::Image() const
{
    return bitmap_->image;
}

std::set<int> Canvas::InkColumns(int top, int bottom) const
{
    std::set<int> columns;
    const QColor fill = ToQColor(fill_);
    for (int x = 0; x < width_; ++x)
        for (int y = top; y < bottom; ++y)
            if (Image().pixelColor(x, y).rgb() != fill.rgb()) {
                columns.insert(x);
                // One differing pixel settles the column, so the rows below it are skipped.
                break;
            }
    return columns;
}

bool Canvas::HasInk(const RECT& area) const
{
    const QColor fill = ToQColor(fill_);
    for (LONG x = area.left; x < area.right; ++x)
        for (LONG y = area.top; y < area.bottom; ++y)
            if (Image().pixelColor(static_cast<int>(x), static_cast<int>(y)).rgb() != fill.rgb()) return true;
    return false;
}

void Canvas::Text(const char* text, RECT rect, UINT format)
{
    DrawText(dc_, text, -1, &rect, format);
}

int Canvas::LetterHeight() const
{
    SIZE size{0, 0};
    GetTextExtentPoint32(dc_, "W", 1, &size);
    return static_cast<int>(size.cy);
}
