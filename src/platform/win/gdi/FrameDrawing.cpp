/*
 * Draws classic 3-D edges, focus rectangles, push buttons and scroll arrows out of plain filled
 * rectangles. DrawFrameControl frames its face with DrawEdge, which paints one-pixel rings that
 * each shrink a working rectangle, and then adds the arrow. Colours travel as system colour
 * indices and become brushes only in Fill. Right and bottom coordinates are exclusive throughout.
 */
#include "platform/win/gdi/FrameDrawing.h"

#include "platform/win/gdi/DeviceContextTable.h"
#include "platform/win/gdi/Gdi.h"
#include "platform/win/gdi/GdiConstants.h"
#include "platform/win/gdi/SystemMetrics.h"
#include "platform/win/windows/QtBridge.h"

#include <QPainter>

#include <algorithm>

namespace
{
void Fill(HDC dc, LONG left, LONG top, LONG right, LONG bottom, int colour)
{
    const RECT area{left, top, right, bottom};
    // Empty or inverted areas are skipped, so callers need not check what is left after shrinking.
    if (right > left && bottom > top) FillRect(dc, &area, GetSysColorBrush(colour));
}

// One ring of an edge: top and left in one colour, bottom and right in the other.
void Ring(HDC dc, RECT& rect, UINT flags, int topLeft, int bottomRight)
{
    // Bottom and right are painted last and so own the shared corners: in a 10 by 10 ring at (0,
    // 0), pixels (9, 0) and (0, 9) get the bottomRight colour.
    if (flags & BF_TOP) Fill(dc, rect.left, rect.top, rect.right, rect.top + 1, topLeft);
    if (flags & BF_LEFT) Fill(dc, rect.left, rect.top, rect.left + 1, rect.bottom, topLeft);
    if (flags & BF_BOTTOM) Fill(dc, rect.left, rect.bottom - 1, rect.right, rect.bottom, bottomRight);
    if (flags & BF_RIGHT) Fill(dc, rect.right - 1, rect.top, rect.right, rect.bottom, bottomRight);
    // Shrinks only on the sides drawn, and only after all are painted, so the next ring lies
    // directly inside this one.
    if (flags & BF_LEFT) ++rect.left;
    if (flags & BF_TOP) ++rect.top;
    if (flags & BF_RIGHT) --rect.right;
    if (flags & BF_BOTTOM) --rect.bottom;
}

// A filled triangle pointing the given way, centred in the rectangle.
void Arrow(HDC dc, const RECT& rect, UINT direction, int colour, int dx)
{
    const LONG width = rect.right - rect.left;
    const LONG height = rect.bottom - rect.top;
    // A third of the shorter side, but at least 2. A 13 by 13 face gives (13 + 1) / 3 = 4, so an
    // up arrow has four rows 1, 3, 5 and 7 pixels wide.
    const LONG size = std::max<LONG>(2, (std::min(width, height) + 1) / 3);
    const LONG cx = rect.left + width / 2 + dx;
    // The shift dx applies to both axes, moving the arrow diagonally.
    const LONG cy = rect.top + height / 2 + dx;
    for (LONG i = 0; i < size; ++i) {
        // Counts down as i counts up, so down and right arrows start at their wide side and end in
        // a single pixel.
        const LONG half = size - 1 - i;
        switch (direction) {
        case DFCS_SCROLLUP:
            Fill(dc, cx - i, cy - size / 2 + i, cx + i + 1, cy - size / 2 + i + 1, colour);
            break;
        case DFCS_SCROLLDOWN:
            Fill(dc, cx - half, cy - size / 2 + i, cx + half + 1, cy - size / 2 + i + 1, colour);
            break;
        case DFCS_SCROLLLEFT:
            Fill(dc, cx - size / 2 + i, cy - i, cx - size / 2 + i + 1, cy + i + 1, colour);
            break;
        default:
            Fill(dc, cx - size / 2 + i, cy - half, cx - size / 2 + i + 1, cy + half + 1, colour);
            break;
        }
    }
}
} // namespace

