/*
 * Draws lines, rectangles, fills, pixel blocks and icons into a device context, and fails when the
 * handle finds none. Work goes one of two ways: shapes are painted by lambdas that get a QPainter
 * and use logical coordinates, while raster operations go to PixelOps with a rectangle already
 * converted to device coordinates. Pen, brush, mix mode and current position come from the
 * context's state. MoveToEx and LineTo share that position, so each line starts where the one
 * before ended.
 */
#include "platform/win/gdi/DeviceContextTable.h"
#include "platform/win/gdi/Gdi.h"
#include "platform/win/gdi/GdiConstants.h"
#include "platform/win/gdi/GdiObjectTable.h"
#include "platform/win/gdi/GdiPainting.h"
#include "platform/win/gdi/MixedFill.h"
#include "platform/win/gdi/PixelOps.h"
#include "platform/win/gdi/SystemMetrics.h"
#include "platform/win/windows/IconResource.h"
#include "platform/win/windows/QtBridge.h"

#include <algorithm>
#include <cstdlib>

namespace
{
DeviceContext* Find(HDC dc)
{
    return DeviceContextTable::Instance().Find(dc);
}

QRect DeviceRect(const DeviceContext& context, int x, int y, int width, int height)
{
    return context.DeviceRect(QRect(x, y, width, height));
}

// The colour a FillRect brush stands for: a system colour index plus one, or a plain brush.
const GdiBrush* FillBrush(HBRUSH brush, GdiBrush& sysColor)
{
    const auto value = reinterpret_cast<ULONG_PTR>(brush);
    // Small values are colour indices rather than pointers, so they must be caught before the
    // handle is dereferenced: 6 stands for system colour 5. The answer then points to the caller's
    // sysColor, which has to outlive it.
    if (value > 0 && value <= 64) {
        sysColor.color = GetSysColor(static_cast<int>(value) - 1);
        return &sysColor;
    }
    if (GdiObjectTable::Instance().Valid(brush) && !brush->hollow) return brush;
    return nullptr;
}
} // namespace

BOOL MoveToEx(HDC dc, int x, int y, POINT* previous)
{
    DeviceContext* context = Find(dc);
    if (!context) return FALSE;
    if (previous) *previous = ToPOINT(context->state.position);
    context->state.position = QPoint(x, y);
    return TRUE;
}

BOOL GetCurrentPositionEx(HDC dc, POINT* position)
{
    DeviceContext* context = Find(dc);
    if (!context || !position) return FALSE;
    *position = ToPOINT(context->state.position);
    return TRUE;
}

BOOL LineTo(HDC dc, int x, int y)
{
    DeviceContext* context = Find(dc);
    if (!context) return FALSE;
    const QPoint from = context->state.position;
    const QPoint to(x, y);
    // The position moves before any drawing, so the early returns below leave it at the end point
    // too.
    context->state.position = to;
    const int dx = to.x() - from.x();
    const int dy = to.y() - from.y();
    if (dx == 0 && dy == 0) return TRUE;
    const GdiPen& gdiPen = context->Pen();
    // The shortcut holds only where a line is a row or column of whole pixels that replaces what
    // is there: straight, copied without mixing, one logical unit to a pixel, not on a printer and
    // with a solid hairline pen. Any other line takes the QPen path below.
    if ((dx == 0 || dy == 0) && context->state.rop2 == R2_COPYPEN && context->state.mapMode == MM_TEXT &&
        context->kind != DeviceContext::Kind::Printer && GdiPainting::SolidHairline(*context, gdiPen)) {
        // A plain grid line: the pixels from its start up to its end point, which is left out.
        const QRect pixels = dx == 0 ? QRect(from.x(), dy > 0 ? from.y() : to.y() + 1, 1, std::abs(dy))
                                     : QRect(dx > 0 ? from.x() : to.x() + 1, from.y(), std::abs(dx), 1);
        // From x 2 to 6 the rectangle starts at 2 and is 4 wide, covering 2 to 5. Drawn back from
        // 6 to 2 it starts at 3 and covers 3 to 6. Either way the end point stays untouched.
        const QColor color = ToQColor(gdiPen.color);
        context->PaintPlain([&](QPainter& painter) { painter.fillRect(pixels, color); });
        return TRUE;
    }
    QPen pen = GdiPainting::Pen(*context);
    const int rop2 = context->state.rop2;
    context->PaintPlain([&](QPainter& painter) {
        GdiPainting::ApplyMix(painter, pen, rop2);
        // The painter copies the pen, so it is set after ApplyMix has been given that pen.
        painter.setPen(pen);
        // A cosmetic line with flat caps leaves out its end point, as Windows does.
        painter.drawLine(from, to);
    });
    return TRUE;
}

