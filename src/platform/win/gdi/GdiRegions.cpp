/*
 * Creates, combines, tests and paints regions, each held as a QRegion inside a GdiRegion handle.
 * Make registers new handles with GdiObjectTable, and the functions that take handles check them
 * with Valid before using the region inside. CombineRgn, OffsetRgn and GetRgnBox answer the Kind
 * of the region they end up with, or RGN_ERROR. FillRgn and InvertRgn read the region as logical
 * coordinates and leave the mapping to the context.
 */
#include "platform/win/gdi/DeviceContextTable.h"
#include "platform/win/gdi/Gdi.h"
#include "platform/win/gdi/GdiConstants.h"
#include "platform/win/gdi/GdiObjectTable.h"
#include "platform/win/gdi/GdiPainting.h"
#include "platform/win/gdi/PixelOps.h"
#include "platform/win/windows/QtBridge.h"

#include <QPolygon>

namespace
{
bool Valid(HRGN region)
{
    return region && GdiObjectTable::Instance().Valid(region);
}

int Kind(const QRegion& region)
{
    // The empty case goes first: an empty region has no rectangles and would otherwise count as
    // complex.
    if (region.isEmpty()) return NULLREGION;
    return region.rectCount() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

HRGN Make(const QRegion& region)
{
    HRGN handle = GdiObjectTable::Instance().Create<GdiRegion>();
    handle->region = region;
    return handle;
}

QRect Box(int left, int top, int right, int bottom)
{
    // Right and bottom are exclusive, while QRect's corners are inclusive: (0, 0, 10, 5) becomes
    // corners (0, 0) and (9, 4), 10 by 5. Equal left and right give width 0, an empty region, and
    // reversed edges are put in order.
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)).normalized();
}
} // namespace

HRGN CreateRectRgnIndirect(const RECT* rect)
{
    return rect ? CreateRectRgn(rect->left, rect->top, rect->right, rect->bottom) : nullptr;
}

HRGN CreateEllipticRgn(int left, int top, int right, int bottom)
{
    return Make(QRegion(Box(left, top, right, bottom), QRegion::Ellipse));
}

HRGN CreatePolygonRgn(const POINT* points, int count, int fillMode)
{
    // Fewer than three points enclose no area.
    if (!points || count < 3) return nullptr;
    QPolygon polygon(count);
    for (int i = 0; i < count; ++i)
        polygon[i] = QPoint(ClampToInt(points[i].x), ClampToInt(points[i].y));
    return Make(QRegion(polygon, fillMode == WINDING ? Qt::WindingFill : Qt::OddEvenFill));
}

int CombineRgn(HRGN destination, HRGN first, HRGN second, int mode)
{
    // RGN_COPY does not read the second region, so it may be null there.
    if (!Valid(destination) || !Valid(first) || (mode != RGN_COPY && !Valid(second))) return RGN_ERROR;
    const QRegion& a = first->region;
    // The destination may be the same handle as an operand, and a refers into the first one. The
    // result is therefore built apart and stored last, which also leaves the destination unchanged
    // on an unknown mode.
    QRegion result;
    switch (mode) {
    case RGN_AND:
        result = a & second->region;
        break;
    case RGN_OR:
        result = a | second->region;
        break;
    case RGN_XOR:
        result = a ^ second->region;
        break;
    case RGN_DIFF:
        result = a - second->region;
        break;
    case RGN_COPY:
        result = a;
        break;
    default:
        return RGN_ERROR;
    }
    destination->region = result;
    return Kind(result);
}

int OffsetRgn(HRGN region, int dx, int dy)
{
    if (!Valid(region)) return RGN_ERROR;
    region->region.translate(dx, dy);
    return Kind(region->region);
}

int GetRgnBox(HRGN region, RECT* rect)
{
    if (!Valid(region) || !rect) return RGN_ERROR;
    const QRect box = region->region.boundingRect();
    *rect = region->region.isEmpty() ? RECT{0, 0, 0, 0} : ToRECT(box);
    return Kind(region->region);
}

BOOL SetRectRgn(HRGN region, int left, int top, int right, int bottom)
{
    if (!Valid(region)) return FALSE;
    region->region = QRegion(Box(left, top, right, bottom));
    return TRUE;
}

BOOL PtInRegion(HRGN region, int x, int y)
{
    return Valid(region) && region->region.contains(QPoint(x, y));
}

BOOL RectInRegion(HRGN region, const RECT* rect)
{
    return Valid(region) && rect && region->region.intersects(ToQRect(*rect));
}

BOOL EqualRgn(HRGN first, HRGN second)
{
    return Valid(first) && Valid(second) && first->region == second->region;
}

BOOL FillRgn(HDC dc, HRGN region, HBRUSH brush)
{
    DeviceContext* context = DeviceContextTable::Instance().Find(dc);
    if (!context || !Valid(region) || !GdiObjectTable::Instance().Valid(brush) || brush->hollow) return FALSE;
    const QBrush qbrush = GdiPainting::Brush(*context, *brush);
    const QRegion area = region->region;
    context->Paint([&](QPainter& painter) {
        GdiPainting::PrepareFill(painter, *context, *brush);
        // A pen would add an outline beyond the rectangles' right and bottom edges; without one
        // they cover just the region.
        painter.setPen(Qt::NoPen);
        painter.setBrush(qbrush);
        for (const QRect& rect : area)
            painter.drawRect(rect);
    });
    return TRUE;
}

BOOL InvertRgn(HDC dc, HRGN region)
{
    DeviceContext* context = DeviceContextTable::Instance().Find(dc);
    if (!context || !Valid(region)) return FALSE;
    // Inverting a pixel twice restores it, so this loop depends on the rectangles of a QRegion not
    // overlapping.
    for (const QRect& rect : region->region)
        PixelOps::Apply(*context, context->DeviceRect(rect), PixelOps::Op::Invert, 0);
    return TRUE;
}