BOOL DrawFocusRect(HDC dc, const RECT* rect)
{
    DeviceContext* context = DeviceContextTable::Instance().Find(dc);
    if (!context || !rect) return FALSE;
    // The whole function is repeated for each window image, not just the Paint step, so that
    // KeepOpaque below also runs while that image is the target. The inner call gets false here
    // and goes on.
    if (context->OnScreenParts([&] { DrawFocusRect(dc, rect); })) return TRUE;
    const bool drawn = context->Paint([&](QPainter& painter) {
        // XOR with white inverts the colour, and a second identical call restores it.
        painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        // Every other pixel of the outline, inverted.
        for (LONG x = rect->left; x < rect->right; ++x) {
            if ((x - rect->left) % 2) continue;
            painter.fillRect(QRect(static_cast<int>(x), static_cast<int>(rect->top), 1, 1), Qt::white);
            painter.fillRect(QRect(static_cast<int>(x), static_cast<int>(rect->bottom - 1), 1, 1), Qt::white);
        }
        // The corner rows belong to the loop above; painting a corner twice would cancel it. A 5
        // by 5 rectangle at (0, 0) gets x = 0, 2, 4 on top and bottom, and y = 2 on the sides.
        for (LONG y = rect->top + 1; y < rect->bottom - 1; ++y) {
            if ((y - rect->top) % 2) continue;
            painter.fillRect(QRect(static_cast<int>(rect->left), static_cast<int>(y), 1, 1), Qt::white);
            painter.fillRect(QRect(static_cast<int>(rect->right - 1), static_cast<int>(y), 1, 1), Qt::white);
        }
    });
    // XOR with opaque white also flips the alpha, so it is made solid again, in device
    // coordinates.
    if (drawn) context->KeepOpaque(context->DeviceRect(ToQRect(*rect)));
    return drawn;
}

BOOL DrawEdge(HDC dc, RECT* rect, UINT edge, UINT flags)
{
    if (!rect || !DeviceContextTable::Instance().Find(dc)) return FALSE;
    // The rings shrink this copy; the caller's rectangle changes only with BF_ADJUST. EDGE_RAISED
    // with BF_RECT turns (0, 0, 20, 20) into (2, 2, 18, 18).
    RECT inner = *rect;
    const UINT outer = edge & (BDR_RAISEDOUTER | BDR_SUNKENOUTER);
    const UINT innerEdge = edge & (BDR_RAISEDINNER | BDR_SUNKENINNER);
    if (flags & (BF_FLAT | BF_MONO)) {
        // BF_MONO wins when both flags are set.
        const int colour = (flags & BF_MONO) ? COLOR_WINDOWFRAME : COLOR_BTNSHADOW;
        if (outer) Ring(dc, inner, flags, colour, colour);
        if (innerEdge)
            Ring(dc, inner, flags, (flags & BF_MONO) ? COLOR_WINDOW : COLOR_BTNFACE,
                 (flags & BF_MONO) ? COLOR_WINDOW : COLOR_BTNFACE);
    } else {
        if (outer == BDR_RAISEDOUTER) Ring(dc, inner, flags, COLOR_3DLIGHT, COLOR_3DDKSHADOW);
        if (outer == BDR_SUNKENOUTER) Ring(dc, inner, flags, COLOR_3DSHADOW, COLOR_3DHILIGHT);
        if (innerEdge == BDR_RAISEDINNER) Ring(dc, inner, flags, COLOR_3DHILIGHT, COLOR_3DSHADOW);
        if (innerEdge == BDR_SUNKENINNER) Ring(dc, inner, flags, COLOR_3DDKSHADOW, COLOR_3DLIGHT);
    }
    // Comes after the rings, so it fills only what they left inside.
    if (flags & BF_MIDDLE) Fill(dc, inner.left, inner.top, inner.right, inner.bottom, COLOR_BTNFACE);
    if (flags & BF_ADJUST) *rect = inner;
    return TRUE;
}

BOOL DrawFrameControl(HDC dc, RECT* rect, UINT type, UINT state)
{
    if (!rect || !DeviceContextTable::Instance().Find(dc)) return FALSE;
    // Other types fail before anything is drawn.
    if (type != DFC_SCROLL && type != DFC_BUTTON) return FALSE;
    RECT face = *rect;
    const bool pushed = (state & DFCS_PUSHED) != 0;
    // A flat control gets one shadow ring. A pushed one gets a shadow ring and a face-coloured
    // ring, as BF_FLAT replaces the sunken colours; otherwise the two raised rings are drawn.
    if (state & DFCS_FLAT)
        DrawEdge(dc, &face, BDR_SUNKENOUTER, BF_RECT | BF_ADJUST | BF_FLAT);
    else
        DrawEdge(dc, &face, pushed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT | BF_ADJUST | (pushed ? BF_FLAT : 0));
    Fill(dc, face.left, face.top, face.right, face.bottom, COLOR_BTNFACE);
    if (type == DFC_BUTTON) return TRUE;
    // The low four bits hold the direction as a number, not as flags; the state flags lie above
    // them.
    const UINT direction = state & 0x000F;
    const int dx = pushed ? 1 : 0;
    if (state & DFCS_INACTIVE) {
        // The highlight goes first, one pixel further right and down, so that the grey arrow
        // covers all but its edge and looks engraved.
        Arrow(dc, face, direction, COLOR_3DHILIGHT, dx + 1);
        Arrow(dc, face, direction, COLOR_GRAYTEXT, dx);
    } else {
        Arrow(dc, face, direction, COLOR_BTNTEXT, dx);
    }
    return TRUE;
}