BOOL Rectangle(HDC dc, int left, int top, int right, int bottom)
{
    DeviceContext* context = Find(dc);
    if (!context) return FALSE;
    // Right and bottom are exclusive, so edges 0 and 10 give an area over pixels 0 to 9.
    const QRect area = QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)).normalized();
    QPen pen = GdiPainting::Pen(*context);
    const GdiBrush& gdiBrush = context->Brush();
    const QBrush brush = GdiPainting::Brush(*context, gdiBrush);
    const int rop2 = context->state.rop2;
    // With a one-pixel pen drawRect reaches one pixel beyond the rectangle's width and height. An
    // outline of 9 by 9 thus ends on the last pixels of a 10 by 10 area.
    const QRect outline = area.adjusted(0, 0, -1, -1);
    const bool mixed = brush.style() != Qt::NoBrush &&
                       MixedFill::Fill(
                           *context, gdiBrush, pen, area,
                           [&](QPainter& painter) { painter.fillRect(area, painter.brush()); },
                           [&](QPainter& painter) { painter.drawRect(outline); });
    context->Paint([&](QPainter& painter) {
        GdiPainting::PrepareFill(painter, *context, gdiBrush);
        // When mixed is set, MixedFill has already dealt with the interior, and a second fill
        // would cover its result. The outline is still drawn below.
        if (brush.style() != Qt::NoBrush && !mixed) painter.fillRect(area, brush);
        if (pen.style() == Qt::NoPen) return;
        GdiPainting::ApplyMix(painter, pen, rop2);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(outline);
    });
    return TRUE;
}

int FillRect(HDC dc, const RECT* rect, HBRUSH brush)
{
    DeviceContext* context = Find(dc);
    if (!context || !rect) return 0;
    // This must live as long as fill, which may point to it.
    GdiBrush sysColor;
    const GdiBrush* fill = FillBrush(brush, sysColor);
    if (!fill) return 0;
    const QRect area = ToQRect(*rect);
    const QBrush qbrush = GdiPainting::Brush(*context, *fill);
    context->PaintPlain([&](QPainter& painter) {
        // Source mode replaces the old pixels instead of blending with them.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        if (fill->hatch >= 0) {
            // The gaps of a hatch are the background colour, whatever the background mode.
            painter.fillRect(area, ToQColor(context->state.bkColor));
            // Back to blending, so that the hatch lines go over the background just laid and its
            // gaps stay filled.
            painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        }
        painter.fillRect(area, qbrush);
    });
    return 1;
}

int FrameRect(HDC dc, const RECT* rect, HBRUSH brush)
{
    DeviceContext* context = Find(dc);
    // Unlike FillRect, this needs a real brush handle and takes no system colour index. Only the
    // brush's colour is used, not its hatch or pattern.
    if (!context || !rect || !GdiObjectTable::Instance().Valid(brush)) return 0;
    const QRect area = ToQRect(*rect);
    const QColor color = ToQColor(brush->color);
    context->Paint([&](QPainter& painter) {
        // The four strips are one unit thick and lie inside the rectangle, as bottom() and right()
        // are its last row and column: top 0 and height 10 put the lower strip at 9.
        painter.fillRect(QRect(area.left(), area.top(), area.width(), 1), color);
        painter.fillRect(QRect(area.left(), area.bottom(), area.width(), 1), color);
        painter.fillRect(QRect(area.left(), area.top(), 1, area.height()), color);
        painter.fillRect(QRect(area.right(), area.top(), 1, area.height()), color);
    });
    return 1;
}

BOOL InvertRect(HDC dc, const RECT* rect)
{
    DeviceContext* context = Find(dc);
    if (!context || !rect) return FALSE;
    const QRect area = ToQRect(*rect);
    // PixelOps works on device pixels, so the logical rectangle is converted first.
    PixelOps::Apply(*context, context->DeviceRect(area), PixelOps::Op::Invert, 0);
    return TRUE;
}

BOOL PatBlt(HDC dc, int x, int y, int width, int height, DWORD rop)
{
    DeviceContext* context = Find(dc);
    if (!context) return FALSE;
    const QRect area = DeviceRect(*context, x, y, width, height);
    const GdiBrush& brush = context->Brush();
    // A hatched or pattern brush combines as an image of itself over the rectangle.
    QImage tile;
    if (!brush.hollow && (brush.hatch >= 0 || !brush.pattern.isNull()))
        tile = GdiPainting::Tile(*context, brush, area);
    // Without a tile the source is null, and the brush's plain colour is what gets combined.
    const QImage* source = tile.isNull() ? nullptr : &tile;
    switch (rop) {
    case DSTINVERT:
        PixelOps::Apply(*context, area, PixelOps::Op::Invert, 0);
        return TRUE;
    case PATINVERT:
        // A hollow brush leaves the pixels alone, yet the call still counts as a success. PATCOPY
        // does the same.
        if (!brush.hollow) PixelOps::Apply(*context, area, PixelOps::Op::Xor, brush.color, source);
        return TRUE;
    case PATCOPY:
        if (!brush.hollow) PixelOps::Apply(*context, area, PixelOps::Op::Copy, brush.color, source);
        return TRUE;
    case BLACKNESS:
        PixelOps::Apply(*context, area, PixelOps::Op::Copy, RGB(0, 0, 0));
        return TRUE;
    case WHITENESS:
        PixelOps::Apply(*context, area, PixelOps::Op::Copy, RGB(255, 255, 255));
        return TRUE;
    default:
        return FALSE;
    }
}

