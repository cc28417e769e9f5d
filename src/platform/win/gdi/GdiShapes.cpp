/*
 * Draws polygons, polylines, ellipses and rounded boxes with the pen, brush and modes selected in
 * the context. The closed shapes hand FillAndFrame a callback that draws their geometry, which is
 * used for the fill first and then for the outline, so the outline lies on top. Polyline has no
 * inside and strokes directly. The polygon fill mode is read when Polygon is called, so
 * SetPolyFillMode affects later calls only.
 */
#include "platform/win/gdi/DeviceContextTable.h"
#include "platform/win/gdi/Gdi.h"
#include "platform/win/gdi/GdiConstants.h"
#include "platform/win/gdi/GdiPainting.h"
#include "platform/win/gdi/MixedFill.h"
#include "platform/win/windows/QtBridge.h"

#include <QPainterPath>
#include <QPolygon>

namespace
{
DeviceContext* Find(HDC dc)
{
    return DeviceContextTable::Instance().Find(dc);
}

// Callers must have checked that points is not null and count is positive.
QPolygon ToQPolygon(const POINT* points, int count)
{
    QPolygon polygon(count);
    for (int i = 0; i < count; ++i)
        polygon[i] = QPoint(ClampToInt(points[i].x), ClampToInt(points[i].y));
    return polygon;
}

// Fills with the selected brush and outlines with the selected pen, both in the drawing mode, as the
// closed shapes do; the shape lies within the logical bounds.
template <class Shape> BOOL FillAndFrame(DeviceContext& context, const QRect& bounds, Shape&& shape)
{
    const GdiBrush& gdiBrush = context.Brush();
    const QBrush brush = GdiPainting::Brush(context, gdiBrush);
    QPen pen = GdiPainting::Pen(context);
    const int rop2 = context.state.rop2;
    // MixedFill gets the first try at the fill; when it answers false, the ordinary fill below
    // does the work. A hollow brush skips both.
    const bool mixed =
        brush.style() != Qt::NoBrush && MixedFill::Fill(context, gdiBrush, pen, bounds, shape, shape);
    context.Paint([&](QPainter& painter) {
        if (brush.style() != Qt::NoBrush && !mixed) {
            GdiPainting::PrepareFill(painter, context, gdiBrush);
            painter.setPen(Qt::NoPen);
            painter.setBrush(brush);
            shape(painter);
        }
        // Leaves the lambda only: with a null pen the fill stands and the call still succeeds.
        if (pen.style() == Qt::NoPen) return;
        // Has to follow the fill, because it may change the composition mode for whatever the
        // painter draws next.
        GdiPainting::ApplyMix(painter, pen, rop2);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        shape(painter);
    });
    return TRUE;
}

// Windows leaves out the right and bottom edges of a box; Qt's outline of a box covers them.
QRectF InnerBox(int left, int top, int right, int bottom)
{
    // For (0, 0, 10, 10) the inclusive corners give a width of 11, and taking off 2 leaves 9. The
    // outline then runs from 0 to 9 and column 10 stays free.
    const QRect box = QRect(QPoint(left, top), QPoint(right, bottom)).normalized();
    return QRectF(box.left(), box.top(), box.width() - 2, box.height() - 2);
}
} // namespace

int SetPolyFillMode(HDC dc, int mode)
{
    DeviceContext* context = Find(dc);
    // An unknown mode answers 0 and leaves the state as it was.
    if (!context || (mode != ALTERNATE && mode != WINDING)) return 0;
    return std::exchange(context->state.polyFillMode, mode);
}

int GetPolyFillMode(HDC dc)
{
    DeviceContext* context = Find(dc);
    return context ? context->state.polyFillMode : 0;
}

BOOL Polygon(HDC dc, const POINT* points, int count)
{
    DeviceContext* context = Find(dc);
    // Two points are enough: they enclose nothing, but the outline still draws the line between
    // them.
    if (!context || !points || count < 2) return FALSE;
    const QPolygon polygon = ToQPolygon(points, count);
    const Qt::FillRule rule = context->state.polyFillMode == WINDING ? Qt::WindingFill : Qt::OddEvenFill;
    return FillAndFrame(*context, polygon.boundingRect(),
                        [&](QPainter& painter) { painter.drawPolygon(polygon, rule); });
}

BOOL Polyline(HDC dc, const POINT* points, int count)
{
    DeviceContext* context = Find(dc);
    if (!context || !points || count < 2) return FALSE;
    const QPolygon line = ToQPolygon(points, count);
    QPen pen = GdiPainting::Pen(*context);
    // A null pen draws nothing, which counts as success.
    if (pen.style() == Qt::NoPen) return TRUE;
    const int rop2 = context->state.rop2;
    context->Paint([&](QPainter& painter) {
        // May recolour the pen, so it must come before setPen, which takes a copy.
        GdiPainting::ApplyMix(painter, pen, rop2);
        painter.setPen(pen);
        painter.drawPolyline(line);
    });
    return TRUE;
}

BOOL Ellipse(HDC dc, int left, int top, int right, int bottom)
{
    DeviceContext* context = Find(dc);
    if (!context) return FALSE;
    const QRectF box = InnerBox(left, top, right, bottom);
    return FillAndFrame(*context, box.toAlignedRect(), [&](QPainter& painter) { painter.drawEllipse(box); });
}

BOOL RoundRect(HDC dc, int left, int top, int right, int bottom, int cornerWidth, int cornerHeight)
{
    DeviceContext* context = Find(dc);
    if (!context) return FALSE;
    const QRectF box = InnerBox(left, top, right, bottom);
    // Qt's radii are half the corner ellipse.
    const double rx = std::abs(cornerWidth) / 2.0;
    // A corner ellipse 20 wide and 10 high gives radii 10 and 5; the sign of the sizes does not
    // matter.
    const double ry = std::abs(cornerHeight) / 2.0;
    return FillAndFrame(*context, box.toAlignedRect(),
                        [&](QPainter& painter) { painter.drawRoundedRect(box, rx, ry); });
}
