/*
 * Translates a context's pens, brushes and drawing modes into Qt's. Pen and Brush build values,
 * whereas PrepareFill and ApplyMix change the painter they are given, so they must run before the
 * drawing they are meant to affect. Tile combines Brush and PrepareFill to paint a brush into an
 * image of its own, in device pixels.
 */
#include "platform/win/gdi/GdiPainting.h"

#include "platform/win/gdi/GdiConstants.h"
#include "platform/win/windows/QtBridge.h"

namespace
{
Qt::BrushStyle HatchStyle(int hatch)
{
    switch (hatch) {
    case HS_HORIZONTAL:
        return Qt::HorPattern;
    case HS_VERTICAL:
        return Qt::VerPattern;
    case HS_FDIAGONAL:
        return Qt::FDiagPattern;
    case HS_BDIAGONAL:
        return Qt::BDiagPattern;
    case HS_CROSS:
        return Qt::CrossPattern;
    case HS_DIAGCROSS:
        return Qt::DiagCrossPattern;
    default:
        return Qt::SolidPattern;
    }
}
} // namespace

QPen GdiPainting::Pen(const DeviceContext& context)
{
    const GdiPen& pen = context.Pen();
    if (pen.style == PS_NULL) return QPen(Qt::NoPen);
    QPen qpen(ToQColor(pen.color));
    const double deviceWidth = pen.width * context.Scale().x();
    // The width is judged on the device: width 1 at scale 0.5 is 0.5 and stays cosmetic, while
    // width 3 at scale 2 is 6 and gets round caps and joins.
    const bool cosmetic = deviceWidth <= 1.0;
    qpen.setWidth(pen.width);
    qpen.setCosmetic(cosmetic);
    qpen.setCapStyle(cosmetic ? Qt::FlatCap : Qt::RoundCap);
    qpen.setJoinStyle(cosmetic ? Qt::MiterJoin : Qt::RoundJoin);
    switch (pen.style) {
    case PS_DASH:
        qpen.setStyle(Qt::DashLine);
        break;
    case PS_DOT:
        qpen.setStyle(Qt::DotLine);
        break;
    case PS_DASHDOT:
        qpen.setStyle(Qt::DashDotLine);
        break;
    // Other styles keep the solid line a new QPen starts with.
    default:
        break;
    }
    return qpen;
}

bool GdiPainting::SolidHairline(const DeviceContext& context, const GdiPen& pen)
{
    if (pen.style == PS_NULL || pen.style == PS_DASH || pen.style == PS_DOT || pen.style == PS_DASHDOT)
        return false;
    // Outside MM_TEXT the scale counts: width 1 at scale 2 covers 2 pixels and is no hairline.
    return context.state.mapMode == MM_TEXT ? pen.width <= 1 : pen.width * context.Scale().x() <= 1.0;
}

QBrush GdiPainting::Brush(const DeviceContext& context, const GdiBrush& brush)
{
    if (brush.hollow) return QBrush(Qt::NoBrush);
    QBrush qbrush;
    // A pattern wins over a hatch, and a negative hatch means a plain colour. The plain colour
    // returns early because it has nothing to align.
    if (!brush.pattern.isNull())
        qbrush = QBrush(brush.pattern);
    else if (brush.hatch >= 0)
        qbrush = QBrush(ToQColor(brush.color), HatchStyle(brush.hatch));
    else
        return QBrush(ToQColor(brush.color));
    // Patterns stay in device pixels, counted from the device origin.
    qbrush.setTransform(context.Mapping().inverted());
    return qbrush;
}

void GdiPainting::PrepareFill(QPainter& painter, const DeviceContext& context, const GdiBrush& brush)
{
    // Only a hatch has gaps to colour, so for solid and pattern brushes the painter's background
    // is left alone.
    if (brush.hatch < 0 || !brush.pattern.isNull()) return;
    painter.setBackgroundMode(context.state.bkMode == OPAQUE ? Qt::OpaqueMode : Qt::TransparentMode);
    painter.setBackground(ToQColor(context.state.bkColor));
}

void GdiPainting::ApplyMix(QPainter& painter, QPen& pen, int rop2)
{
    // The raster operations act on the painter, but black and white recolour the caller's pen, so
    // the caller must hand the pen to the painter after this call.
    switch (rop2) {
    case R2_NOT:
        painter.setCompositionMode(QPainter::RasterOp_NotDestination);
        break;
    case R2_XORPEN:
        painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        break;
    case R2_NOTXORPEN:
        painter.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
        break;
    case R2_BLACK:
        pen.setColor(Qt::black);
        break;
    case R2_WHITE:
        pen.setColor(Qt::white);
        break;
    default:
        break;
    }
}

QImage GdiPainting::Tile(const DeviceContext& context, const GdiBrush& brush, const QRect& deviceRect)
{
    // At least 1 by 1, since a painter cannot open on an empty image.
    QImage tile(deviceRect.size().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    tile.fill(ToQColor(context.state.bkColor));
    QPainter painter(&tile);
    QBrush qbrush = Brush(context, brush);
    // Replaces the transform set by Brush. With deviceRect.left() at 10 the pattern moves 10 to
    // the left, so the tile's column 0 shows the pattern's column 10.
    qbrush.setTransform(QTransform::fromTranslate(-deviceRect.left(), -deviceRect.top()));
    PrepareFill(painter, context, brush);
    // Overrides the mode PrepareFill may have set, so hatch gaps come out in the background colour
    // even in TRANSPARENT mode.
    painter.setBackgroundMode(Qt::OpaqueMode);
    painter.fillRect(tile.rect(), qbrush);
    return tile;
}