BOOL BitBlt(HDC dc, int x, int y, int width, int height, HDC source, int sourceX, int sourceY, DWORD rop)
{
    DeviceContext* context = Find(dc);
    if (!context) return FALSE;
    // These operations use no source pixels, so they are passed on before the source is looked up
    // and work with a null source handle.
    if (rop == DSTINVERT || rop == BLACKNESS || rop == WHITENESS || rop == PATCOPY || rop == PATINVERT)
        return PatBlt(dc, x, y, width, height, rop);
    DeviceContext* from = Find(source);
    // Empty and negative sizes are refused; a block is not mirrored.
    if (!from || width <= 0 || height <= 0) return FALSE;
    QPoint sourceOrigin;
    QImage part;
    if (from->kind == DeviceContext::Kind::Screen) {
        // The screen's pixels are those of the windows seen there.
        part = ScreenSurfaces::Read(QRect(from->ToDevice(QPoint(sourceX, sourceY)), QSize(width, height)));
    } else {
        // Surface also sets sourceOrigin, the shift from device coordinates to pixels of the
        // image.
        const QImage* sourceImage = from->Surface(&sourceOrigin);
        if (!sourceImage) return FALSE;
        const QPoint sourceTopLeft = from->ToDevice(QPoint(sourceX, sourceY)) + sourceOrigin;
        // A copy, so that a context may copy onto itself.
        part = QImage(width, height, QImage::Format_ARGB32_Premultiplied);
        // Where the requested block reaches past the source image nothing is drawn, so those
        // pixels stay transparent instead of undefined.
        part.fill(Qt::transparent);
        // The painter ends with this block, before part is handed to PixelOps.
        QPainter painter(&part);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(QPoint(0, 0), *sourceImage, QRect(sourceTopLeft, QSize(width, height)));
    }
    const QRect area = DeviceRect(*context, x, y, width, height);
    switch (rop) {
    case SRCCOPY:
        PixelOps::Apply(*context, area, PixelOps::Op::Copy, 0, &part);
        return TRUE;
    case SRCINVERT:
        PixelOps::Apply(*context, area, PixelOps::Op::Xor, 0, &part);
        return TRUE;
    case SRCAND:
        PixelOps::Apply(*context, area, PixelOps::Op::And, 0, &part);
        return TRUE;
    case SRCPAINT:
        PixelOps::Apply(*context, area, PixelOps::Op::Or, 0, &part);
        return TRUE;
    default:
        return FALSE;
    }
}

COLORREF SetPixel(HDC dc, int x, int y, COLORREF color)
{
    DeviceContext* context = Find(dc);
    if (!context) return 0xFFFFFFFF;
    // One device pixel is set whatever the mapping mode, since only the position is converted. The
    // answer is the colour asked for, not one read back.
    PixelOps::Apply(*context, QRect(context->ToDevice(QPoint(x, y)), QSize(1, 1)), PixelOps::Op::Copy, color);
    return color;
}

COLORREF GetPixel(HDC dc, int x, int y)
{
    DeviceContext* context = Find(dc);
    if (!context) return 0xFFFFFFFF;
    // A screen context is read through the windows shown there, as in BitBlt, rather than from a
    // surface of its own.
    if (context->kind == DeviceContext::Kind::Screen)
        return ToCOLORREF(QColor::fromRgba(
            ScreenSurfaces::Read(QRect(context->ToDevice(QPoint(x, y)), QSize(1, 1))).pixel(0, 0)));
    QPoint origin;
    const QImage* image = context->Surface(&origin);
    const QPoint p = context->ToDevice(QPoint(x, y)) + origin;
    // The image is tested before its rect is read, and a point outside it gives the failure value
    // instead of reaching pixel().
    if (!image || !image->rect().contains(p)) return 0xFFFFFFFF;
    return ToCOLORREF(QColor::fromRgba(image->pixel(p)));
}

BOOL DrawIcon(HDC dc, int x, int y, HICON icon)
{
    DeviceContext* context = Find(dc);
    if (!context || !icon) return FALSE;
    // The icon is placed at a logical position and drawn at its image's own size.
    context->Paint([&](QPainter& painter) { painter.drawImage(QPoint(x, y), icon->image); });
    return TRUE;
}
