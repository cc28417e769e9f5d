#pragma once

#include "platform/win/gdi/DeviceContext.h"

#include <QBrush>
#include <QPainter>
#include <QPen>

// How a context's selected objects and modes become Qt's pens, brushes and composition modes.
class GdiPainting
{
public:
    // The selected pen; a pen of width 0 or 1 device pixel stays one pixel wide at any scale.
    static QPen Pen(const DeviceContext& context);
    // Whether the pen, selected in the context, draws solid lines one device pixel wide.
    static bool SolidHairline(const DeviceContext& context, const GdiPen& pen);
    // A brush as it fills in the context's logical coordinates, hatches and patterns laid in device
    // pixels; NoBrush for a hollow one.
    static QBrush Brush(const DeviceContext& context, const GdiBrush& brush);
    // Prepares the painter for filling with the brush: hatch gaps take the background colour in OPAQUE
    // mode and stay as they are in TRANSPARENT mode.
    static void PrepareFill(QPainter& painter, const DeviceContext& context, const GdiBrush& brush);
    // Pens mix with what lies below as the context's drawing mode says.
    static void ApplyMix(QPainter& painter, QPen& pen, int rop2);
    // The brush painted over a device rectangle's size, aligned as it would lie there; for raster
    // operations that combine a patterned brush with the pixels below.
    static QImage Tile(const DeviceContext& context, const GdiBrush& brush, const QRect& deviceRect);
};
