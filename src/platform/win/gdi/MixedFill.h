#pragma once

#include "platform/win/gdi/DeviceContext.h"

#include <QPen>
#include <QRect>

#include <functional>

class QPainter;

// The brush fill of a closed shape under a drawing mode that combines with the pixels below (R2_NOT,
// the XOR modes) or replaces the brush (R2_BLACK, R2_WHITE), as Windows fills: each pixel of the inside
// once, leaving those the outline pen covers to the pen.
class MixedFill
{
public:
    using Shape = std::function<void(QPainter&)>;
    // Fills the shape (drawn by the functions with the painter's brush, and with its pen, in logical
    // coordinates within the logical bounds) when the context's mode asks for a mixed fill; answers
    // false, drawing nothing, when the fill is a plain copy of the brush (or the target keeps no pixels,
    // a printer) and the caller paints it.
    static bool Fill(DeviceContext& context, const GdiBrush& brush, const QPen& pen, const QRect& bounds,
                     const Shape& fill, const Shape& outline);
};
