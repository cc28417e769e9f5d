/*
 * Paints the inside of a shape when the drawing mode needs the pixels below or a fixed colour.
 * FillOp turns the mode into a pixel operation, the shape is drawn into a temporary image, and
 * PixelOps::Apply then uses that image as a stencil on the context. Modes without an operation are
 * refused, and the caller does the painting.
 */
#include "platform/win/gdi/MixedFill.h"

#include "platform/win/gdi/GdiConstants.h"
#include "platform/win/gdi/GdiPainting.h"
#include "platform/win/gdi/PixelOps.h"

#include <QImage>
#include <QPainter>

#include <cmath>
#include <optional>

namespace
{
// What the drawing mode makes of the brush's pixels; none for a plain copy.
std::optional<PixelOps::Op> FillOp(int rop2, COLORREF& color)
{
    // Black and white replace the brush colour through the reference and become a copy; the other
    // modes leave it alone.
    switch (rop2) {
    case R2_NOT:
        return PixelOps::Op::Invert;
    case R2_XORPEN:
        return PixelOps::Op::Xor;
    case R2_NOTXORPEN:
        return PixelOps::Op::NotXor;
    case R2_BLACK:
        color = RGB(0, 0, 0);
        return PixelOps::Op::Copy;
    case R2_WHITE:
        color = RGB(255, 255, 255);
        return PixelOps::Op::Copy;
    default:
        return std::nullopt;
    }
}
} // namespace

bool MixedFill::Fill(DeviceContext& context, const GdiBrush& brush, const QPen& pen, const QRect& bounds,
                     const Shape& fill, const Shape& outline)
{
    COLORREF color = brush.color;
    const std::optional<PixelOps::Op> op = FillOp(context.state.rop2, color);
    if (!op || context.kind == DeviceContext::Kind::Printer) return false;
    // The brush's own pixels over the shape, with the outline's pixels taken out: where the image is not
    // transparent, the fill combines with what lies below.
    const int margin = static_cast<int>(std::ceil(pen.widthF() * context.Scale().x())) + 2;
    // The margin makes room for the outline outside the bounds: a pen 3 wide at scale 2 gives 6 +
    // 2 = 8 device pixels on each side.
    const QRect area = context.DeviceRect(bounds).adjusted(-margin, -margin, margin, margin);
    QImage pixels(area.size().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    pixels.fill(Qt::transparent);
    {
        // The inner block ends the painter before the image is read.
        QPainter painter(&pixels);
        painter.translate(-area.topLeft());
        // Combined with the translation, this maps logical points to device points and then into
        // the image: with area starting at (92, 42), device point (100, 50) lands on (8, 8).
        painter.setTransform(context.Mapping(), true);
        GdiPainting::PrepareFill(painter, context, brush);
        painter.setPen(Qt::NoPen);
        painter.setBrush(GdiPainting::Brush(context, brush));
        fill(painter);
        if (pen.style() != Qt::NoPen) {
            // Clear mode makes the pen erase what it touches, so the operation skips those pixels.
            painter.setCompositionMode(QPainter::CompositionMode_Clear);
            painter.setPen(pen);
            painter.setBrush(Qt::NoBrush);
            outline(painter);
        }
    }
    // Xor and NotXor need the brush's own pixels, patterns included. Invert ignores a source, and
    // the black and white copies use the colour, so for these the image serves as coverage alone.
    const bool fromBrush = *op == PixelOps::Op::Xor || *op == PixelOps::Op::NotXor;
    PixelOps::Apply(context, area, *op, color, fromBrush ? &pixels : nullptr, &pixels);
    return true;
}
